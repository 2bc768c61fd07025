%%
s : p q ;
p : 'a' | ;
q : 'a' 'b' | q 'c' ;
