%token A
%%
s : A { } 'b' [ A ] s
  | ;
