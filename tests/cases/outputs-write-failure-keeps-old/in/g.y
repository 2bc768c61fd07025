%token b
%%
S : b ;
