%token A
%type <x> e
%%
e : A ;
