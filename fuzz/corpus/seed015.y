%token A
%%
s : A { $<x>$ = 1; } ;
A : s ;
