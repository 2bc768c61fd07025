%token a u
%%
S : a ;
U : u S ;
L : L a ;
