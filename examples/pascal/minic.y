/* A small C-like language in Turbo Pascal: integer globals, functions with parameters and
   recursion, local variables, if/else, while, return, print, blocks and the C operators with
   their usual precedence. The program is read into a syntax tree and run from its function
   main. Errors resynchronise at the next ';' and the program is not run. Pascal's reserved words
   cannot name tokens, so the keyword tokens are called KIF, KELSE and so on.
   Build: vorg -LP -D minic.hp -o minic.pas minic.y && fpc -Mtp minic.pas */
%{
program minic;

type
  nodeptr = ^node;
  (* A node of the syntax tree. *)
  node = record
    kind: integer;          (* one of the N_ constants, or the token of an operator *)
    value: integer;         (* the value of a number *)
    name: string[63];       (* the name of a variable or function *)
    a, b, c: nodeptr;       (* operands, condition and branches, body *)
    next: nodeptr;          (* the next statement, parameter or argument *)
  end;

{$I minic.hp}

const
  N_NUM = 1000; N_VAR = 1001; N_ASSIGN = 1002; N_CALL = 1003; N_NEG = 1004; N_NOT = 1005;
  N_EXPR = 1006; N_DECL = 1007; N_IF = 1008; N_WHILE = 1009; N_RETURN = 1010;
  N_PRINT = 1011; N_BLOCK = 1012; N_FUNC = 1013;

var
  f, p: nodeptr;  (* work variables of the actions *)
  line: integer;  (* the line being read *)

function mk(kind: integer; a, b, c: nodeptr): nodeptr; forward;
function append(list, item: nodeptr): nodeptr; forward;
procedure define_function(f: nodeptr); forward;
procedure declare_global(names: nodeptr); forward;
%}

%union {
  num: (num: integer);
  id: (id: string[63]);
  tree: (tree: nodeptr);
}

%token <num> NUMBER
%token <id> IDENT
%token KINT KIF KELSE KWHILE KRETURN KPRINT
%token EQ NE LE GE ANDAND OROR
%right '='
%left OROR
%left ANDAND
%left EQ NE
%left '<' '>' LE GE
%left '+' '-'
%left '*' '/' '%'
%right '!' UMINUS
%nonassoc NOELSE
%nonassoc KELSE

%type <tree> stmts stmt expr args arglist params paramlist names name

%%

program :   /* empty */
        |   program KINT IDENT '(' params ')' '{' stmts '}'
                { f := mk(N_FUNC, $5, $8, nil); f^.name := $3; define_function(f); }
        |   program KINT names ';'       { declare_global($3); }
        ;

params  :   /* empty */                 { $$ := nil; }
        |   paramlist
        ;

paramlist : KINT IDENT                   { $$ := mk(N_VAR, nil, nil, nil); $$^.name := $2; }
        |   paramlist ',' KINT IDENT     { p := mk(N_VAR, nil, nil, nil);
                                          p^.name := $4;
                                          $$ := append($1, p); }
        ;

names   :   name
        |   names ',' name              { $$ := append($1, $3); }
        ;

name    :   IDENT                       { $$ := mk(N_DECL, nil, nil, nil); $$^.name := $1; }
        |   IDENT '=' expr              { $$ := mk(N_DECL, $3, nil, nil); $$^.name := $1; }
        ;

stmts   :   /* empty */                 { $$ := nil; }
        |   stmts stmt                  { $$ := append($1, $2); }
        ;

stmt    :   expr ';'                    { $$ := mk(N_EXPR, $1, nil, nil); }
        |   KINT names ';'               { $$ := mk(N_BLOCK, $2, nil, nil); }
        |   KIF '(' expr ')' stmt %prec NOELSE { $$ := mk(N_IF, $3, $5, nil); }
        |   KIF '(' expr ')' stmt KELSE stmt  { $$ := mk(N_IF, $3, $5, $7); }
        |   KWHILE '(' expr ')' stmt     { $$ := mk(N_WHILE, $3, $5, nil); }
        |   KRETURN expr ';'             { $$ := mk(N_RETURN, $2, nil, nil); }
        |   KPRINT expr ';'              { $$ := mk(N_PRINT, $2, nil, nil); }
        |   '{' stmts '}'               { $$ := mk(N_BLOCK, $2, nil, nil); }
        |   error ';'                   { yyerrok; $$ := mk(N_BLOCK, nil, nil, nil); }
        ;

