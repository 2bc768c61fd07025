#!/bin/bash
# SPDX-License-Identifier: MIT
# A Turbo Pascal parser of a grammar with thousands of printing actions compiles with fpc -Mtp
# (the actions are spread over several procedures) and runs them: pascal_large.sh VORG SRC WORK
set -euo pipefail
VORG=$(realpath "$1") SRC=$(realpath "$2") WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
n=3000 # x0 .. x3000, two alternatives each: 6,001 rules, 6,000 actions
{
    printf '%%{\nprogram large;\n{$I large.hp}\n%%}\n%%token A B\n%%%%\ns : x0 ;\n'
    for ((i = 0; i < n; i++)); do
        echo "x$i : A x$((i + 1)) { writeln('x$i ', \$2); \$\$ := \$2 + 1; }"
        echo "    | B { writeln('x$i b'); \$\$ := $i; } ;"
    done
    echo "x$n : B { writeln('last'); } ;"
    cat <<'END'
%%
function yylex: integer;
var ch: char;
begin
  yylex := 0;
  if not eof then begin
    read(ch);
    if ch = 'a' then yylex := A else if ch = 'b' then yylex := B else yylex := ord(ch);
  end;
end;
procedure yyerror(msg: string);
begin
  writeln(msg);
end;
var r: integer;
begin
  r := yyparse;
  writeln('yyparse ', r);
end.
END
} >large.y
"$VORG" -LP -P "$SRC/etc/yyparse.pas" -D large.hp -o large.pas large.y >vorg.out
groups=$(grep -c '^procedure yyactions' large.pas)
[ "$groups" -ge 6 ] || { echo "expected the actions in several procedures, found $groups"; exit 1; }
fpc -Mtp -vw large.pas >fpc.out 2>&1 || { cat fpc.out; exit 1; }
if grep -q 'Warning:\|Error:' fpc.out; then cat fpc.out; exit 1; fi
printf 'aab' | ./large >run.out
printf '%s\n' 'x2 b' 'x1 2' 'x0 3' 'yyparse 0' >expected.out
diff expected.out run.out
# The deepest sentence reaches actions of the last group.
{ printf 'a%.0s' $(seq 2999); printf 'b'; } | ./large >run.out
[ "$(head -1 run.out)" = "x2999 b" ] && [ "$(tail -2 run.out | tr '\n' ' ')" = "x0 5997 yyparse 0 " ] ||
    { echo "unexpected output:"; head -2 run.out; tail -2 run.out; exit 1; }
echo ok
