/* A pattern-action language in the manner of awk, written for the benchmark: a program is a
   list of items (a pattern with or without an action, BEGIN and END actions, range patterns,
   functions), statements with newlines as terminators, print and printf with output
   redirections, getline in its forms, and one ambiguous expression grammar whose operators,
   unary minus, concatenation by juxtaposition and the ternary are resolved by precedence
   declarations (the many conflicts this leaves are settled there; a few stay and are reported:
   the juxtaposition of a parenthesised list, and the redirections of print). No actions: the
   benchmark's parsers measure the table lookup alone. */
%token NAME FUNC_NAME NUMBER STRING ERE NEWLINE
%token BEGIN_ END_ FUNCTION IF ELSE WHILE FOR DO BREAK CONTINUE NEXT NEXTFILE EXIT RETURN
%token DELETE GETLINE PRINT PRINTF SWITCH CASE DEFAULT
%token LENGTH SUBSTR INDEX SPLIT SUB GSUB MATCH SPRINTF SIN COS ATAN2 EXP LOG SQRT INT RAND
%token SRAND TOLOWER TOUPPER SYSTEM CLOSE FFLUSH
%token STRFTIME SYSTIME MKTIME GENSUB ASORT ASORTI ISARRAY TYPEOF STRTONUM LSHIFT RSHIFT COMPL
%token BITAND BITOR BITXOR BEGINFILE ENDFILE INCLUDE LOAD NAMESPACE POW
%token ADD_ASSIGN SUB_ASSIGN MUL_ASSIGN DIV_ASSIGN MOD_ASSIGN POW_ASSIGN
%token OR AND NO_MATCH EQ NE LE GE INCR DECR APPEND

%right '=' ADD_ASSIGN SUB_ASSIGN MUL_ASSIGN DIV_ASSIGN MOD_ASSIGN POW_ASSIGN
%right '?' ':'
%left OR
%left AND
%left GETLINE
%left FUNC_NAME NAME NUMBER STRING ERE '$' '(' '!' INCR DECR
%left LENGTH SUBSTR INDEX SPLIT SUB GSUB MATCH SPRINTF SIN COS ATAN2 EXP LOG SQRT INT RAND
%left SRAND TOLOWER TOUPPER SYSTEM CLOSE FFLUSH
%left STRFTIME SYSTIME MKTIME GENSUB ASORT ASORTI ISARRAY TYPEOF STRTONUM LSHIFT RSHIFT COMPL
%left BITAND BITOR BITXOR '@'
%nonassoc IN
%nonassoc '~' NO_MATCH
%nonassoc '<' '>' LE GE EQ NE '|' APPEND
%left CONCAT
%left '+' '-'
%left '*' '/' '%'
%right UNARY
%right '^' POW
%nonassoc POSTFIX
%nonassoc LOWER_THAN_ELSE
%nonassoc ELSE
%start program
%%

program
	: item_list
	;

item_list
	: /* empty */
	| item_list item terminators
	| item_list NEWLINE
	;

terminators
	: NEWLINE
	| ';'
	| terminators NEWLINE
	| terminators ';'
	;

item
	: pattern action
	| pattern
	| action
	| BEGIN_ action
	| END_ action
	| BEGINFILE action
	| ENDFILE action
	| INCLUDE STRING
	| LOAD STRING
	| NAMESPACE STRING
	| pattern ',' opt_nls pattern action
	| pattern ',' opt_nls pattern
	| FUNCTION NAME '(' opt_params ')' opt_nls action
	| FUNCTION FUNC_NAME '(' opt_params ')' opt_nls action
	;

opt_params
	: /* empty */
	| params
	;

params
	: NAME
	| params ',' opt_nls NAME
	;

pattern
	: expr
	;

action
	: '{' opt_nls stmts '}'
	;

opt_nls
	: /* empty */
	| nls
	;

nls
	: NEWLINE
	| nls NEWLINE
	;

stmts
	: /* empty */
	| stmts stmt
	;

terminator
	: NEWLINE opt_nls
	| ';' opt_nls
	;

/* ---- statements ---- */

