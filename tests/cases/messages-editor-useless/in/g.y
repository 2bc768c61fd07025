%token A
%%
s : A ;
t : A
  | t A ;
