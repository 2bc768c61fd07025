%union { int i; }
%token <i> A
%token B
%type <i> s
%%
s : A { $$ = 1; }
  | s B { $$ = $2; }
  | B { $$ = 0; } u { $$ = 2; }
  ;
u : A { $$ = $1; } ;
