# SPDX-License-Identifier: MIT
# Without -P and without a prototype file at the default path, vorg uses the copy of the
# prototype built into it: the parser is the same as with -P naming the prototype of the
# source tree. A prototype at ROOTDIR's etc/ is used when it exists.
for lang in c cpp; do
    opt=$([ $lang = cpp ] && echo -LC || true)
    ext=$([ $lang = cpp ] && echo cpp || echo c)
    ROOTDIR=$WORK/none "$VORG" $opt -l "$SRC/examples/calc.y"
    tail -n +2 ytab.$ext >builtin.txt
    gen $lang "$SRC/examples/calc.y" -l
    tail -n +2 ytab.$ext >source.txt
    same source.txt builtin.txt
    mkdir -p root/etc
    printf 'from the root$@$@\n' >root/etc/yyparse.$ext
    ROOTDIR=$WORK/root "$VORG" $opt "$SRC/examples/calc.y"
    grep -qx 'from the root' ytab.$ext || fail "$lang: ROOTDIR prototype not used"
done
# The Turbo Pascal prototype is built in as well.
ROOTDIR=$WORK/none "$VORG" -LP -l "$SRC/examples/calc.y"
tail -n +2 ytab.pas >builtin.txt
"$VORG" -LP -l -P "$SRC/etc/yyparse.pas" "$SRC/examples/calc.y"
tail -n +2 ytab.pas >source.txt
same source.txt builtin.txt
