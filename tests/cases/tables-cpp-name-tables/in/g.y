%token NUM
%%
s : NUM e ;
e : | e '+' ;
