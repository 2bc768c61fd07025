%token b
%%
S : A b | B ;
B : C ;
