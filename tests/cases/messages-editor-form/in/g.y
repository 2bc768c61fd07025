%union { int i; }
%token <i> A
%token B 300
%token B 301
%%
s : A x { $$ = $1; }
  | B { $$ = 2; }
  ;
A : B ;
