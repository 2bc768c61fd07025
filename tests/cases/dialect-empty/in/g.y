%%
s : %empty | 'a' t ;
t : %empty { } | 'b' ;
