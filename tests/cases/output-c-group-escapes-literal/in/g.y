%token A
%%
s : A { one; } ;
