%{
int a; // a quote ' and a %} end nothing here
%}
%union { int i; // a brace } in a comment
  char *s; }
%token <i> NUM // the number's "value
%type <i> e // don't
%%
e // the left side's comment stands before its colon
  : NUM // the only token
    { $$ = $1; // a } and a ' stay in the comment
      $$ = 2; } // after the action
  | e '+' NUM = $$ = $1 + $3; // an equals action, then a comment
  | e '-' { $$ = $1; // a comment continued \
               on the next line }
               $$ = 3 / 1; }
  ;
%%
int user; // the user code is copied as it stands
