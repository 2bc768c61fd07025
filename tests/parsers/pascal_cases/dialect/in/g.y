/* The dialect's declarations in Turbo Pascal: %name-prefix, %expect (the conflict of "?" with
   an optional ":" part is expected, so nothing is reported), %code requires in the header,
   aliases in rules and precedence lines, %precedence and %empty: sums and negations of
   digits, one per line. */
%name-prefix "zz"
%expect 1
%code requires {
const LIMIT = 100;
}
%{
{$I g.hp}
%}
%token DIGIT "digit" PLUS "+" MINUS "-"
%left "+" MINUS
%precedence NEG
%%
lines   :   %empty
        |   lines stmt
        ;
stmt    :   sum '\n'            { if $1 > LIMIT then writeln('big') else writeln($1); }
        |   '?' stmt
        |   '?' stmt ':' stmt
        |   error '\n'          { zzerrok; }
        ;
sum     :   "digit"
        |   sum "+" sum         { $$ := $1 + $3; }
        |   sum "-" sum         { $$ := $1 - $3; }
        |   "-" sum %prec NEG   { $$ := -$2; }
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
    end else if ch = '+' then
      zzlex := PLUS
    else if ch = '-' then
      zzlex := MINUS
    else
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
