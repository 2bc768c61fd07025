%expect 0
%union { int i; }
%type <i> NUM s e
%token NUM 300
%type <i> PLUS
%left PLUS
%right <i> POW
%type <i> POW
%type <i> NEG
%token NEG "negation"
%precedence NEG
%%
s : e { $$ = $1; } ;
e : NUM { $$ = $1; }
  | e PLUS e { $$ = $1 + $3 + $2; }
  | e POW e { $$ = $1 * $3 + $2; }
  | "negation" e %prec NEG { $$ = $1 - $2; }
  ;
