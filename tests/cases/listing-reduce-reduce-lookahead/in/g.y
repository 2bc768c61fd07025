%%
s : a 'x' 'y' | b 'x' 'z' ;
a : 'p' ;
b : 'p' ;
