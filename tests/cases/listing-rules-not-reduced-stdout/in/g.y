%%
s : a 'x' | b 'x' | c 'x' ;
a : 'p' ;
b : 'p' ;
c : 'p' ;
