/* With -p zz every name of the parser carries the prefix, while actions still reach the value
   stack yyv: sums of digits, one per line. */
%{
{$I g.hp}
%}
%token DIGIT
%%
lines   :   /* empty */
        |   lines sum '\n'      { writeln($2); }
        |   lines error '\n'    { zzerrok; }
        ;
sum     :   DIGIT
        |   sum '+' DIGIT       { $$ := $1 + $3; }
        ;
%%
function zzlex: integer;
var ch: char;
begin
  if eof(input) then
    zzlex := 0
  else begin
    read(ch);
    if (ch >= '0') and (ch <= '9') then begin
      zzlval := ord(ch) - ord('0');
      zzlex := DIGIT;
    end else
      zzlex := ord(ch);
  end;
end;

procedure zzerror(msg: string);
begin
  writeln('zzerror: ', msg);
end;

var r: integer;
begin
  r := zzparse;
  writeln('zzparse ', r, ', ', zznerrs, ' errors');
end.
