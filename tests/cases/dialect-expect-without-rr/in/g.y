%expect 0
%%
s : a | b | c ;
a : ;
b : ;
c : 'c' ;
