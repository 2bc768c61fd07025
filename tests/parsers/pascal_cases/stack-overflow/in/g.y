/* A right-recursive list keeps every element on the stack until the end: the stacks grow
   past their first size, and stop with an error at YYMAXDEPTH. The first input line gives
   YYMAXDEPTH, the second the list. */
%{
{$I g.hp}
%}
%%
top     :   list '\n'           { writeln($1, ' elements'); }
        ;
list    :   /* empty */         { $$ := 0; }
        |   'a' list            { $$ := $2 + 1; }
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

var d: longint;
    r: integer;
begin
  readln(d);
  YYMAXDEPTH := d;
  r := yyparse;
  writeln('yyparse ', r);
end.
