#!/bin/bash
# The fast lookup of the generated parsers finds the same action and goto as a plain scan of
# the tables, for every state and token and every rule and state (check.c), with the gotos in
# the comb and (YYGOCOMB 0) in their runs: C and C++
# parsers of a wide grammar (long runs of shift and goto keys), of the same grammar with
# 32-bit tables and with -2 lookahead cells, of a -2 test grammar and of two examples, and
# two prefixes in one program.   run.sh VORG SOURCE_DIR WORK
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
# included, its prefix taken from -p if given.
check() {
    local lang=$1 name=$2 grammar=$3 prefix=yy
    shift 3
    [ "${1:-}" = -p ] && prefix=$2
    local ext=c flags=() proto=$SRC/etc/yyparse.c
    if [ "$lang" = cpp ]; then ext=cpp flags=(-LC) proto=$SRC/etc/yyparse.cpp; fi
    "$VORG" "${flags[@]}" -t -P "$proto" "$@" -o "$name.$ext" -D "$name.h$([ $ext = cpp ] && echo pp)" \
        "$grammar" >"$name.vorg"
    sed "s/yy/$prefix/g; s/YY/${prefix^^}/g" "$SRC/tests/parsers/lookup/check.c" >>"$name.$ext"
}

main_c() { # FILE [--own] PREFIX... : yylex, yyerror (unless --own) and main
    local file=$1 own=""
    shift
    [ "$1" = --own ] && { own=1; shift; }
    printf '#undef main\n' >"$file"
    for p in "$@"; do
        [ -z "$own" ] && printf 'int %slex(void) { return 0; }\nvoid %serror(const char *m) { (void)m; }\n' $p $p
    done >>"$file"
    for p in "$@"; do printf 'int %scheck(void);\n' $p; done >>"$file"
    printf 'int main(void) {\n    int bad = 0;\n' >>"$file"
    for p in "$@"; do printf '    bad += %scheck();\n' $p; done >>"$file"
    printf '    return bad != 0;\n}\n' >>"$file"
}

mapped() { # OUTPUT: some long shift and goto runs were searched, with no difference
    grep -q ' 0 differences' "$1" && ! grep -q ': 0 states with\|and 0 rules with' "$1" ||
        { cat "$1"; echo "no long runs, or differences"; exit 1; }
}

combed() { # OUTPUT: the gotos came from the comb, with no difference
    grep -q 'gotos in the comb, .* 0 differences' "$1" || { cat "$1"; echo "no comb, or differences"; exit 1; }
}

for lang in c cpp; do
    cc=(gcc -std=c99) ext=c hdr=h
    [ $lang = cpp ] && cc=(g++ -std=c++17) ext=cpp hdr=hpp
    wide "wide.$hdr" 300 >wide.y
    wide "big.$hdr" 300 'BIG 40000' >big.y
    check $lang wide wide.y
    check $lang big big.y
    grep -q 'short yyact' big.$ext && { echo "big.y did not give 32-bit tables"; exit 1; }
    CONFLICT=1 wide "wlr2.$hdr" 300 >wlr2.y
    check $lang wlr2 wlr2.y -2
    check $lang lr2 "$SRC/tests/parsers/grammars/lookahead2.y" -2
    grep -q 'LR2' lr2.$ext && grep -q 'LR2' wlr2.$ext || { echo "-2 wrote no lookahead table"; exit 1; }
    check $lang calc "$SRC/examples/calc.y"
    check $lang minic "$SRC/examples/minic.y"
    for name in wide big wlr2 lr2 calc minic; do
        # The test and example grammars bring their own scanner and main program, which gives way.
        if [ $name = lr2 ] || [ $name = calc ] || [ $name = minic ]; then main_c main_$name.$ext --own yy; else main_c main_$name.$ext yy; fi
        [ $ext = cpp ] && cp $name.hpp ytab.hpp # the name their code blocks include
        "${cc[@]}" -Wall -Wextra -Werror -Dmain=example_main -o $name -include $name.$ext main_$name.$ext
        ./$name >$name.out || { cat $name.out; exit 1; }
        combed $name.out
        "${cc[@]}" -Wall -Wextra -Werror -DYYGOCOMB=0 -Dmain=example_main -o ${name}_runs -include $name.$ext main_$name.$ext
        ./${name}_runs >${name}_runs.out || { cat ${name}_runs.out; exit 1; }
    done
    mapped wide_runs.out
    mapped big_runs.out
    mapped wlr2_runs.out
    # Dense runs get bit maps (the wide grammar's); the 32-bit grammar's token 40000 spreads its
    # runs, which are halved.
    grep -q '(0 with a map)' wide_runs.out && { cat wide_runs.out; echo "no bit maps"; exit 1; }
    # Two prefixes in one program.
    wide aa.$hdr 300 >aa.y
    wide bb.$hdr 40 >bb.y
    check $lang aa aa.y -p aa
    check $lang bb bb.y -p bb
    main_c main_two.$ext aa bb
    "${cc[@]}" -Wall -Wextra -Werror -o two aa.$ext bb.$ext main_two.$ext
    ./two >two.out || { cat two.out; exit 1; }
    combed two.out
    "${cc[@]}" -Wall -Wextra -Werror -DAAGOCOMB=0 -DBBGOCOMB=0 -o two_runs aa.$ext bb.$ext main_two.$ext
    ./two_runs >two_runs.out || { cat two_runs.out; exit 1; }
    mapped two_runs.out
    echo "$lang:"
    cat wide.out big.out wlr2.out lr2.out calc.out minic.out two.out
done
