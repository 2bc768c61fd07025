%expect 2
%token ID NL
%%
prog : stmts ;
stmts : %empty | stmts stmt ;
stmt : opt_label simple NL | error NL ;
opt_label : %empty | ID ':' ;
simple : ID | error ;
