# SPDX-License-Identifier: MIT
# -t: the parser writes a trace when yydebug is set, naming states, tokens and rules; C and
# C++ trace alike. Without -t nothing is traced even with yydebug set.
printf '1 + x\n' >in.txt
for lang in c cpp; do
    gen $lang "$SRC/examples/calc.y" -t
    build $lang calc
    CALC_TRACE=1 run calc in.txt trace-$lang.txt
    for line in 'state 0' 'read NUMBER' 'shift NUMBER' "read '+'" "shift '+'" 'read NAME' \
        "read '\\n'" 'read $end' 'reduce by rule 1 (lines)' \
        'reduce by rule 7 (expr)' 'exit 0'; do
        grep -qxF "$line" trace-$lang.txt || fail "$lang trace lacks: $line"
    done
    gen $lang "$SRC/examples/calc.y"
    build $lang calc
    CALC_TRACE=1 run calc in.txt plain-$lang.txt
    printf '1\nexit 0\n' >expected.txt
    same expected.txt plain-$lang.txt
done
same trace-c.txt trace-cpp.txt
