/* Error recovery and the action controls: yyerrok, yyerrlab (YYERROR), yyaccept, yyabort,
   yyrecovering; one command letter per line. */
%{
{$I g.hp}
%}
%%
lines   :   /* empty */
        |   lines line
        ;
line    :   cmd '\n'
        |   error '\n'  { writeln('recovered ', yyrecovering); yyerrok; writeln('ok ', yyrecovering); }
        ;
cmd     :   'a'         { writeln('a'); }
        |   'e'         { writeln('e'); goto yyerrlab; }
        |   'q'         { writeln('q'); goto yyaccept; }
        |   'x'         { writeln('x'); goto yyabort; }
        |   'b' 'c'
        ;
%%
function yylex: integer;
var ch: char;
begin
  repeat
    if eof(input) then ch := #0 else read(ch);
  until ch <> ' ';
  yylex := ord(ch);
end;

procedure yyerror(msg: string);
begin
  writeln('yyerror: ', msg);
end;

var r: integer;
begin
  r := yyparse;
  writeln('yyparse ', r, ', ', yynerrs, ' errors');
end.
