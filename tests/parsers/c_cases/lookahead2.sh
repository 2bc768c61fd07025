# SPDX-License-Identifier: MIT
# -2: cells with a shift/reduce and a reduce/reduce conflict are resolved by the token after
# the lookahead; without -2 the first action always wins.
G=$SRC/tests/parsers/grammars/lookahead2.y
for lang in c cpp; do
    gen $lang "$G" -2 >gen.out
    grep -q 'LR2' ytab.c* || fail "-2 wrote no lookahead table"
    build $lang la
    check la pxy 'a' 'a x y' 'yyparse 0' 'exit 0'
    check la pxz 'b' 'b x z' 'yyparse 0' 'exit 0'
    check la pw 'b' 'b w' 'yyparse 0' 'exit 0'
    check la qxy 'q x y' 'yyparse 0' 'exit 0'
    check la qxv 'd' 'd x v' 'yyparse 0' 'exit 0'
    check la pxq 'a' 'syntax error' 'yyparse 1' 'exit 0'
    gen $lang "$G" >gen.out
    build $lang la
    check la pxz 'a' 'syntax error' 'yyparse 1' 'exit 0'
    check la qxv 'syntax error' 'yyparse 1' 'exit 0'
done
# A complete sentence followed by more input is an error, also where accepting is the
# default action of the state.
for lang in c cpp; do
    gen $lang "$G" -2 >gen.out
    build $lang la
    check la pxyq 'a' 'a x y' 'syntax error' 'yyparse 1' 'exit 0'
done
