%token 'WHEN' 300 '+' 301 'a.b' "<=" 302
%union { i: (iv: integer); s: (sv: string); }
%{
var q: string;
%}
%left '+'
%type <i> e
%%
e : e '+' e { $$ := $1 + $3;
      writeln('a'' }', #39) }
  | 'WHEN' = $$ := 1;
  ;
%%
begin
end.
