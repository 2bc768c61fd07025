#!/bin/bash
# SPDX-License-Identifier: MIT
# vorg-yacc, the POSIX yacc command line: a classic makefile project built with
# make YACC=vorg-yacc against the installed vorg, the output names and options it passes to
# vorg, and its errors. Usage: make.sh SOURCE_DIR WORK_DIR
SRC=$1
WORK=$2
rm -rf "$WORK"
mkdir -p "$WORK"
. "$SRC/tests/integration/common.sh"
cd "$WORK"
YACC=$PREFIX/bin/vorg-yacc

mkdir project
cp "$SRC/examples/calc.y" project/calc.y
cp "$SRC/examples/calc.y" project/second.y
(cd project && PATH=$PREFIX/bin:$PATH make -f "$SRC/tests/integration/make/Makefile" \
    YACC=vorg-yacc >make.out 2>&1) || { cat project/make.out; fail "make failed"; }
for program in calc second; do
    run ./project/$program "$SRC/examples/calc.in" $program.out
    same "$SRC/examples/calc.expected" $program.out
done

# Options and the files they give: "options | files written | a line the parser holds".
printf '%%token A\n%%%%\ns : A ;\n' >g.y
while IFS='|' read -r options files line; do
    rm -f ./*.tab.* ./*.output
    # shellcheck disable=SC2086
    "$YACC" $options g.y || fail "vorg-yacc $options failed"
    [ "$(ls ./*.tab.* ./*.output 2>/dev/null | sed 's|^\./||' | sort | tr '\n' ' ')" = "$files" ] ||
        fail "vorg-yacc $options: wrote $(ls ./*.tab.* ./*.output 2>/dev/null | tr '\n' ' ')"
    parser=$(ls ./*.tab.c)
    grep -q -- "$line" "$parser" || fail "vorg-yacc $options: no '$line' in $parser"
done <<'END'
|y.tab.c |^/\* vorg -y -e -o y.tab.c g.y \*/$
-d|y.tab.c y.tab.h |^/\* vorg -y -e -o y.tab.c -D y.tab.h g.y \*/$
-v|y.output y.tab.c |^#line
-dv -b gram|gram.output gram.tab.c gram.tab.h |^/\* vorg -y -e -o gram.tab.c -D gram.tab.h -V gram.output g.y
-bgram -d|gram.tab.c gram.tab.h |^#line
-ltb x.y|x.y.tab.c |^/\* vorg -y -e -l -t -o x.y.tab.c g.y
-p calc_|y.tab.c |calc_parse
-- |y.tab.c |^/\* vorg -y -e -o y.tab.c g.y
END
# The long options that build tools pass, and -y, -W, -o.
while IFS='|' read -r options files line; do
    rm -f ./*.tab.* ./*.output ./out.*
    # shellcheck disable=SC2086
    "$YACC" $options g.y || fail "vorg-yacc $options failed"
    [ "$(ls ./*.tab.* ./*.output ./out.* 2>/dev/null | sed 's|^\./||' | sort -u | tr '\n' ' ')" = "$files" ] ||
        fail "vorg-yacc $options: wrote $(ls ./*.tab.* ./*.output ./out.* 2>/dev/null | tr '\n' ' ')"
    grep -q -- "$line" "${files%% *}" || fail "vorg-yacc $options: no '$line' in ${files%% *}"
done <<'END'
-y --defines|y.tab.c y.tab.h |^/\* vorg -y -e -o y.tab.c -D y.tab.h g.y \*/$
--header=out.hh --yacc|out.hh y.tab.c |^#define A
--output=out.c --defines --verbose|out.c out.h out.output |^/\* vorg -y -e -o out.c -D out.h -V out.output g.y
-o out.c -d|out.c out.h |^/\* vorg -y -e -o out.c -D out.h g.y
--debug --no-lines --file-prefix=gram --name-prefix=zz|gram.tab.c |^/\* vorg -y -e -l -t -N zz -o gram.tab.c g.y
-Wall --warnings=error -Wno-yacc|y.tab.c |^/\* vorg -y -e -o y.tab.c g.y
-Wnone|y.tab.c |^/\* vorg -y -e -q -o y.tab.c g.y
--warnings=none --file-prefix gram|gram.tab.c |^/\* vorg -y -e -q -o gram.tab.c g.y
END
# The conflict report and counts go to standard error: standard output, a pipe too, gets only
# the file named /dev/stdout, and otherwise nothing.
printf '%%token IF THEN ELSE X\n%%%%\ns : IF X THEN s | IF X THEN s ELSE s | X ;\n' >conflict.y
"$YACC" -d -o file.c conflict.y >stdout.txt 2>report.txt
[ ! -s stdout.txt ] || fail "the conflict report went to standard output"
grep -q '^1 shift/reduce conflicts$' report.txt || fail "no conflict count on standard error"
"$YACC" -o /dev/stdout conflict.y 2>stderr.txt | cat >piped.c
same report.txt stderr.txt
# vorg writes standard output as /dev/fd/3, and its command line on the first line names it.
tail -n +2 file.c | sed 's|"file.c"|"/dev/fd/3"|' >expected.txt
tail -n +2 piped.c >actual.txt
same expected.txt actual.txt
"$YACC" -o file.c --defines=/dev/stdout conflict.y 2>stderr.txt | cat >piped.h
same report.txt stderr.txt
sed -e 's|"file.h"|"/dev/fd/3"|' -e 's|YY_YY_FILE_H_INCLUDED|YY_YY_3_INCLUDED|' file.h >expected.txt
same expected.txt piped.h
"$YACC" --version | grep -q '^vorg-yacc (vorg) [0-9]' || fail "--version"
"$YACC" --help | grep -q -- '--output=FILE' || fail "--help"
status=0
"$YACC" --bogus g.y 2>err.txt || status=$?
[ $status = 1 ] && grep -q '^vorg-yacc: unknown option --bogus' err.txt || fail "--bogus: status $status"

