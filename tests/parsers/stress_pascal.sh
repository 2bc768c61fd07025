#!/bin/bash
# SPDX-License-Identifier: MIT
# Stress runs of the Turbo Pascal parsers of the examples: 1,000,000 tokens of valid input,
# 100,000 levels of nesting (the stacks stop with their overflow message at the default
# YYMAXDEPTH, and grow to 100,000 levels with a larger one) and random lexeme and byte
# streams, made by stress_gen.c at test time. The random streams and the deep inputs also run
# in a copy of the parser with range checks on in the prototype's code (and off in the
# example's own, whose 16-bit arithmetic wraps on purpose), which turn an index outside a
# stack into a runtime error; any runtime error or hang fails the test (the time limit only
# catches hangs).
# Usage: stress_pascal.sh VORG SOURCE_DIR WORKDIR; STRESS_SEEDS=N runs N streams of each kind.
set -euo pipefail
VORG=$1
SRC=$2
WORK=$3
seeds=${STRESS_SEEDS:-4}
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"
gcc -std=c99 -O2 -o stress_gen "$SRC/tests/parsers/stress_gen.c"

fail() {
    echo "$*" >&2
    exit 1
}

# srun PROGRAM INPUT: runs the parser under the hang guard into out.txt and err.txt and sets
# status; a runtime error or a hang fails the test at once.
srun() {
    status=0
    timeout 120 "./$1" <"$2" >out.txt 2>err.txt || status=$?
    if [ $status -gt 2 ] || grep -q "Runtime error" out.txt err.txt; then
        head -c 4000 err.txt >&2
        fail "pascal $1 on $2: runtime error or hang (status $status)"
    fi
}

# expect_tail PROGRAM INPUT STATUS LINE...: the run ends with STATUS and the given last lines.
expect_tail() {
    local program=$1 input=$2 want=$3
    shift 3
    srun "$program" "$input"
    printf '%s\n' "$@" >want.txt
    tail -n $# out.txt >last.txt
    diff -u want.txt last.txt || fail "pascal $program on $input: unexpected output"
    [ "$status" = "$want" ] || fail "pascal $program on $input: status $status, expected $want"
}

for example in calc types midrule minic; do
    cp "$SRC/examples/pascal/$example.y" .
    "$VORG" -LP -P "$SRC/etc/yyparse.pas" -D $example.hp -o $example.pas $example.y \
        >vorg.out 2>&1 || { cat vorg.out; fail "vorg failed on $example"; }
    # The checked copy: {$R+} from the prototype's first line marker to its action cases and
    # from its last line marker to the end of yyparse, {$R-} elsewhere.
    awk '/^\{LINE [0-9]+ .*yyparse\.pas\}$/ { last = NR }
         /^  FreeMem\(yYv/ { free = NR }
         { line[NR] = $0 }
         END {
             for (i = 1; i <= NR; i++) {
                 if (line[i] ~ /^\{LINE [0-9]+ .*yyparse\.pas\}$/ && !begun) { print "{$R+}"; begun = 1 }
                 print line[i]
                 if (line[i] == "  case yyn of" || i == free + 1) print "{$R-}"
                 if (i == last) print "{$R+}"
             }
         }' $example.pas >$example-checked.pas
    [ "$(grep -c '^{\$R[+-]}$' $example-checked.pas)" = 4 ] ||
        fail "pascal $example: the prototype's range-check points were not found"
    for program in $example $example-checked; do
        if ! fpc -Mtp -vw $program.pas >fpc.out 2>&1 || grep -q "Warning:\|Error:" fpc.out; then
            cat fpc.out
            fail "fpc failed or warned on $program"
        fi
    done
    for kind in long deep; do ./stress_gen $example $kind >$kind.in; done

    case $example in
    midrule) last='list of 1 items' ;;
    *) last=999 ;;
    esac
    expect_tail $example long.in 0 "$last"
    ! grep -q "error\|overflow" out.txt || fail "pascal $example: an error on valid input"

    for program in $example $example-checked; do
        case $example in
        calc | midrule) expect_tail $program deep.in 1 'parser stack overflow' ;;
        types) expect_tail $program deep.in 0 100000 7 ;;
        minic) expect_tail $program deep.in 1 'line 1: parser stack overflow' 'not run: 0 error(s)' ;;
        esac
    done
    if [ $example = minic ]; then # more syntax errors than 16 bits count: none may be lost
        ./stress_gen minic errors >errors.in
        for program in $example $example-checked; do
            expect_tail $program errors.in 1 'not run: 65536 error(s)'
        done
    fi

    for kind in random bytes; do
        for seed in $(seq 1 $seeds); do
            ./stress_gen $example $kind $seed >r.in
            srun $example-checked r.in
        done
    done
done

# The examples keep the default YYMAXDEPTH; a right-recursive list whose parser sets it from
# the first input line shows the stacks growing to 100,000 levels (100,002 entries), and the
# overflow message one entry short of that.
cat >deep.y <<'GRAMMAR'
%{
program deep;
{$I deep.hp}
%}
%union { n: (n: longint); }
%type <n> list
%%
top     :   list '\n'       { writeln($1, ' elements'); } ;
list    :   /* empty */     { $$ := 0; }
        |   'a' list        { $$ := $2 + 1; } ;
%%
function yylex: integer;
var ch: char;
begin
  if eof(input) then yylex := 0 else begin read(ch); yylex := ord(ch); end;
end;
procedure yyerror(msg: string);
begin writeln('yyerror: ', msg); end;
var d: longint;
    r: integer;
begin readln(d); YYMAXDEPTH := d; r := yyparse; writeln('yyparse ', r); end.
GRAMMAR
"$VORG" -LP -P "$SRC/etc/yyparse.pas" -D deep.hp -o deep.pas deep.y >vorg.out 2>&1 ||
    { cat vorg.out; fail "vorg failed on deep.y"; }
fpc -Mtp -vw -Cr deep.pas >fpc.out 2>&1 && ! grep -q "Warning:\|Error:" fpc.out ||
    { cat fpc.out; fail "fpc failed on deep.pas"; }
as=$(head -c 100000 /dev/zero | tr '\0' a)
printf '100002\n%s\n' "$as" >list.in
expect_tail deep list.in 0 '100000 elements' 'yyparse 0'
printf '100001\n%s\n' "$as" >list.in
expect_tail deep list.in 0 'yyerror: parser stack overflow' 'yyparse 1'
echo ok
