%token b
%%
S : A b ;
