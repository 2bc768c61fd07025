%token A B
%%
s : A %prec e [ A e ] B e
  | B
e : A
  ;
