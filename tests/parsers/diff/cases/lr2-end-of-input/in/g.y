/* The cell after RET needs the token after the lookahead; at the end of the input that is
   the end again, and yylex is not called once more. */
%token RET A B C D E F G H I
%%
prog : '{' list '}' ;
list : | list stmt ;
stmt : RET | RET expr | expr ;
expr : A | B | C | D | E | F | G | H | I ;
