%%
s : %empty 'b' | 'a' s ;
t : %empty { } u | u %empty ;
u : 'u' ;
