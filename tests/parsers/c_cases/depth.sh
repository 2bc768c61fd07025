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
