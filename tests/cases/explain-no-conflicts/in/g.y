%token NUM
%%
list : list ',' NUM
     | NUM
     ;
