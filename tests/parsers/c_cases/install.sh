# SPDX-License-Identifier: MIT
# cmake --install puts vorg and the three prototypes under the prefix; ROOTDIR=<prefix> then
# selects the installed prototypes.
cmake --install "$(dirname "$VORG")" --prefix "$WORK/inst" >install.out
for f in bin/vorg etc/yyparse.c etc/yyparse.cpp etc/yyparse.pas; do
    [ -e "inst/$f" ] || fail "not installed: $f"
done
ROOTDIR=$WORK/inst "$VORG" "$SRC/examples/calc.y"
grep -qE "^#line [0-9]+ \"$WORK/inst/etc/yyparse.c\"$" ytab.c || fail "installed prototype not used"
build c calc
