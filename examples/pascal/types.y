/* Typed values in Turbo Pascal: a %union with a number and a text member, %type, $<tag>n
   and a mid-rule action. Each input line is a sum of numbers, a dotted chain of words
   (joined), or "word : number", which repeats the word that many times and reports the
   length computed by the mid-rule action.
   Build: vorg -LP -D types.hp -o types.pas types.y && fpc -Mtp types.pas */
%{
program types;
{$I types.hp}
var
  peekc: integer;  (* a character read ahead, -2 when none *)
  i: integer;
%}

%union {
  num: (num: integer);
  str: (str: string[80]);
}

%token <num> NUMBER
%token <str> WORD
%type <num> sum
%type <str> chain

%%

lines   :   /* empty */
        |   lines line
        ;

line    :   sum '\n'                { writeln($1); }
        |   chain '\n'              { writeln($1); }
        |   WORD ':' { $<num>$ := length($1); } NUMBER '\n'
                { for i := 1 to $4 do write($1); writeln;
                  writeln($<num>3 * $4); }
        |   error '\n'              { yyerrok; }
        ;

sum     :   NUMBER
        |   sum '+' NUMBER          { $$ := $1 + $3; }
        ;

chain   :   WORD '.' WORD           { $$ := $1 + $3; }
        |   chain '.' WORD          { $<str>$ := $<str>1 + $3; }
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

function yylex: integer;
var c: integer;
begin
  repeat c := getc until c <> ord(' ');
  if c = -1 then
    yylex := 0
  else if (c >= ord('0')) and (c <= ord('9')) then begin
    yylval.num := 0;
    while (c >= ord('0')) and (c <= ord('9')) do begin
      yylval.num := yylval.num * 10 + (c - ord('0'));
      c := getc;
    end;
    peekc := c;
    yylex := NUMBER;
  end else if (c >= ord('a')) and (c <= ord('z')) then begin
    yylval.str := '';
    while (c >= ord('a')) and (c <= ord('z')) do begin
      yylval.str := yylval.str + chr(c);
      c := getc;
    end;
    peekc := c;
    yylex := WORD;
  end else
    yylex := c;
end;

procedure yyerror(msg: string);
begin
  writeln('error: ', msg);
end;

begin
  peekc := -2;
  halt(yyparse);
end.
