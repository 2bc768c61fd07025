# SPDX-License-Identifier: MIT
# The later directives of the widely used generators, in C and C++: %header, %require, %nterm,
# %param, %initial-action (its $$ and @$ are the first token's value and location), %printer
# (the trace shows a shifted token's value), %token-table (yytname, YYNTOKENS, YYTRANSLATE)
# and api.token.prefix (the token kinds carry the prefix; the grammar does not).
cat >later.y <<'EOF2'
%require "3.2"
%header
%define api.pure full
%define api.token.prefix {TOK_}
%locations
%token-table
%param {int *count}
%code requires {
#include <stdio.h>
}
%code {
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, int *count);
void yyerror(YYLTYPE *llocp, int *count, const char *message);
}
%union { int n; }
%token <n> NUM "number"
%token PLUS "+"
%nterm <n> sum
%printer { fprintf(yyo, "%d", $$); } <n>
%initial-action { $$.n = 100; @$.first_line = 7; }
%%
top : sum { printf("sum %d\n", $1); } ;
sum : NUM { $$ = $1 + *count; }
    | sum "+" NUM { $$ = $1 + $3; }
    ;
%%
static const int input[] = {TOK_NUM, TOK_PLUS, TOK_NUM, 0};
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, int *count) {
    static int at;
    if (at == 0) printf("first value %d at line %d\n", lvalp->n, llocp->first_line);
    lvalp->n = 10 * ++*count;
    return input[at++];
}
void yyerror(YYLTYPE *llocp, int *count, const char *message) {
    (void)llocp;
    (void)count;
    printf("%s\n", message);
}
int main(void) {
    int count = 0, status;
    yydebug = 1;
    status = yyparse(&count);
    printf("%s %s %s, %d tokens, status %d\n", yytname[YYTRANSLATE(TOK_NUM)],
           yytname[YYTRANSLATE(TOK_PLUS)], yytname[YYTRANSLATE(999)], YYNTOKENS, status);
    return 0;
}
EOF2
cat >expected.txt <<'END'
first value 100 at line 7
sum 41
"number" "+" $undefined, 5 tokens, status 0
END
printf '%s\n' 'shift "number" (10)' 'shift "+" ()' 'shift "number" (30)' >expected-trace.txt
for lang in c cpp; do
    gen $lang later.y -t -D later.h
    if [ $lang = c ]; then
        gcc $CFLAGS -o later ytab.c
    else
        g++ $CXXFLAGS -include later.h -o later ytab.cpp
    fi
    ./later >out.txt 2>trace.txt || fail "later ($lang) failed"
    same expected.txt out.txt
    grep '^shift' trace.txt >shifts.txt
    same expected-trace.txt shifts.txt
done