stmt
	: simple_stmt terminator
	| '{' opt_nls stmts '}' opt_nls
	| IF '(' expr ')' opt_nls stmt %prec LOWER_THAN_ELSE
	| IF '(' expr ')' opt_nls stmt ELSE opt_nls stmt
	| WHILE '(' expr ')' opt_nls stmt
	| DO opt_nls stmt WHILE '(' expr ')' terminator
	| FOR '(' opt_simple ';' opt_nls opt_expr ';' opt_nls opt_simple ')' opt_nls stmt
	| FOR '(' NAME IN NAME ')' opt_nls stmt
	| SWITCH '(' expr ')' opt_nls '{' opt_nls cases '}' opt_nls
	| ';' opt_nls
	| BREAK terminator
	| CONTINUE terminator
	| NEXT terminator
	| NEXTFILE terminator
	| EXIT terminator
	| EXIT expr terminator
	| RETURN terminator
	| RETURN expr terminator
	;

cases
	: case
	| cases case
	;

case
	: CASE case_value ':' opt_nls stmts
	| DEFAULT ':' opt_nls stmts
	;

case_value
	: NUMBER
	| '-' NUMBER
	| '+' NUMBER
	| STRING
	| ERE
	;

opt_simple
	: /* empty */
	| simple_stmt
	;

simple_stmt
	: print_stmt
	| expr
	| DELETE NAME '[' expr_list ']'
	| DELETE NAME
	| DELETE '(' NAME ')'
	;

print_stmt
	: print_head
	| print_head output
	;

print_head
	: PRINT
	| PRINT expr_list
	| PRINTF expr_list
	;

output
	: '>' expr
	| APPEND expr
	| '|' expr
	;

/* ---- expressions ---- */

opt_expr
	: /* empty */
	| expr
	;

expr_list
	: expr
	| expr_list ',' opt_nls expr
	;

opt_expr_list
	: /* empty */
	| expr_list
	;

expr
	: expr '?' opt_nls expr ':' opt_nls expr
	| expr OR opt_nls expr
	| expr AND opt_nls expr
	| expr IN NAME
	| '(' expr_list ')' IN NAME
	| expr '~' expr
	| expr NO_MATCH expr
	| expr '<' expr
	| expr LE expr
	| expr NE expr
	| expr EQ expr
	| expr '>' expr
	| expr GE expr
	| expr '+' expr
	| expr '-' expr
	| expr '*' expr
	| expr '/' expr
	| expr '%' expr
	| expr '^' expr
	| expr POW expr
	| expr primary %prec CONCAT
	| '!' expr %prec UNARY
	| '-' expr %prec UNARY
	| '+' expr %prec UNARY
	| lvalue '=' expr
	| lvalue ADD_ASSIGN expr
	| lvalue SUB_ASSIGN expr
	| lvalue MUL_ASSIGN expr
	| lvalue DIV_ASSIGN expr
	| lvalue MOD_ASSIGN expr
	| lvalue POW_ASSIGN expr
	| expr '|' GETLINE
	| expr '|' GETLINE lvalue
	| primary
	;

primary
	: '(' expr ')'
	| NUMBER
	| STRING
	| ERE
	| lvalue
	| lvalue INCR %prec POSTFIX
	| lvalue DECR %prec POSTFIX
	| INCR lvalue
	| DECR lvalue
	| FUNC_NAME '(' opt_expr_list ')'
	| '@' NAME '(' opt_expr_list ')'
	| builtin '(' opt_expr_list ')'
	| LENGTH
	| LENGTH '(' opt_expr_list ')'
	| GETLINE
	| GETLINE lvalue
	| GETLINE '<' primary
	| GETLINE lvalue '<' primary
	;

lvalue
	: NAME
	| NAME '[' expr_list ']'
	| '$' field
	;

field
	: NUMBER
	| NAME
	| NAME '[' expr_list ']'
	| '(' expr ')'
	| INCR lvalue
	| DECR lvalue
	| '$' field
	;

builtin
	: SUBSTR
	| INDEX
	| SPLIT
	| SUB
	| GSUB
	| MATCH
	| SPRINTF
	| SIN
	| COS
	| ATAN2
	| EXP
	| LOG
	| SQRT
	| INT
	| RAND
	| SRAND
	| TOLOWER
	| TOUPPER
	| SYSTEM
	| CLOSE
	| FFLUSH
	| STRFTIME
	| SYSTIME
	| MKTIME
	| GENSUB
	| ASORT
	| ASORTI
	| ISARRAY
	| TYPEOF
	| STRTONUM
	| LSHIFT
	| RSHIFT
	| COMPL
	| BITAND
	| BITOR
	| BITXOR
	;
