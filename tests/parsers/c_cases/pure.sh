# SPDX-License-Identifier: MIT
# Pure parsers: the calculator with two %parse-params and a %lex-param in C and C++ (values,
# recovery with yyerrok, YYERROR from an action, an error at the end); the calculator with
# the prefixes aa and bb twice in one program; an impure parser with parameters; a pure
# parser with the two-token lookahead, whose read-ahead goes through the lex parameter.
G=$SRC/tests/parsers/pure
cat >expected.txt <<'END'
calc: 7 8 8 | errors at 16 35 | status 0
calc: 14 | errors at | status 0
calc: | errors at 5 | status 1
exit 0
END
gen c "$G/pure_calc.y" -d
grep -q 'yylval;' ytab.h && fail "a pure parser's header declares yylval"
grep -q '^int yyparse(Calc \*calc, const char \*\*cursor);$' ytab.h || fail "yyparse undeclared"
gcc $CFLAGS -I. -o calc -DHEADER='"ytab.h"' ytab.c "$G/pure_calc_main.c"
: >empty.txt
run calc empty.txt out-c.txt
same expected.txt out-c.txt
grep -E '^(static )?(int|YYSTYPE) yy(char|lval|val|nerrs|errflag)\b' ytab.c &&
    fail "a pure parser keeps global state"
gen cpp "$G/pure_calc.y"
cp "$G/pure_calc_main.c" main.cpp
g++ $CXXFLAGS -I. -o calc -DHEADER='"ytab.hpp"' ytab.cpp main.cpp
run calc empty.txt out-cpp.txt
same expected.txt out-cpp.txt

# Read from a pipe, with %pure-parser after the code blocks: the same pure parser.
grep -v 'api.pure' "$G/pure_calc.y" | sed '/^%token <n> NUM/i %pure-parser' >piped.y
"$VORG" -P "$SRC/etc/yyparse.c" -d - <piped.y
gcc $CFLAGS -I. -o calc -DHEADER='"ytab.h"' ytab.c "$G/pure_calc_main.c"
run calc empty.txt out-pipe-c.txt
same expected.txt out-pipe-c.txt
"$VORG" -LC -P "$SRC/etc/yyparse.cpp" - <piped.y
g++ $CXXFLAGS -I. -o calc -DHEADER='"ytab.hpp"' ytab.cpp main.cpp
run calc empty.txt out-pipe-cpp.txt
same expected.txt out-pipe-cpp.txt

# Two prefixes: the user's functions and the parser's macros carry them too.
sed -e 's/yy/aa/g' -e 's/YY/AA/g' "$G/pure_calc.y" >aa.y
sed -e 's/yy/bb/g' -e 's/YY/BB/g' -e 's/NUM/BB_NUM/g' "$G/pure_calc.y" >bb.y
cat >expected-two.txt <<'END'
calc: 7 8 8 | errors at 16 35 | status 0
calc: 14 | errors at | status 0
calc: | errors at 5 | status 1
other: 7 6 | errors at 9 | status 0
exit 0
END
gen c aa.y -p aa -D aa.h -o aa.c
gen c bb.y -p bb -D bb.h -o bb.c
gcc $CFLAGS -I. -o two -DTWO -DHEADER='"aa.h"' -DHEADER_TWO='"bb.h"' aa.c bb.c \
    "$G/pure_calc_main.c"
run two empty.txt out-two-c.txt
same expected-two.txt out-two-c.txt
gen cpp aa.y -p aa -D aa.hpp -o aa.cpp
gen cpp bb.y -p bb -D bb.hpp -o bb.cpp
sed -i 's/"ytab.hpp"/"aa.hpp"/' aa.cpp
sed -i 's/"ytab.hpp"/"bb.hpp"/' bb.cpp
g++ $CXXFLAGS -I. -o two -DTWO -DHEADER='"aa.hpp"' -DHEADER_TWO='"bb.hpp"' aa.cpp bb.cpp main.cpp
run two empty.txt out-two-cpp.txt
same expected-two.txt out-two-cpp.txt

# Impure with parameters: the global state stays, yylex and yyerror take the parameters.
cat >params.y <<'EOF2'
%parse-param {int *total}
%lex-param {const char *text}
%parse-param {const char *text}
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(const char *text);
void yyerror(int *total, const char *text, const char *message);
%}
%token NUM
%%
s : | s NUM { *total += $2; } ;
%%
static int at;
int yylex(const char *text) {
    if (!text[at]) return 0;
    yylval = text[at++] - '0';
    return NUM;
}
void yyerror(int *total, const char *text, const char *message) {
    printf("%s at %d of %s (total %d)\n", message, at, text, *total);
}
int main(void) {
    int total = 0, status = yyparse(&total, "1234");
    printf("total %d, status %d, lookahead %d\n", total, status, yychar);
    return 0;
}
EOF2
printf '%s\n' 'total 10, status 0, lookahead 0' 'exit 0' >expected-params.txt
# %define api.pure false, written after the code block, asks for the same impure parser.
sed '/^%token NUM/i %define api.pure false' params.y >impure.y
for lang in c cpp; do
    for grammar in params impure; do
        gen $lang $grammar.y
        build $lang params
        run params empty.txt out-params.txt
        same expected-params.txt out-params.txt
    done
done

# The two-token lookahead in a pure parser reads its second token with the lex parameter.
cat >la.y <<'EOF2'
%code requires {
#include <stdio.h>
}
%define api.pure
%parse-param {FILE *in}
%lex-param {FILE *in}
%code {
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(YYSTYPE *lvalp, FILE *in);
void yyerror(FILE *in, const char *message);
}
%%
s   :   a 'x' 'y'       { printf("a x y\n"); }
    |   b 'x' 'z'       { printf("b x z\n"); }
    ;
a   :   'p'             { printf("a\n"); }
    ;
b   :   'p'             { printf("b\n"); }
    ;
%%
int yylex(YYSTYPE *lvalp, FILE *in) {
    int c = getc(in);
    *lvalp = c;
    return c == EOF || c == '\n' ? 0 : c;
}
void yyerror(FILE *in, const char *message) { (void)in; printf("%s\n", message); }
int main(void) {
    printf("yyparse %d\n", yyparse(stdin));
    return 0;
}
EOF2
printf '%s\n' pxz >in.txt
printf '%s\n' 'b' 'b x z' 'yyparse 0' 'exit 0' >expected-la.txt
for lang in c cpp; do
    gen $lang la.y -2 >gen.out
    grep -q LR2 ytab.c* || fail "-2 wrote no lookahead table"
    build $lang la
    run la in.txt out-la.txt
    same expected-la.txt out-la.txt
done
