%token a b
%%
E : | E a | b ;
