#!/bin/bash
# SPDX-License-Identifier: MIT
# The Turbo Pascal parser's fast lookup finds the same action and goto as a plain scan of the
# tables, for every state and token and every rule and state of a wide grammar (long runs of
# shift and goto keys).   pascal.sh VORG SOURCE_DIR WORK
set -euo pipefail
VORG=$(realpath "$1") SRC=$(realpath "$2") WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
{
    printf '%%{\nprogram wide;\n{$I wide.hp}\n%%}\n%%token ID'
    for ((i = 1; i <= 300; i++)); do printf ' T%d' $i; done
    printf '\n'
    for ((i = 1; i <= 20; i++)); do printf '%%left OP%d\n' $i; done
    printf "%%%%\nprog : | prog stmt ;\nstmt : e ';' | ID '=' e ';' | '{' prog '}' ;\n"
    printf "e : '(' e ')' | ID"
    for ((i = 1; i <= 20; i++)); do printf ' | e OP%d e' $i; done
    for ((i = 1; i <= 300; i++)); do printf ' | T%d' $i; done
    printf ' ;\n%%%%\n'
    cat <<'END'
function yylex: integer;
begin
  yylex := 0;
end;

procedure yyerror(msg: string);
begin
end;

function plainaction(s, c: longint): longint;
var m, j, v: longint;
begin
  if s >= YYNPACT then begin
    plainaction := s - YYDELTA;
    exit;
  end;
  m := yypact[s];
  j := 0;
  while (yyact[m + j] >= 0) and (yyact[m + j] >= c) do begin
    if yyact[m + j] = c then begin
      plainaction := yyact[m - 1 - j];
      exit;
    end;
    j := j + 1;
  end;
  if s >= YYNDEF then begin
    plainaction := YYrERROR;
    exit;
  end;
  v := yydef[s];
  if v < 0 then begin
    j := not v;
    while (yyex[j] <> -1) and (yyex[j] <> c) do j := j + 2;
    v := yyex[j + 1];
  end;
  plainaction := v;
end;

function plaingoto(r, s: longint): longint;
var m, j: longint;
begin
  m := yypgo[r];
  j := 0;
  while (yygo[m + 1 + j] >= 0) and (yygo[m + 1 + j] >= s) do begin
    if yygo[m + 1 + j] = s then begin
      plaingoto := not yygo[m - 1 - j];
      exit;
    end;
    j := j + 1;
  end;
  plaingoto := not yygo[m];
end;

var s, t, r, top, bad, shifts, gotos: longint;
begin
  yyparse;
  top := 0;
  for t := 0 to High(yyact) do
    if yyact[t] > top then top := yyact[t];
  bad := 0;
  shifts := 0;
  gotos := 0;
  for s := 0 to YYNPACT - 1 do
    if yyactlen^[s] <> 0 then shifts := shifts + 1;
  for r := 0 to yynrule - 1 do
    if yygolen^[r] <> 0 then gotos := gotos + 1;
  for s := 0 to yynstate - 1 do
    for t := 0 to top + 1 do
      if yyaction(s, t) <> plainaction(s, t) then bad := bad + 1;
  for r := 0 to yynrule - 1 do
    for s := 0 to yynstate - 1 do
      if yygoto(r, s) <> plaingoto(r, s) then bad := bad + 1;
  writeln(shifts, ' states with long shift runs and ', gotos, ' rules with long goto runs, ', bad, ' differences');
end.
END
} >wide.y
"$VORG" -LP -t -P "$SRC/etc/yyparse.pas" -D wide.hp -o wide.pas wide.y >vorg.out
fpc -Mtp -vw wide.pas >fpc.out 2>&1 || { cat fpc.out; exit 1; }
if grep -q 'Warning:\|Error:' fpc.out; then cat fpc.out; exit 1; fi
./wide | tee run.out
grep -q ' 0 differences' run.out && ! grep -q '^0 states\|and 0 rules' run.out
