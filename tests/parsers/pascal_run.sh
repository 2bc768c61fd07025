#!/bin/sh
# SPDX-License-Identifier: MIT
# Generates a Turbo Pascal parser with vorg, compiles it with fpc -Mtp (a warning fails the
# test), runs it on the case's input and compares standard output, standard error and status.
#
# Usage: pascal_run.sh VORG CASEDIR WORKDIR
# A case folder holds, in the words of tests/cases:
#   example   NAME [RUN]: the grammar examples/pascal/NAME.y runs on examples/RUN.in (RUN is
#             NAME when not given), and its output followed by the line "exit STATUS" must
#             equal examples/RUN.expected
#   grammar   path of the grammar, relative to the repository root, or in/g.y in the folder
#   cmd       optional further vorg options (before the grammar; the run adds -LP, -P, -D, -o)
#   stdin     standard input of the parser (empty when missing)
#   stdout    expected standard output (empty when missing)
#   stderr    expected standard error (empty when missing)
#   status    expected exit status (0 when missing)
#   check.sh  optional script run in WORKDIR with the parser file name, after generation
# The parser is written to NAME.pas with the header NAME.hp, NAME being the grammar's base name.
set -u
vorg=$1
case=$2
work=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

example=""
[ -f "$case/example" ] && read -r example run <"$case/example"
[ -n "$example" ] && [ -z "${run:-}" ] && run=$example
if [ -n "$example" ]; then
    grammar=$root/examples/pascal/$example.y
elif [ -f "$case/grammar" ]; then
    grammar=$root/$(cat "$case/grammar")
else
    grammar=$case/in/g.y
fi
name=$(basename "$grammar" .y)
args=""
[ -f "$case/cmd" ] && args=$(cat "$case/cmd")

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
cp "$grammar" "$name.y"

# shellcheck disable=SC2086
if ! "$vorg" -LP -P "$root/etc/yyparse.pas" $args -D "$name.hp" -o "$name.pas" "$name.y" >vorg.out 2>vorg.err; then
    echo "vorg failed:"; cat vorg.out vorg.err
    exit 1
fi
if [ -f "$case/check.sh" ] && ! sh "$case/check.sh" "$name.pas"; then
    echo "check.sh failed"
    exit 1
fi
if ! fpc -Mtp -vw "$name.pas" >fpc.out 2>&1 || grep -q "Warning:\|Error:" fpc.out; then
    echo "fpc failed or warned:"; cat fpc.out
    exit 1
fi

input=/dev/null
[ -f "$case/stdin" ] && input=$case/stdin
[ -n "$example" ] && input=$root/examples/$run.in
"./$name" <"$input" >run.out 2>run.err
status=$?

if [ -n "$example" ]; then
    echo "exit $status" >>run.out
    if ! cmp -s "$root/examples/$run.expected" run.out; then
        echo "unexpected output:"; diff "$root/examples/$run.expected" run.out
        exit 1
    fi
    exit 0
fi

fail=0
expect() { # expected-file actual-file what
    if [ -f "$1" ]; then exp=$1; else exp=/dev/null; fi
    if ! cmp -s "$exp" "$2"; then
        echo "unexpected $3:"; diff "$exp" "$2"
        fail=1
    fi
}
expect "$case/stdout" run.out "standard output"
expect "$case/stderr" run.err "standard error"
want=0
[ -f "$case/status" ] && want=$(cat "$case/status")
if [ "$status" != "$want" ]; then
    echo "exit status $status, expected $want"
    fail=1
fi
exit $fail
