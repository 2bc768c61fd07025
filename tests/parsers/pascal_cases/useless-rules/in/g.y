/* Useless rules in the compatible interface: their actions stay in the action procedure as
   cases the parser never takes, so the parser compiles and parses as if they were not there. */
%{
{$I g.hp}
%}
%token DIGIT
%%
lines   :   %empty
        |   lines sum '\n'      { writeln($2); }
        |   lines loop '\n'     { writeln('loop'); }
        ;
sum     :   DIGIT
        |   sum '+' DIGIT       { $$ := $1 + $3; }
        ;
loop    :   loop '*'            { writeln('never'); }
        ;
unused  :   DIGIT               { writeln('unused'); } '-' { writeln('unused'); }
%%
function yylex: integer;
var ch: char;
begin
  if eof(input) then
    yylex := 0
  else begin
    read(ch);
    if (ch >= '0') and (ch <= '9') then begin
      yylval := ord(ch) - ord('0');
      yylex := DIGIT;
    end else
      yylex := ord(ch);
  end;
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
