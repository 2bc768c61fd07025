/* Needs a second token: after 'p' the next 'x' does not tell a from b, the token after it
   does. With -2 the parser reads it and takes the matching reduction. */
%{
{$I g.hp}
%}
%%
lines   :   /* empty */
        |   lines s '\n'
        ;
s       :   a 'x' 'y'       { writeln('a x y'); }
        |   b 'x' 'z'       { writeln('b x z'); }
        ;
a       :   'p'             { writeln('a'); }
        ;
b       :   'p'             { writeln('b'); }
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
  writeln('yyparse ', r);
end.
