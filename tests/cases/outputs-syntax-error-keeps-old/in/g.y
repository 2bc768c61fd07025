%token A
%%
s : A A
  : A ;
