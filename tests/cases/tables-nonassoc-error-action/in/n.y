%token N
%nonassoc '<'
%%
s : e ';' | e ',' | e ')' | e ':' ;
e : e '<' e
  | N
  ;
