%token N
%left '+' '-'
%left '*'
%%
e : e '+' e
  | e '-' e
  | e '*' e
  | '(' e ')'
  | N
  ;
