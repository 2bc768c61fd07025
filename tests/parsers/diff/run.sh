#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs the C, C++ and Turbo Pascal parsers of one grammar on the same token streams and
# requires the same reductions, values, messages, error counts and yylex calls from all
# three, in each mode (plain, -t with the trace compared as events, -2, -2 -t). The parsers
# compile with strict warnings as errors (the C++ one with g++ and, when present, clang++).
#
#   run.sh VORG SOURCE_DIR DIFFGEN WORK GRAMMAR|--random SEED|--case DIR
#
# A case folder holds, in the words of tests/cases, in/g.y, stdin (sentences in token names,
# one parse per line), stdout (what each parser prints for them) and optionally modes (one
# vorg option list per line).
# Without fpc the Pascal parser is left out.
set -euo pipefail
VORG=$1 SRC=$2 DIFFGEN=$3 WORK=$4
shift 4
rm -rf "$WORK"
mkdir -p "$WORK"
modes=("" "-t" "-2" "-2 -t")
expected=""
case $1 in
--random) "$DIFFGEN" --random "$2" "$WORK" --count 60 ;;
--case)
    "$DIFFGEN" "$2/in/g.y" "$WORK" --input "$2/stdin"
    expected=$2/stdout
    if [ -f "$2/modes" ]; then mapfile -t modes <"$2/modes"; fi
    ;;
*) "$DIFFGEN" "$1" "$WORK" --seed 7 --count 60 ;;
esac
cd "$WORK"
langs="c cpp"
command -v fpc >/dev/null && langs="c cpp pas"

CFLAGS="-std=c99 -Wall -Wextra -pedantic -Wconversion -Wsign-conversion -Werror"
CXXFLAGS="-std=c++17 -Wall -Wextra -pedantic -Wconversion -Wsign-conversion -Wzero-as-null-pointer-constant
    -Wold-style-cast -Wshadow -Werror"

# The trace as a sequence of events: the C and Pascal traces word them differently.
events() {
    sed -E -e 's/^reading ([^ ]+) \(-?[0-9]+\)$/read \1/' \
        -e 's/^read (.*)$/read \1/' \
        -e 's/^shift (error), to state .*/error shift/' \
        -e 's/^shift error in state .*/error shift/' \
        -e 's/^shift (.*), to state .*/shift \1/' \
        -e 's/^reduce by rule ([0-9]+).*/reduce \1/' \
        -e 's/^error recovery pops state ([0-9]+)/pop \1/' \
        -e 's/^pop state ([0-9]+)/pop \1/' "$1" |
        grep -Ev '^(lookahead |error in state |abort$|accept$)' || true
}

fail=0
for mode in "${modes[@]}"; do
    tag=${mode// /}
    for lang in $langs; do
        dir=$lang$tag
        mkdir "$dir"
        # shellcheck disable=SC2086
        case $lang in
        c)
            (cd "$dir" && "$VORG" -P "$SRC/etc/yyparse.c" $mode ../c.y >vorg.out &&
                gcc $CFLAGS -o parser ytab.c)
            ;;
        cpp)
            (cd "$dir" && "$VORG" -LC -P "$SRC/etc/yyparse.cpp" $mode ../c.y >vorg.out &&
                g++ $CXXFLAGS -o parser ytab.cpp &&
                if command -v clang++ >/dev/null; then clang++ $CXXFLAGS -fsyntax-only ytab.cpp; fi)
            ;;
        pas)
            (cd "$dir" && "$VORG" -LP -P "$SRC/etc/yyparse.pas" $mode ../p.y >vorg.out &&
                { fpc -Mtp -vw ytab.pas >fpc.out 2>&1 && ! grep -q 'Warning:\|Error:' fpc.out ||
                    { cat fpc.out; false; }; } && mv ytab parser)
            ;;
        esac
        trace=()
        [[ $mode == *-t* ]] && trace=(trace)
        "./$dir/parser" "${trace[@]}" <streams >"$dir/out" 2>"$dir/err"
        events "$dir/err" >"$dir/events"
    done
    for lang in $langs; do
        [ "$lang" = c ] && continue
        if ! cmp -s "c$tag/out" "$lang$tag/out"; then
            echo "mode '$mode': $lang differs from c:"
            diff "c$tag/out" "$lang$tag/out" | head -20
            fail=1
        fi
        if ! cmp -s "c$tag/events" "$lang$tag/events"; then
            echo "mode '$mode': the $lang trace differs from c:"
            diff "c$tag/events" "$lang$tag/events" | head -20
            fail=1
        fi
    done
    if [ -n "$expected" ] && ! cmp -s "$expected" "c$tag/out"; then
        echo "mode '$mode': unexpected output:"
        diff "$expected" "c$tag/out" | head -40
        fail=1
    fi
done
[ $fail = 0 ] && echo "ok: $(wc -l <streams) parses in modes ${#modes[@]} x {$langs}"
exit $fail
