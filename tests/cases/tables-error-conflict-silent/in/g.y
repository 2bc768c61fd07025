%token ID NL
%%
prog : stmts ;
stmts :  | stmts stmt ;
stmt : opt_label simple NL | error NL ;
opt_label :  | ID ':' ;
simple : ID | error ;
