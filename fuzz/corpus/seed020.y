%token 'IF' 300 '+' 301 'a b' 303 'a.b' "<=" 302 ID
%token <ival> NUM
%union {
    int ival;
    struct { int a; } p;
}
%left '+'
%left '*'
%type <ival> e
%%
e : e '+' e { $$ = $1 + $3; }
  | e '*' e
  | NUM
  | '(' e ')' { $$ = $2; }
  | 'IF' "<=" ID { $$ = 0; }
  ;