# As automake's ylwrap runs it: in a scratch folder, on the grammar outside it.
rm -rf scratch && mkdir scratch
(cd scratch && "$YACC" -d ../g.y) && [ -f scratch/y.tab.c ] && [ -f scratch/y.tab.h ] ||
    fail "no y.tab.c and y.tab.h in the scratch folder"

"$YACC" -l g.y
! grep -q '^#line' y.tab.c || fail "-l left #line directives"
"$YACC" -t g.y
grep -q '^#define YYDEBUG' y.tab.c || fail "-t does not define YYDEBUG"

# vorg is the one beside vorg-yacc, even through a link from elsewhere or with no vorg in PATH;
# without one beside it, vorg-yacc takes vorg from PATH.
mkdir -p links alone
ln -sf "$YACC" links/yacc
rm -f y.tab.c
PATH=/usr/bin:/bin links/yacc g.y && [ -f y.tab.c ] || fail "the vorg beside the link target is not run"
cp "$YACC" alone/vorg-yacc
rm -f y.tab.c
PATH=$PREFIX/bin:/usr/bin:/bin alone/vorg-yacc g.y && [ -f y.tab.c ] || fail "vorg not taken from PATH"
status=0
PATH=/nonexistent alone/vorg-yacc g.y 2>err.txt || status=$?
[ $status = 1 ] && grep -q "^vorg-yacc: cannot run vorg: " err.txt || fail "no vorg: status $status"

# Usage errors (status 1, the message and the usage line) and vorg's own status.
usage="Usage: vorg-yacc [-dltvy] [-b file_prefix] [-p sym_prefix] [-D name[=value]] grammar"
while IFS='|' read -r options message; do
    status=0
    # shellcheck disable=SC2086
    "$YACC" $options >out.txt 2>err.txt || status=$?
    printf '%s\n%s\n' "vorg-yacc: $message" "$usage" >expected.txt
    [ $status = 1 ] || fail "vorg-yacc $options: status $status"
    same expected.txt err.txt
    [ ! -s out.txt ] || fail "vorg-yacc $options wrote to standard output"
done <<'END'
|no grammar file
-d|no grammar file
-x g.y|unknown option -x
-dq g.y|unknown option -q
-b|option -b needs a value
-d -p|option -p needs a value
g.y -d|one grammar file, after the options
a.y b.y|one grammar file, after the options
END
printf '%%%%\ns : ;;\n' >bad.y
status=0
"$YACC" bad.y 2>err.txt || status=$?
[ $status = 1 ] && [ -s err.txt ] || fail "a bad grammar: status $status"
echo ok
