# SPDX-License-Identifier: MIT
# Line directives name the prototype and are removed by -l; both parsers compile.
for lang in c cpp; do
    gen $lang "$SRC/examples/calc.y"
    grep -q "^#line [0-9]* \"$SRC/etc/yyparse" ytab.c* || fail "$lang: no line directive"
    build $lang calc
    gen $lang "$SRC/examples/calc.y" -l
    ! grep -q '#line' ytab.c* || fail "$lang: -l left a line directive"
    build $lang calc
done
