(* Table-driven LALR(1) parser for Turbo Pascal.
   The program text around it comes from the grammar: the declarations' code blocks
   (which must include the header file, for the token constants and YYSTYPE) precede
   the tables; the third section follows yyparse and must define
     function yylex: integer;           the next token, 0 at the end of the input
     procedure yyerror(msg: string);    reports an error
   and the main program. Inside actions:
     yyval, $$$$ and $$n     the values (yYv^[yypvt+(n)] is the value stack)
     yyerrok; yyclearin;    leave error recovery; drop the lookahead token
     goto yyaccept;         return 0 from yyparse at once
     goto yyabort;          return 1 from yyparse at once
     goto yyerrlab;         start error recovery as after a syntax error,
                            without calling yyerror (YYERROR)
     yyrecovering           true while error recovery is under way
   The actions run in procedures of their own (yyactions1, yyactions2, ...), so a code
   block at the start of the rules section declares names local to those procedures.
   YYMAXDEPTH limits the stacks (they grow as needed up to it); with the
   debugging code compiled in (option -t), setting yydebug traces the parse.
   The escapes of this prototype are listed in docs/prototype.md of the generator's
   sources. The parser file written from it, with the text copied from it, belongs to
   the user of the generator, who may use, change and distribute it under any terms. *)
$@
$L{LINE 24 $P}
const
  yyhardlimit = 100000000;   (* the largest YYMAXDEPTH the stack types allow *)
  YYINITDEPTH = 200;         (* the stacks' first size *)
  YYMAXDEPTH: longint = 10000;
  yydebug: boolean = false;

type
  yystatestack = array[0..yyhardlimit] of longint;
  yystateptr = ^yystatestack;
  yyvaluestack = array[0..yyhardlimit] of YYSTYPE;
  yyvalueptr = ^yyvaluestack;

var
  yylval: YYSTYPE;      (* the value of the token yylex returns *)
  yychar: integer;      (* the lookahead token, -1 when none has been read *)
  yyerrflag: integer;   (* 3 right after an error, then less by one per shift *)
  yynerrs: longint;     (* syntax errors reported: a long input may have more than 32767 *)
  yyeof: boolean;       (* the scanner has reported the end of the input *)

function yylex: integer; forward;
procedure yyerror(msg: string); forward;

procedure yyerrok;
begin
  yyerrflag := 0;
end;

(* The next token from the scanner; once it has reported the end (0 or less), the end
   again without calling it, since an interactive scanner may block or fail there. *)
function yynext: integer;
var c: integer;
begin
  c := 0;
  if not yyeof then c := yylex;
  if c <= 0 then begin
    yyeof := true;
    c := 0;
  end;
  yynext := c;
end;

procedure yyclearin;
begin
  yychar := -1;
end;

function yyrecovering: boolean;
begin
  yyrecovering := yyerrflag <> 0;
end;

(* Finding keys in the packed tables. A state's shift keys (token values, descending
   in yyact) and a variable's goto keys (states, descending in yygo) are runs that a
   lookup scans up to the key. Long runs are searched by halving instead: their
   lengths, an integer per state and per rule (0 for a run that is scanned: one of
   at most YYSCAN keys or of 32767 or more), are found on the first call of yyparse.
   Both find the same action. *)
const
  YYSCAN = 8;                 (* runs of at most this many keys are scanned *)
  yyindexed: boolean = false; (* the lengths have been found *)

type
  yylengths = array[0..yyhardlimit] of integer;
  yylengthptr = ^yylengths;

