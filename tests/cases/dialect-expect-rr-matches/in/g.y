%expect-rr 1
%%
s : a | b | c ;
a : ;
b : ;
c : 'c' ;
