%token a b c
%%
S : a S b | c ;
