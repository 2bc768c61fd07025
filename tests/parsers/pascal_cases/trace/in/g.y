/* With -t the debugging code is compiled in and yydebug switches the trace on. */
%{
{$I g.hp}
%}
%%
s       :   'a' s
        |   'b'
        ;
%%
function yylex: integer;
var ch: char;
begin
  if eof(input) then yylex := 0 else begin read(ch); yylex := ord(ch); end;
end;

procedure yyerror(msg: string);
begin
  writeln('yyerror: ', msg);
end;

var r: integer;
begin
  yydebug := true;
  r := yyparse;
  writeln('yyparse ', r);
end.
