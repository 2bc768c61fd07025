%token NUM
%nonassoc '<'
%left '+'
%right '^'
%%
e : e '<' e
  | e '+' e
  | e '^' e
  | NUM
  ;
