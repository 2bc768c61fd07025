/* Typed values in Turbo Pascal: a %union with an integer, a floating and a text member, typed
   tokens and variables, and $<tag>n on a variable without a declared type (the optional sign).
   Each line is "name = sum" or a sum; a sum adds numbers, where #word is the word's length.
   Build: vorg -LP -D types.hp -o types.pas types.y && fpc -Mtp types.pas */
%{
program types;
{$I types.hp}
var
  peekc: integer;  (* a character read ahead, -2 when none *)

(* A real as the shortest text that shows it to six decimals. *)
function realtext(x: real): string;
var s: string;
begin
  str(x:0:6, s);
  while s[length(s)] = '0' do delete(s, length(s), 1);
  if s[length(s)] = '.' then delete(s, length(s), 1);
  if s = '-0' then s := '0';
  realtext := s;
end;
%}

%union {
  ival: (ival: longint);
  fval: (fval: real);
  sval: (sval: string[63]);
}

%token <ival> INT
%token <fval> FLOAT
%token <sval> WORD
%type <fval> sum number

%%

input   :   /* empty */
        |   input line
        ;

line    :   WORD '=' sum '\n'       { writeln($1, ' = ', realtext($3)); }
        |   sum '\n'                { writeln(realtext($1)); }
        |   error '\n'              { yyerrok; }
        ;

sum     :   number
        |   sum '+' number          { $$ := $1 + $3; }
        ;

number  :   sign INT                { $$ := $<ival>1 * $2; }
        |   sign FLOAT              { $$ := $<ival>1 * $2; }
        |   '#' WORD                { $$ := length($2); }
        ;

sign    :   /* empty */             { $<ival>$ := 1; }
        |   '-'                     { $<ival>$ := -1; }
        ;

%%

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

function isdigit(c: integer): boolean;
begin
  isdigit := (c >= ord('0')) and (c <= ord('9'));
end;

function isalpha(c: integer): boolean;
begin
  isalpha := ((c >= ord('a')) and (c <= ord('z'))) or ((c >= ord('A')) and (c <= ord('Z')));
end;

function yylex: integer;
var c, code: integer;
    text: string;
    real_: boolean;
begin
  repeat c := getc until (c <> ord(' ')) and (c <> 9);
  if c = -1 then
    yylex := 0
  else if isdigit(c) then begin
    text := '';
    real_ := false;
    while (isdigit(c) or (c = ord('.'))) and (length(text) < 63) do begin
      if c = ord('.') then real_ := true;
      text := text + chr(c);
      c := getc;
    end;
    peekc := c;
    if real_ then begin
      val(text, yylval.fval, code);
      yylex := FLOAT;
    end else begin
      val(text, yylval.ival, code);
      yylex := INT;
    end;
  end else if isalpha(c) then begin
    text := '';
    while (isalpha(c) or isdigit(c)) and (length(text) < 63) do begin
      text := text + chr(c);
      c := getc;
    end;
    peekc := c;
    yylval.sval := text;
    yylex := WORD;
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
