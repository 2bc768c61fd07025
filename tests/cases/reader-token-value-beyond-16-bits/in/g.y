%token BIG 70000
%%
s : BIG ;
