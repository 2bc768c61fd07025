#!/bin/bash
# SPDX-License-Identifier: MIT
# The parsers' lookup finds the same action and goto as a plain scan of the packed tables, for
# every state and token and every rule and state (check.c), in C and C++ parsers of: a wide
# grammar (long rows of shift keys, gotos from many states), the same with 32-bit tables, with
# token values far apart and with -2 lookahead cells, the test grammars (-2 and prefixes among
# them), the pure parsers with and without locations, the examples and the benchmark's
# grammars; and of two prefixes in one program.   run.sh VORG SOURCE_DIR WORK
set -euo pipefail
VORG=$(realpath "$1") SRC=$(realpath "$2") WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK"

# wide HEADER N [EXTRA-TOKEN]: N operand tokens and 20 operators, so that a state where an
# expression starts shifts N tokens and the expression's gotos come from 25 states.
wide() {
    local n=$2
    printf '%%{\n#ifdef __cplusplus\n#include "%s"\n#endif\n#include <stdio.h>\n%%}\n' "$1"
    printf '%%token ID'
    for ((i = 1; i <= n; i++)); do printf ' T%d' $i; done
    printf '\n'
    [ -n "${3:-}" ] && printf '%%token %s\n' "$3"
    for ((i = 1; i <= 20; i++)); do printf '%%left OP%d\n' $i; done
    printf '%%%%\nprog : | prog stmt ;\nstmt : e %s | ID %s e %s | %s prog %s ;\n' "';'" "'='" "';'" "'{'" "'}'"
    # With CONFLICT set, a reduce/reduce conflict that -2 leaves to the token after the next.
    [ -n "${CONFLICT:-}" ] && printf 'stmt : %s x %s | %s y %s ;\nx : ID ;\ny : ID ;\n' "'!'" "';'" "'!'" "';'"
    printf 'e : %s e %s | ID' "'('" "')'"
    for ((i = 1; i <= 20; i++)); do printf ' | e OP%d e' $i; done
    for ((i = 1; i <= n; i++)); do printf ' | T%d' $i; done
    [ -n "${3:-}" ] && printf ' | %s' "${3%% *}"
    printf ' ;\n%%%%\n'
}

# check LANG NAME GRAMMAR [VORG-OPTION...]: the parser NAME.c or NAME.cpp with the check
# appended (its prefix read from the parser), compiled with strict warnings and run; the
# grammar's own code may call what the program does not hold (the check never parses), and its
# main gives way to the check's.
check() {
    local lang=$1 name=$2 grammar=$3
    shift 3
    local ext=c hdr=h cc=(gcc -std=c99) flags=() proto=$SRC/etc/yyparse.c
    if [ "$lang" = cpp ]; then
        ext=cpp hdr=hpp cc=(g++ -std=c++17) flags=(-LC) proto=$SRC/etc/yyparse.cpp
    fi
    "$VORG" "${flags[@]}" -t -P "$proto" "$@" -o "$name.$ext" -D "$name.$hdr" "$grammar" >"$name.vorg"
    local prefix
    prefix=$(sed -n 's/^int \([a-z_]*\)parse(.*/\1/p' "$name.$ext" | head -1)
    sed "s/yy/$prefix/g; s/YY/${prefix^^}/g" "$SRC/tests/parsers/lookup/check.c" >>"$name.$ext"
    printf '#undef main\nint %scheck(void);\nint main(void) { return %scheck() != 0; }\n' \
        "$prefix" "$prefix" >"main_$name.$ext"
    for h in ytab first second; do # the names the grammars' code blocks include
        [ "$h" = "$name" ] || cp "$name.$hdr" "$h.$hdr"
    done
    "${cc[@]}" -Wall -Wextra -pedantic -Wconversion -Wsign-conversion -Werror -Dmain=example_main -I"$SRC/tests/parsers/pure" -o "$name" \
        -include "$name.$ext" "main_$name.$ext" -no-pie -Wl,--unresolved-symbols=ignore-all
    ./"$name" >"$name.out" || { cat "$name.out"; exit 1; }
    grep -q ' 0 differences' "$name.out" || { cat "$name.out"; exit 1; }
    cat "$name.out"
}

G=$SRC/tests/parsers/grammars
for lang in c cpp; do
    hdr=h
    [ $lang = cpp ] && hdr=hpp
    echo "$lang:"
    wide "wide.$hdr" 300 >wide.y
    wide "big.$hdr" 300 'BIG 40000' >big.y
    CONFLICT=1 wide "wlr2.$hdr" 300 >wlr2.y
    check $lang wide wide.y
    check $lang big big.y
    grep -q 'short yyact' big.$lang* && { echo "big.y did not give 32-bit tables"; exit 1; }
    # Token values beyond the key table: found by halving, the parser file small.
    wide "far.$hdr" 300 'FAR 88888888 NEAR 9999 PAST 65536' >far.y
    check $lang far far.y
    grep -q 'define YYNFAR 2' far.$lang || { echo "far.y: not two values beyond the key table"; exit 1; }
    [ "$(wc -c <far.$lang)" -lt 200000 ] || { echo "far.y: the parser file grew with the values"; exit 1; }
    check $lang wlr2 wlr2.y -2
    grep -q 'LR2' wlr2.$lang* || { echo "-2 wrote no lookahead table"; exit 1; }
    for g in control deep lookahead2; do check $lang $g "$G/$g.y" -2; done
    check $lang first "$G/first.y" -p aa
    check $lang second "$G/second.y" -p bb
    [ $lang = cpp ] && check cpp value_class "$G/value_class.y"
    check $lang pure_calc "$SRC/tests/parsers/pure/pure_calc.y"
    check $lang loc_calc "$SRC/tests/parsers/pure/loc_calc.y"
    for g in "$SRC"/examples/*.y "$SRC"/bench/grammars/*.y; do
        check $lang "$(basename "$g" .y)" "$g"
    done
    check $lang c99_lr2 "$SRC/bench/grammars/c99.y" -2
done

# Two prefixes in one program, in C and C++.
for lang in c cpp; do
    cc=(gcc -std=c99) ext=c hdr=h flags=() proto=$SRC/etc/yyparse.c
    [ $lang = cpp ] && cc=(g++ -std=c++17) ext=cpp hdr=hpp flags=(-LC) proto=$SRC/etc/yyparse.cpp
    wide aa.$hdr 300 >aa.y
    wide bb.$hdr 40 >bb.y
    for p in aa bb; do
        "$VORG" "${flags[@]}" -t -P "$proto" -p $p -o $p.$ext -D $p.$hdr $p.y >/dev/null
        sed "s/yy/$p/g; s/YY/${p^^}/g" "$SRC/tests/parsers/lookup/check.c" >>$p.$ext
    done
    {
        for p in aa bb; do
            printf 'int %slex(void) { return 0; }\nvoid %serror(const char *m) { (void)m; }\n' $p $p
            printf 'int %scheck(void);\n' $p
        done
        printf 'int main(void) { return (aacheck() | bbcheck()) != 0; }\n'
    } >main_two.$ext
    "${cc[@]}" -Wall -Wextra -pedantic -Wconversion -Wsign-conversion -Werror -o two aa.$ext bb.$ext main_two.$ext
    ./two >two.out || { cat two.out; exit 1; }
    [ "$(grep -c ' 0 differences' two.out)" = 2 ] || { cat two.out; exit 1; }
    echo "$lang two prefixes:" && cat two.out
done
