%token A

%tokn B
%%
s : A ;
