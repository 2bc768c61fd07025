/* An awk-like language: pattern-action items, functions, statements with optional
   terminators, and an expression grammar resolved by precedence where awk's is, with its
   well-known ambiguities left as conflicts: concatenation beside unary minus and the regular
   expression slash, the '>' of print, getline's operands, the optional semicolon. */
%token NAME NUMBER STRING ERE FUNC_NAME BUILTIN
%token BEGIN END FUNCTION IF ELSE WHILE FOR DO BREAK CONTINUE NEXT EXIT RETURN DELETE
%token PRINT PRINTF GETLINE IN NEWLINE
%token ADD_ASSIGN SUB_ASSIGN MUL_ASSIGN DIV_ASSIGN MOD_ASSIGN POW_ASSIGN
%token OR AND NO_MATCH EQ LE GE NE INCR DECR APPEND
%right '=' ADD_ASSIGN SUB_ASSIGN MUL_ASSIGN DIV_ASSIGN MOD_ASSIGN POW_ASSIGN
%right '?' ':'
%left OR
%left AND
%left IN
%nonassoc '~' NO_MATCH
%nonassoc '<' LE NE EQ '>' GE
%left '|'
%left CONCAT NAME NUMBER STRING ERE FUNC_NAME BUILTIN '(' GETLINE '$'
%left '+' '-'
%left '*' '/' '%'
%right '!' UNARY
%right '^'
%left INCR DECR
%%
program : item_list ;
item_list : /* empty */
          | item_list item terminator
          ;
item : pattern action
     | expr
     | FUNCTION NAME '(' param_list ')' newline_opt action
     ;
pattern : BEGIN
        | END
        | expr
        | expr ',' newline_opt expr
        ;
param_list : /* empty */ | NAME | param_list ',' NAME ;
action : '{' newline_opt stmt_list '}' ;
terminator : NEWLINE | ';' | terminator NEWLINE ;
newline_opt : /* empty */ | newline_opt NEWLINE ;
stmt_list : /* empty */ | stmt_list stmt ;
stmt : simple_stmt terminator
     | action
     | IF '(' expr ')' newline_opt stmt
     | IF '(' expr ')' newline_opt stmt ELSE newline_opt stmt
     | WHILE '(' expr ')' newline_opt stmt
     | DO newline_opt stmt WHILE '(' expr ')'
     | FOR '(' expr_opt ';' expr_opt ';' expr_opt ')' newline_opt stmt
     | FOR '(' NAME IN NAME ')' newline_opt stmt
     | ';'
     ;
simple_stmt : expr
            | print_stmt
            | DELETE NAME '[' expr_list ']'
            | BREAK | CONTINUE | NEXT
            | EXIT expr_opt
            | RETURN expr_opt
            ;
print_stmt : PRINT expr_list_opt
           | PRINT expr_list_opt '>' expr
           | PRINT expr_list_opt APPEND expr
           | PRINT expr_list_opt '|' expr
           | PRINTF expr_list
           ;
expr_opt : /* empty */ | expr ;
expr_list_opt : /* empty */ | expr_list ;
expr_list : expr | expr_list ',' newline_opt expr ;
expr : lvalue '=' expr
     | lvalue ADD_ASSIGN expr | lvalue SUB_ASSIGN expr | lvalue MUL_ASSIGN expr
     | lvalue DIV_ASSIGN expr | lvalue MOD_ASSIGN expr | lvalue POW_ASSIGN expr
     | expr '?' expr ':' expr
     | expr OR newline_opt expr
     | expr AND newline_opt expr
     | expr IN NAME
     | '(' expr_list ')' IN NAME
     | expr '~' expr | expr NO_MATCH expr
     | expr '<' expr | expr LE expr | expr NE expr | expr EQ expr
     | expr '>' expr | expr GE expr
     | expr operand %prec CONCAT
     | expr '+' expr | expr '-' expr
     | expr '*' expr | expr '/' expr | expr '%' expr
     | '!' expr
     | '-' expr %prec UNARY
     | '+' expr %prec UNARY
     | expr '^' expr
     | operand
     | expr '|' GETLINE
     | expr '|' GETLINE lvalue
     ;
operand : lvalue
        | lvalue INCR | lvalue DECR | INCR lvalue | DECR lvalue
        | NUMBER | STRING | ERE
        | '(' expr ')'
        | FUNC_NAME '(' expr_list_opt ')'
        | BUILTIN '(' expr_list_opt ')'
        | BUILTIN
        | GETLINE
        | GETLINE lvalue
        | GETLINE '<' expr
        | GETLINE lvalue '<' expr
        ;
lvalue : NAME
       | NAME '[' expr_list ']'
       | '$' NUMBER
       | '$' NAME
       | '$' '(' expr ')'
       ;