expr    :   NUMBER                      { $$ := mk(N_NUM, nil, nil, nil); $$^.value := $1; }
        |   IDENT                       { $$ := mk(N_VAR, nil, nil, nil); $$^.name := $1; }
        |   IDENT '=' expr              { $$ := mk(N_ASSIGN, $3, nil, nil); $$^.name := $1; }
        |   IDENT '(' args ')'          { $$ := mk(N_CALL, $3, nil, nil); $$^.name := $1; }
        |   expr OROR expr                { $$ := mk(OROR, $1, $3, nil); }
        |   expr ANDAND expr               { $$ := mk(ANDAND, $1, $3, nil); }
        |   expr EQ expr                { $$ := mk(EQ, $1, $3, nil); }
        |   expr NE expr                { $$ := mk(NE, $1, $3, nil); }
        |   expr '<' expr               { $$ := mk(ord('<'), $1, $3, nil); }
        |   expr '>' expr               { $$ := mk(ord('>'), $1, $3, nil); }
        |   expr LE expr                { $$ := mk(LE, $1, $3, nil); }
        |   expr GE expr                { $$ := mk(GE, $1, $3, nil); }
        |   expr '+' expr               { $$ := mk(ord('+'), $1, $3, nil); }
        |   expr '-' expr               { $$ := mk(ord('-'), $1, $3, nil); }
        |   expr '*' expr               { $$ := mk(ord('*'), $1, $3, nil); }
        |   expr '/' expr               { $$ := mk(ord('/'), $1, $3, nil); }
        |   expr '%' expr               { $$ := mk(ord('%'), $1, $3, nil); }
        |   '-' expr %prec UMINUS       { $$ := mk(N_NEG, $2, nil, nil); }
        |   '!' expr                    { $$ := mk(N_NOT, $2, nil, nil); }
        |   '(' expr ')'                { $$ := $2; }
        ;

args    :   /* empty */                 { $$ := nil; }
        |   arglist
        ;

arglist :   expr
        |   arglist ',' expr            { $$ := append($1, $3); }
        ;

%%

(* ---- the syntax tree ---- *)

function mk(kind: integer; a, b, c: nodeptr): nodeptr;
var n: nodeptr;
begin
  new(n);
  n^.kind := kind;
  n^.value := 0;
  n^.name := '';
  n^.a := a;
  n^.b := b;
  n^.c := c;
  n^.next := nil;
  mk := n;
end;

function append(list, item: nodeptr): nodeptr;
var p: nodeptr;
begin
  if list = nil then
    append := item
  else begin
    p := list;
    while p^.next <> nil do p := p^.next;
    p^.next := item;
    append := list;
  end;
end;

(* ---- the interpreter: globals, functions and a stack of local variables ---- *)

type
  binding = record
    name: string[63];
    value: integer;
  end;
  intptr = ^integer;

var
  globals: array[0..99] of binding;
  locals: array[0..999] of binding;
  nglobals, nlocals: integer;
  functions: array[0..99] of nodeptr;
  nfunctions: integer;
  returning: boolean;
  return_value: integer;

function eval(n: nodeptr; frame: integer): integer; forward;

procedure define_function(f: nodeptr);
begin
  if nfunctions < 100 then begin
    functions[nfunctions] := f;
    nfunctions := nfunctions + 1;
  end;
end;

procedure declare_global(names: nodeptr);
begin
  while names <> nil do begin
    if nglobals < 100 then begin
      globals[nglobals].name := names^.name;
      if names^.a <> nil then
        globals[nglobals].value := eval(names^.a, 0)
      else
        globals[nglobals].value := 0;
      nglobals := nglobals + 1;
    end;
    names := names^.next;
  end;
end;

function lookup(name: string; frame: integer): intptr;
var i: integer;
begin
  for i := nlocals - 1 downto frame do
    if locals[i].name = name then begin
      lookup := @locals[i].value;
      exit;
    end;
  for i := 0 to nglobals - 1 do
    if globals[i].name = name then begin
      lookup := @globals[i].value;
      exit;
    end;
  writeln(StdErr, 'undefined variable ', name);
  halt(2);
  lookup := nil;
end;

procedure declare_local(name: string; value: integer);
begin
  if nlocals >= 1000 then begin
    writeln(StdErr, 'too many local variables');
    halt(2);
  end;
  locals[nlocals].name := name;
  locals[nlocals].value := value;
  nlocals := nlocals + 1;
end;

function call(name: string; args: nodeptr; frame: integer): integer;
var i, n, base, result_: integer;
    values: array[0..19] of integer;
    f, p: nodeptr;
begin
  f := nil;
  for i := 0 to nfunctions - 1 do
    if functions[i]^.name = name then f := functions[i];
  if f = nil then begin
    writeln(StdErr, 'undefined function ', name);
    halt(2);
  end;
  n := 0;
  while (args <> nil) and (n < 20) do begin
    values[n] := eval(args, frame);
    n := n + 1;
    args := args^.next;
  end;
  base := nlocals;
  p := f^.a;
  i := 0;
  while p <> nil do begin
    if i < n then declare_local(p^.name, values[i]) else declare_local(p^.name, 0);
    p := p^.next;
    i := i + 1;
  end;
  returning := false;
  return_value := 0;
  p := f^.b;
  while (p <> nil) and not returning do begin
    eval(p, base);
    p := p^.next;
  end;
  result_ := return_value;
  returning := false;
  nlocals := base;
  call := result_;
end;

function truth(b: boolean): integer;
begin
  if b then truth := 1 else truth := 0;
end;

(* Evaluates an expression or runs a statement; frame is the first local of the call. *)
function eval(n: nodeptr; frame: integer): integer;
var p: nodeptr;
    v: integer;
