%token A
%%
s : A { one; } ;
%%

  first line
second line
