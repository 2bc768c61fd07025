%union { int i; char *s; }
%token <i> NUM
%token <s> STR
%token PLUS
%type <i> e t v
%%
%{
int helper;
%}
e : e PLUS t { $$ = $1 + $3; $<q>2; $2; $2; }
  | t
  | STR = $$ = $<i>1;
  | e '-' { $<i>$ = 0; } t { $$ = $1 - $4 + $<i>0 + $<i>-1; }
  ;
t : NUM { $$ = $1; /* comment } */ s = "a/*b*/}"; c = '}'; d = a/$1; }
  | STR '(' { $$ = $0; $$ = $-1; $$ = $3; $$ = $<i>3; $$ = $<zz>1; $$ = $<i]1; $ 1 + $x; }
  | u
  | v PLUS PLUS
  ;
u : NUM NUM = { $<i>$ = 1; } ;
v :
  ;
%%
int user_code;
