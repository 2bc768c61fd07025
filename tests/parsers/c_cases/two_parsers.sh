# SPDX-License-Identifier: MIT
# Two parsers of the compatible interface in one program (tests/parsers/dropin/two): each
# grammar's prologue includes its own header and names its prefix after that (%name-prefix),
# one parser is pure with locations and a scanner that flex writes with bison-bridge and
# bison-locations over union YYSTYPE, the other has the classic interface. Skipped where flex
# is not installed.
if ! command -v flex >/dev/null; then
    echo "flex is not installed: skipped"
    return 0
fi
cp "$SRC"/tests/parsers/dropin/two/* .
"$YACC" -d -b sums sums.y
"$YACC" -d -b words words.y
flex --header-file=lex.sums.h -o lex.sums.c sums.l
gcc $CFLAGS -c sums.tab.c words.tab.c main.c
# The scanner is flex's code, not vorg's: it is compiled without the strict warnings.
gcc -std=c99 -D_POSIX_C_SOURCE=200809L -c lex.sums.c
gcc -o two sums.tab.o words.tab.o lex.sums.o main.o
printf '%s\n' 'sum 42 at 1.1-2.6' '3 words, the last three' 'status 0 0' 'exit 0' >expected.txt
: >empty.txt
run two empty.txt out.txt
same expected.txt out.txt
