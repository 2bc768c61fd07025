/* Mid-rule actions in Turbo Pascal: an action inside a rule runs as soon as the symbols before
   it are read; its $$ is the value of a hidden symbol that later actions of the rule read as
   $n. Reads nested lists such as "(a (b c) d)" and prints each list as it opens and closes.
   Build: vorg -LP -D midrule.hp -o midrule.pas midrule.y && fpc -Mtp midrule.pas */
%{
program midrule;
{$I midrule.hp}
var
  depth: integer;  (* nesting of the list being read *)
  words: integer;  (* words read so far *)
  peekc: integer;  (* a character read ahead, -2 when none *)
%}

%token WORD

%%

input   :   /* empty */
        |   input list              { writeln('list of ', $2, ' items'); }
        ;

list    :   '('                     { depth := depth + 1; $$ := depth;
                                      writeln('': 2 * $$, 'open ', $$); }
            items ')'               { writeln('': 2 * $2, 'close ', $2, ' after ', $3, ' items');
                                      depth := depth - 1;
                                      $$ := $3; }
        ;

items   :   /* empty */             { $$ := 0; }
        |   items item              { $$ := $1 + 1; }
        ;

item    :   WORD                    { writeln('': 2 * depth + 2, 'word ', $1); }
        |   list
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

function isalpha(c: integer): boolean;
begin
  isalpha := ((c >= ord('a')) and (c <= ord('z'))) or ((c >= ord('A')) and (c <= ord('Z')));
end;

function yylex: integer;
var c: integer;
begin
  repeat c := getc until (c <> ord(' ')) and (c <> 9) and (c <> 10);
  if c = -1 then
    yylex := 0
  else if isalpha(c) then begin
    repeat c := getc until not isalpha(c);
    peekc := c;
    words := words + 1;
    yylval := words;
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
