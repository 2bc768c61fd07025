%token A
%%
s : A s | ;
