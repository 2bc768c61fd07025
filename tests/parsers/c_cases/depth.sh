# SPDX-License-Identifier: MIT
# The stacks grow from YYINITDEPTH up to YYMAXDEPTH (settable when compiling); beyond it the
# parse ends with "parser stack overflow".
as() { head -c "$1" /dev/zero | tr '\0' a >"$2"; echo >>"$2"; }
as 30 a30.txt
as 100 a100.txt
as 5000 a5000.txt
as 20000 a20000.txt
for lang in c cpp; do
    gen $lang "$SRC/tests/parsers/grammars/deep.y"
    build $lang deep -DYYMAXDEPTH=50
    run deep a30.txt out.txt
    printf '30\nyyparse 0\nexit 0\n' >expected.txt
    same expected.txt out.txt
    run deep a100.txt out.txt
    printf 'parser stack overflow\nyyparse 1\nexit 0\n' >expected.txt
    same expected.txt out.txt
    build $lang deep
    run deep a5000.txt out.txt
    printf '5000\nyyparse 0\nexit 0\n' >expected.txt
    same expected.txt out.txt
    run deep a20000.txt out.txt
    printf 'parser stack overflow\nyyparse 1\nexit 0\n' >expected.txt
    same expected.txt out.txt
done

# The limit to the entry: the stacks hold YYMAXDEPTH entries (n tokens take n + 2 entries:
# state 0, the tokens, the empty list); the compatible interface's hold YYMAXDEPTH - 1, as
# those generators count them, and overflow with "memory exhausted" (status 2). The first
# YYINITDEPTH entries live in yyparse's frame whatever YYINITDEPTH is.
as 8 a8.txt
as 9 a9.txt
as 10 a10.txt
for lang in c cpp; do
    gen $lang "$SRC/tests/parsers/grammars/deep.y"
    build $lang deep -DYYMAXDEPTH=11 -DYYINITDEPTH=2
    run deep a9.txt out.txt
    printf '9\nyyparse 0\nexit 0\n' >expected.txt
    same expected.txt out.txt
    run deep a10.txt out.txt
    printf 'parser stack overflow\nyyparse 1\nexit 0\n' >expected.txt
    same expected.txt out.txt
    gen $lang "$SRC/tests/parsers/grammars/deep.y" -y
    build $lang deep -DYYMAXDEPTH=11 -DYYINITDEPTH=2
    run deep a8.txt out.txt
    printf '8\nyyparse 0\nexit 0\n' >expected.txt
    same expected.txt out.txt
    run deep a9.txt out.txt
    printf 'memory exhausted\nyyparse 2\nexit 0\n' >expected.txt
    same expected.txt out.txt
done
