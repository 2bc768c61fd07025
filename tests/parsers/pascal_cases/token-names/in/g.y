/* Token names that are no Pascal identifiers (-5, A.B, x-y, 'a.b', the reserved words begin
   and Then, whatever their case) get no definition, and a double-quoted literal keeps its
   quotes in the name table: the parser compiles. */
%{
{$I g.hp}
%}
%token NUM -5
%token TSTR "abc" 300
%token A.B x-y 'a.b'
%token begin Then
%%
s : NUM TSTR | A.B | x-y | 'a.b' | "abc" | begin | Then ;
%%
function yylex: integer;
begin
  yylex := NUM;
  if yynerrs < 0 then yylex := TSTR;
end;

procedure yyerror(msg: string);
begin
  writeln('yyerror: ', msg);
end;

var r: integer;
begin
  r := yyparse;
  writeln('yyparse ', r);
end.