begin
  eval := 0;
  case n^.kind of
    N_NUM: eval := n^.value;
    N_VAR: eval := lookup(n^.name, frame)^;
    N_ASSIGN: begin
        v := eval(n^.a, frame);
        lookup(n^.name, frame)^ := v;
        eval := v;
      end;
    N_CALL: eval := call(n^.name, n^.a, frame);
    OROR: eval := truth((eval(n^.a, frame) <> 0) or (eval(n^.b, frame) <> 0));
    ANDAND: eval := truth((eval(n^.a, frame) <> 0) and (eval(n^.b, frame) <> 0));
    EQ: eval := truth(eval(n^.a, frame) = eval(n^.b, frame));
    NE: eval := truth(eval(n^.a, frame) <> eval(n^.b, frame));
    ord('<'): eval := truth(eval(n^.a, frame) < eval(n^.b, frame));
    ord('>'): eval := truth(eval(n^.a, frame) > eval(n^.b, frame));
    LE: eval := truth(eval(n^.a, frame) <= eval(n^.b, frame));
    GE: eval := truth(eval(n^.a, frame) >= eval(n^.b, frame));
    ord('+'): eval := eval(n^.a, frame) + eval(n^.b, frame);
    ord('-'): eval := eval(n^.a, frame) - eval(n^.b, frame);
    ord('*'): eval := eval(n^.a, frame) * eval(n^.b, frame);
    ord('/'): begin
        v := eval(n^.b, frame);
        if v <> 0 then eval := eval(n^.a, frame) div v;
      end;
    ord('%'): begin
        v := eval(n^.b, frame);
        if v <> 0 then eval := eval(n^.a, frame) mod v;
      end;
    N_NEG: eval := -eval(n^.a, frame);
    N_NOT: eval := truth(eval(n^.a, frame) = 0);
    N_EXPR: eval(n^.a, frame);
    N_DECL: if n^.a <> nil then declare_local(n^.name, eval(n^.a, frame))
            else declare_local(n^.name, 0);
    N_IF: if eval(n^.a, frame) <> 0 then eval(n^.b, frame)
          else if n^.c <> nil then eval(n^.c, frame);
    N_WHILE: while not returning and (eval(n^.a, frame) <> 0) do eval(n^.b, frame);
    N_RETURN: begin
        return_value := eval(n^.a, frame);
        returning := true;
      end;
    N_PRINT: writeln(eval(n^.a, frame));
    N_BLOCK: begin
        p := n^.a;
        while (p <> nil) and not returning do begin
          eval(p, frame);
          p := p^.next;
        end;
      end;
  end;
end;

(* ---- the scanner ---- *)

var peekc: integer;  (* a character read ahead, -2 when none *)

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
  isalpha := ((c >= ord('a')) and (c <= ord('z'))) or ((c >= ord('A')) and (c <= ord('Z')))
             or (c = ord('_'));
end;

function yylex: integer;
var c, next: integer;
    text: string;
    done: boolean;
begin
  done := false;
  repeat
    c := getc;
    if c = 10 then
      line := line + 1
    else if c = ord('/') then begin
      (* a comment runs to the end of the line *)
      next := getc;
      if next <> ord('/') then begin
        peekc := next;
        done := true;
      end else begin
        repeat c := getc until (c = 10) or (c = -1);
        if c = -1 then done := true else line := line + 1;
      end;
    end else if (c <> ord(' ')) and (c <> 9) then
      done := true;
  until done;
  if c = -1 then
    yylex := 0
  else if isdigit(c) then begin
    yylval.num := 0;
    while isdigit(c) do begin
      yylval.num := yylval.num * 10 + (c - ord('0'));
      c := getc;
    end;
    peekc := c;
    yylex := NUMBER;
  end else if isalpha(c) then begin
    text := '';
    while (isalpha(c) or isdigit(c)) and (length(text) < 63) do begin
      text := text + chr(c);
      c := getc;
    end;
    peekc := c;
    if text = 'int' then yylex := KINT
    else if text = 'if' then yylex := KIF
    else if text = 'else' then yylex := KELSE
    else if text = 'while' then yylex := KWHILE
    else if text = 'return' then yylex := KRETURN
    else if text = 'print' then yylex := KPRINT
    else begin
      yylval.id := text;
      yylex := IDENT;
    end;
  end else begin
    next := getc;
    if (c = ord('=')) and (next = ord('=')) then yylex := EQ
    else if (c = ord('!')) and (next = ord('=')) then yylex := NE
    else if (c = ord('<')) and (next = ord('=')) then yylex := LE
    else if (c = ord('>')) and (next = ord('=')) then yylex := GE
    else if (c = ord('&')) and (next = ord('&')) then yylex := ANDAND
    else if (c = ord('|')) and (next = ord('|')) then yylex := OROR
    else begin
      peekc := next;
      yylex := c;
    end;
  end;
end;

procedure yyerror(msg: string);
begin
  writeln('line ', line, ': ', msg);
end;

var r: integer;
begin
  line := 1;
  peekc := -2;
  r := yyparse;
  if (r <> 0) or (yynerrs > 0) then begin
    writeln('not run: ', yynerrs, ' error(s)');
    halt(1);
  end;
  halt(call('main', nil, 0));
end.
