# SPDX-License-Identifier: MIT
# %expect: with the count the grammar names, the parser is written silently and works; with
# another count vorg fails naming both numbers and writes no parser.
cat >ifelse.y <<'EOF'
%expect 1
%token IF ELSE X
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
%}
%%
s : IF s { printf("if\n"); } | IF s ELSE s { printf("if-else\n"); } | X ;
%%
static const char *input = "iixex";
int yylex(void) {
    switch (*input ? *input++ : 0) {
    case 'i': return IF;
    case 'e': return ELSE;
    case 'x': return X;
    }
    return 0;
}
void yyerror(const char *m) { printf("error: %s\n", m); }
int main(void) { return yyparse(); }
EOF
printf '%s\n' if-else if 'exit 0' >expected.txt
: >empty.txt
for lang in c cpp; do
    gen $lang ifelse.y >out.txt 2>&1
    [ ! -s out.txt ] || fail "$lang: the expected conflict was reported: $(cat out.txt)"
    build $lang ifelse
    run ifelse empty.txt run.txt
    same expected.txt run.txt
    rm -f ytab.c ytab.cpp ytab.hpp
    sed 's/%expect 1/%expect 0/' ifelse.y >zero.y
    status=0
    gen $lang zero.y >out.txt 2>err.txt || status=$?
    [ $status = 1 ] || fail "$lang: a wrong %expect gave status $status"
    grep -qx '1 shift/reduce conflicts, but 0 expected' err.txt || fail "$lang: $(cat err.txt)"
    [ ! -e ytab.c ] && [ ! -e ytab.cpp ] || fail "$lang: a parser was written"
done