var
  yyactlen, yygolen: yylengthptr; (* per state, per mapped rule: its long run's length *)

(* Key j of the run at m: a shift key of yyact or a goto key of yygo. *)
function yykey(go: boolean; m, j: longint): longint;
begin
  if go then yykey := yygo[m + 1 + j] else yykey := yyact[m + j];
end;

(* The lengths of the long runs of one table, for states or rules 0..count-1 (their
   runs start at yypact or yypgo). *)
procedure yymarkruns(go: boolean; lengths: yylengthptr; count: longint);
var i, m, n: longint;
begin
  for i := 0 to count - 1 do begin
    if go then m := yypgo[i] else m := yypact[i];
    n := 0;
    while yykey(go, m, n) >= 0 do n := n + 1;
    if (n > YYSCAN) and (n < 32767) then lengths^[i] := n else lengths^[i] := 0;
  end;
end;

procedure yymapall;
begin
  yyindexed := true;
  GetMem(yyactlen, (YYNPACT + 1) * SizeOf(integer));
  GetMem(yygolen, (High(yypgo) + 1) * SizeOf(integer));
  yymarkruns(false, yyactlen, YYNPACT);
  yymarkruns(true, yygolen, High(yypgo) + 1);
end;

(* The explicit shift of new state s on token value c, or 0 when s has none. *)
function yyshift(s, c: longint): longint;
var m, j, n, k, half: longint;
begin
  yyshift := 0;
  if s >= YYNPACT then exit;
  m := yypact[s];
  if yyindexed and (yyactlen^[s] <> 0) then begin
    (* the last key not below c, halving the run *)
    n := yyactlen^[s];
    k := m;
    while n > 1 do begin
      half := n div 2;
      if yyact[k + half] >= c then k := k + half;
      n := n - half;
    end;
    if yyact[k] = c then yyshift := yyact[2 * m - 1 - k];
    exit;
  end;
  j := 0;
  while yyact[m + j] >= 0 do begin
    if yyact[m + j] = c then begin
      yyshift := yyact[m - 1 - j];
      exit;
    end;
    if yyact[m + j] < c then exit;
    j := j + 1;
  end;
end;

(* Whether new state s acts alike on every token (so no token need be read). *)
function yyconstant(s: longint): boolean;
var d: longint;
begin
  if s >= YYNPACT then
    yyconstant := true
  else if (yyact[yypact[s]] >= 0) or (s >= YYNDEF) then
    yyconstant := false
  else begin
    d := yydef[s];
    yyconstant := (d >= 0) and (d <> YYrACCEPT) and (d <> YYrERROR) and (d <> YYrLR2);
  end;
end;

(* The action of new state s on token value c: v >= 0 reduce by mapped rule v
   (accept, error and lookahead included), v < 0 shift to new state not v. *)
function yyaction(s, c: longint): longint;
var v, i: longint;
begin
  if s >= YYNPACT then begin
    yyaction := s - YYDELTA;
    exit;
  end;
  v := yyshift(s, c);
  if v < 0 then begin
    yyaction := v;
    exit;
  end;
  if s >= YYNDEF then begin
    yyaction := YYrERROR;
    exit;
  end;
  v := yydef[s];
  if v < 0 then begin
    i := not v;
    while (yyex[i] <> -1) and (yyex[i] <> c) do i := i + 2;
    v := yyex[i + 1];
  end;
  yyaction := v;
end;

(* The state reached after a reduction by mapped rule r uncovers new state s. *)
function yygoto(r, s: longint): longint;
var m, j, n, k, half: longint;
begin
  m := yypgo[r];
  if yyindexed and (yygolen^[r] <> 0) then begin
    n := yygolen^[r];
    k := m + 1;
    while n > 1 do begin
      half := n div 2;
      if yygo[k + half] >= s then k := k + half;
      n := n - half;
    end;
    if yygo[k] = s then yygoto := not yygo[2 * m - k] else yygoto := not yygo[m];
    exit;
  end;
  j := 0;
  while yygo[m + 1 + j] >= 0 do begin
    if yygo[m + 1 + j] = s then begin
      yygoto := not yygo[m - 1 - j];
      exit;
    end;
    if yygo[m + 1 + j] < s then begin
      yygoto := not yygo[m];
      exit;
    end;
    j := j + 1;
  end;
  yygoto := not yygo[m];
end;

{$IFDEF YYDEBUG}
(* Trace texts: token names from yystoken, old state and rule numbers. *)
function yytokname(c: longint): string;
var s: string;
begin
  if c = 0 then
    yytokname := '$$end'
  else if (c >= 256) and (c - 256 <= High(yystoken)) and (yystoken[c - 256] <> '') then
    yytokname := yystoken[c - 256]
  else if c = 10 then
    yytokname := '''\n'''
  else if c = 9 then
    yytokname := '''\t'''
  else if (c > 32) and (c < 127) then
    yytokname := '''' + chr(c) + ''''
  else begin
    str(c, s);
    yytokname := 'token ' + s;
  end;
end;

function yystatename(s: longint): longint;
begin
  if (s >= 0) and (s <= High(yysmap)) then yystatename := yysmap[s] else yystatename := s;
end;

function yyrulename(r: longint): longint;
begin
  if (r >= 0) and (r <= High(yyrmap)) then yyrulename := yyrmap[r] else yyrulename := r;
end;
{$ENDIF}

{$IFDEF YYLR2}
(* The two-token lookahead decides a cell with competing actions by trials: each runs
   the tables on the lookahead and the token after it, from the parser's stack, which
   it only reads (the states it pushes go to an overlay of its own). A trial succeeds
   when the second token is shifted, or the input is accepted at its end, and fails on
   an error. A nested cell with competing actions is tried with each of them in table
   order, each on a copy of the overlay, and succeeds when one of them does. The
   branches of one trial share YYLR2STEPS steps (one per action taken); a trial that
   runs out of them fails. *)
const YYLR2STEPS = 10000;
var yysteps: longint;      (* steps left to the trial under way *)
    yytok: array[0..1] of longint; (* the lookahead and the token after it *)

(* One branch of a trial: action a on the stack yys^[0..base] with from^[0..n-1]
   above it, used tokens shifted so far. *)
function yybranch(yys: yystateptr; base: longint; from: yystateptr; n: longint;
                  a, used: longint): boolean;
var over, bigger: yystateptr;
    size, i, len, state: longint;
    ok, done: boolean;
begin
  size := n + 16;
  GetMem(over, size * SizeOf(longint));
  if n > 0 then Move(from^, over^, n * SizeOf(longint));
  ok := false;
  done := false;
  repeat
    yysteps := yysteps - 1;
    if (yysteps < 0) or (a = YYrERROR) then
      done := true
    else if a = YYrACCEPT then begin
      ok := yytok[used] = 0;
      done := true;
    end else if a = YYrLR2 then begin
      if n > 0 then state := over^[n - 1] else state := yys^[base];
      i := 0;
      while (yylr2[i] <> -1) and not ok do begin
        if (yylr2[i] = state) and (yylr2[i + 1] = yytok[used]) then
          ok := yybranch(yys, base, over, n, yylr2[i + 2], used);
        i := i + 3;
      end;
      done := true;
    end else begin
      if n + 1 >= size then begin
        GetMem(bigger, 2 * size * SizeOf(longint));
        Move(over^, bigger^, n * SizeOf(longint));
        FreeMem(over, size * SizeOf(longint));
        over := bigger;
        size := 2 * size;
      end;
      if a < 0 then begin
        over^[n] := not a;
        n := n + 1;
        used := used + 1;
        if used = 2 then begin
          ok := true;
          done := true;
        end;
      end else begin
        len := yyrlen[a];
        if len <= n then
          n := n - len
        else begin
          base := base - (len - n);
          n := 0;
          if base < 0 then done := true;
        end;
        if not done then begin
          if n > 0 then state := over^[n - 1] else state := yys^[base];
          over^[n] := yygoto(a, state);
          n := n + 1;
        end;
      end;
      if not done then a := yyaction(over^[n - 1], yytok[used]);
    end;
  until done;
  FreeMem(over, size * SizeOf(longint));
  yybranch := ok;
end;

(* The action for the lookahead pseudo-action of new state s on token value t1,
   chosen by the token t2 after it: the first competing action of the cell (the
   shift first, then the reductions) whose trial succeeds; else the first. *)
function yyresolve(yys: yystateptr; sp: longint; s, t1, t2: longint): longint;
var i, first: longint;
begin
  first := YYrERROR;
  yytok[0] := t1;
  yytok[1] := t2;
  i := 0;
  while yylr2[i] <> -1 do begin
    if (yylr2[i] = s) and (yylr2[i + 1] = t1) then begin
      if first = YYrERROR then first := yylr2[i + 2];
      yysteps := YYLR2STEPS;
      if yybranch(yys, sp, nil, 0, yylr2[i + 2], 0) then begin
        yyresolve := yylr2[i + 2];
        exit;
      end;
    end;
    i := i + 3;
  end;
  yyresolve := first;
end;
{$ENDIF}

$[
(* The actions (group $#): the case of mapped rule yyn runs with the value stack yYv, its
   top yypvt and the value yyval being made. yyresult tells yyparse how to go on: 0 as
   usual, 1 accept, 2 abort, 3 error recovery (YYERROR), 4 no action of this group. The
   generator writes one such procedure per thousand actions: a single procedure with
   thousands of cases is more than the compiler can handle. The value stack is spelt yYv:
   the actions name it yyv whatever the name prefix is (a value reference is written as
   yyv^[yypvt+(n)], with the prefix in yypvt only), and the prefix substitution, which reads
   only the lower-case pair, leaves yYv alone, while Pascal reads it as yyv. *)
procedure yyactions$#(yyn: longint; yYv: yyvalueptr; yypvt: longint; var yyval: YYSTYPE;
                     var yyresult: integer);
label yyaccept, yyabort, yyerrlab;
$A
$L{LINE 373 $P}
begin
  yyresult := 0;
  case yyn of
    -1: ;
$A
$L{LINE 379 $P}
  else
    yyresult := 4;
  end;
  exit;
yyaccept:
  yyresult := 1;
  exit;
yyabort:
  yyresult := 2;
  exit;
yyerrlab:
  yyresult := 3;
end;

$](* Parses the input from yylex: 0 when it is accepted, 1 when it is not. *)
function yyparse: integer;
label yynewstate, yypush, yyerrlab, yyaccept, yyabort, yydone;
var
  yys: yystateptr;        (* the state stack *)
  yYv: yyvalueptr;        (* the value stack, in step with it *)
  yysize: longint;        (* entries of both stacks *)
  yysp: longint;          (* index of the top entries *)
  yypvt: longint;         (* the top value while an action runs *)
  yyval: YYSTYPE;         (* $$$$ *)
  yystate: longint;       (* the new state being entered *)
  yyn: longint;           (* the current action *)
  yym: longint;           (* length of the rule being reduced *)
  yychar2: integer;       (* the token after the lookahead, when read *)
  yylval2: YYSTYPE;       (* its value *)
  yyhave2: boolean;       (* yychar2 holds a token *)
  yyresult: integer;      (* how the parse goes on after an action *)
{$IFDEF YYLR2}
  yysaved: YYSTYPE;       (* yylval while the token after the lookahead is read *)
{$ENDIF}

  (* Makes both stacks larger, up to YYMAXDEPTH; false when they are full. *)
  function yygrow: boolean;
  var n: longint;
      ns: yystateptr;
      nv: yyvalueptr;
  begin
    yygrow := false;
    if YYMAXDEPTH > yyhardlimit then YYMAXDEPTH := yyhardlimit;
    if yysize >= YYMAXDEPTH then exit;
    n := yysize * 2;
    if n > YYMAXDEPTH then n := YYMAXDEPTH;
    GetMem(ns, n * SizeOf(longint));
    GetMem(nv, n * SizeOf(YYSTYPE));
    Move(yys^, ns^, yysize * SizeOf(longint));
    Move(yYv^, nv^, yysize * SizeOf(YYSTYPE));
    FreeMem(yys, yysize * SizeOf(longint));
    FreeMem(yYv, yysize * SizeOf(YYSTYPE));
    yys := ns;
    yYv := nv;
    yysize := n;
    yygrow := true;
  end;

  (* Reads the lookahead token, taking the one read ahead first. *)
  procedure yyread;
  begin
    if yyhave2 then begin
      yychar := yychar2;
      yylval := yylval2;
      yyhave2 := false;
    end else
      yychar := yynext;
{$IFDEF YYDEBUG}
    if yydebug then writeln(StdErr, 'reading ', yytokname(yychar), ' (', yychar, ')');
{$ENDIF}
  end;

begin
  if not yyindexed then yymapall;
  FillChar(yyval, SizeOf(yyval), 0);
  FillChar(yylval2, SizeOf(yylval2), 0);
  yysize := YYINITDEPTH;
  if yysize > YYMAXDEPTH then yysize := YYMAXDEPTH;
  if yysize < 1 then yysize := 1;
  GetMem(yys, yysize * SizeOf(longint));
  GetMem(yYv, yysize * SizeOf(YYSTYPE));
  yysp := -1;
  yystate := YYS0;
  yychar := -1;
  yyeof := false;
  yychar2 := 0;
  yyhave2 := false;
  yyerrflag := 0;
  yynerrs := 0;
  yym := 0;

yypush:
  (* Enter yystate with the value yyval. *)
  yysp := yysp + 1;
  if yysp >= yysize then
    if not yygrow then begin
      yyerror('parser stack overflow');
      goto yyabort;
    end;
  yys^[yysp] := yystate;
  yYv^[yysp] := yyval;
{$IFDEF YYDEBUG}
  if yydebug then writeln(StdErr, 'state ', yystatename(yystate));
{$ENDIF}

yynewstate:
  if yyconstant(yystate) then
    yyn := yyaction(yystate, 0)
  else begin
    if yychar < 0 then yyread;
    yyn := yyaction(yystate, yychar);
  end;
  if yyn = YYrLR2 then begin
    if yychar < 0 then yyread;
{$IFDEF YYLR2}
    if not yyhave2 then begin
      yysaved := yylval;
      yychar2 := yynext;
      yylval2 := yylval;
      yylval := yysaved;
      yyhave2 := true;
    end;
    yyn := yyresolve(yys, yysp, yystate, yychar, yychar2);
{$IFDEF YYDEBUG}
    if yydebug then writeln(StdErr, 'lookahead ', yytokname(yychar2), ' chooses ', yyn);
{$ENDIF}
{$ELSE}
    yyn := YYrERROR;
{$ENDIF}
  end;

  if yyn < 0 then begin
    (* Shift the lookahead token. *)
{$IFDEF YYDEBUG}
    if yydebug then
      writeln(StdErr, 'shift ', yytokname(yychar), ', to state ', yystatename(not yyn));
{$ENDIF}
    yystate := not yyn;
    yyval := yylval;
    yychar := -1;
    if yyerrflag > 0 then yyerrflag := yyerrflag - 1;
    goto yypush;
  end;

  if yyn = YYrACCEPT then goto yyaccept;

  if yyn = YYrERROR then begin
    (* A syntax error: report it unless recovering, then resynchronise. *)
    if yychar < 0 then yyread;
{$IFDEF YYDEBUG}
    if yydebug then
      writeln(StdErr, 'error in state ', yystatename(yystate), ' on ', yytokname(yychar));
{$ENDIF}
    if yyerrflag = 0 then begin
      yyerror('syntax error');
      yynerrs := yynerrs + 1;
    end;
    if yyerrflag = 3 then begin
      (* No token shifted since the last error: drop this one. *)
      if yychar = 0 then goto yyabort;
{$IFDEF YYDEBUG}
      if yydebug then writeln(StdErr, 'discard ', yytokname(yychar));
{$ENDIF}
      yychar := -1;
      goto yynewstate;
    end;
    yym := 0;
    goto yyerrlab;
  end;

  (* Reduce by mapped rule yyn. *)
  yym := yyrlen[yyn];
  yypvt := yysp;
  if yym > 0 then yyval := yYv^[yysp - yym + 1] else yyval := yYv^[yysp];
{$IFDEF YYDEBUG}
  if yydebug then writeln(StdErr, 'reduce by rule ', yyrulename(yyn));
{$ENDIF}
  yyresult := 4;
$(  if yyresult = 4 then yyactions$#(yyn, yYv, yypvt, yyval, yyresult);
$)  case yyresult of
    1: goto yyaccept;
    2: goto yyabort;
    3: goto yyerrlab;
  end;
  yysp := yysp - yym;
  yystate := yygoto(yyn, yys^[yysp]);
  goto yypush;

yyerrlab:
  (* Error recovery: drop the yym entries of an action that failed, then pop
     states until one shifts the error token, and shift it. An action that
     fails before a token was shifted since the last error drops a token
     instead, as a syntax error would, so that each round moves on. *)
  yysp := yysp - yym;
  if yyerrflag = 3 then begin
    if yychar < 0 then yyread;
    if yychar = 0 then goto yyabort;
    yychar := -1;
    yystate := yys^[yysp];
    goto yynewstate;
  end;
  yyerrflag := 3;
  while yysp >= 0 do begin
    yyn := yyshift(yys^[yysp], 256);
    if yyn < 0 then begin
{$IFDEF YYDEBUG}
      if yydebug then writeln(StdErr, 'shift error, to state ', yystatename(not yyn));
{$ENDIF}
      yystate := not yyn;
      yyval := yylval;
      goto yypush;
    end;
{$IFDEF YYDEBUG}
    if yydebug then writeln(StdErr, 'pop state ', yystatename(yys^[yysp]));
{$ENDIF}
    yysp := yysp - 1;
  end;

yyabort:
{$IFDEF YYDEBUG}
  if yydebug then writeln(StdErr, 'abort');
{$ENDIF}
  yyparse := 1;
  goto yydone;

yyaccept:
{$IFDEF YYDEBUG}
  if yydebug then writeln(StdErr, 'accept');
{$ENDIF}
  yyparse := 0;

yydone:
  FreeMem(yys, yysize * SizeOf(longint));
  FreeMem(yYv, yysize * SizeOf(YYSTYPE));
end;
$@
