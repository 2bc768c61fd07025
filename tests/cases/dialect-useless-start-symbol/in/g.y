%token A
%%
s : s A ;
t : A ;
