/* A desk calculator in Turbo Pascal: integer arithmetic with precedence, unary minus and
   26 variables. An error skips the rest of its line and the calculator goes on with the
   next one. Build: vorg -LP -D calc.hp -o calc.pas calc.y && fpc -Mtp calc.pas */
%{
program calc;
{$I calc.hp}
var
  vars: array[0..25] of integer;
  peekc: integer;  (* a character read ahead, -2 when none *)
%}

%token NUMBER NAME
%left '+' '-'
%left '*' '/' '%'
%right UMINUS

%%

lines   :   /* empty */
        |   lines line
        ;

line    :   '\n'
        |   expr '\n'               { writeln($1); }
        |   NAME '=' expr '\n'      { vars[$1] := $3; }
        |   error '\n'              { yyerrok; }
        ;

expr    :   expr '+' expr           { $$ := $1 + $3; }
        |   expr '-' expr           { $$ := $1 - $3; }
        |   expr '*' expr           { $$ := $1 * $3; }
        |   expr '/' expr           { if $3 <> 0 then $$ := $1 div $3 else $$ := 0; }
        |   expr '%' expr           { if $3 <> 0 then $$ := $1 mod $3 else $$ := 0; }
        |   '-' expr %prec UMINUS   { $$ := -$2; }
        |   '(' expr ')'            { $$ := $2; }
        |   NUMBER
        |   NAME                    { $$ := vars[$1]; }
        ;

%%

(* The next character of the input, -1 at its end. *)
function getc: integer;
var ch: char;
begin
  if peekc <> -2 then begin
    getc := peekc;
    peekc := -2;
  end else if eof(input) then
    getc := -1
  else begin
    read(ch);
    getc := ord(ch);
  end;
end;

function yylex: integer;
var c: integer;
begin
  repeat c := getc until (c <> ord(' ')) and (c <> 9);
  if c = -1 then
    yylex := 0
  else if (c >= ord('0')) and (c <= ord('9')) then begin
    yylval := c - ord('0');
    c := getc;
    while (c >= ord('0')) and (c <= ord('9')) do begin
      yylval := yylval * 10 + (c - ord('0'));
      c := getc;
    end;
    peekc := c;
    yylex := NUMBER;
  end else if (c >= ord('a')) and (c <= ord('z')) then begin
    yylval := c - ord('a');
    yylex := NAME;
  end else
    yylex := c;
end;

procedure yyerror(msg: string);
begin
  writeln(msg);
end;

begin
  peekc := -2;
  halt(yyparse);
end.
