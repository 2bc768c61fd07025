%token 'IF' 300 '+' 301 'a.b' "<=" 302 ID
%union { struct { int a; } p; int i; };
%left '+'
%type <i> e
%%
e : e '+' e { $$ = $1 + $3; }
  | ID = $$ = 1;
  ;
