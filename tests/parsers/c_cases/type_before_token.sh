# SPDX-License-Identifier: MIT
# %type before %token in the compatible interface (a reduced case from a real program): NUM,
# named by %type first, is a token of type <i>; the parser compiles in C and C++ and passes the
# token's value on. The reduced case itself (no scanner, no main) only needs to compile.
cat >reduced.y <<'G'
%union { int i; }
%type <i> NUM s
%token NUM
%%
s: NUM { $$ = $1; } ;
G
gen c reduced.y -y
gcc $CFLAGS -c ytab.c
cat >typed.y <<'G'
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(void);
void yyerror(const char *m);
%}
%union { int i; }
%type <i> NUM s
%token NUM
%type <i> PLUS
%left PLUS
%%
s : e { printf("s=%d\n", $<i>1); } ;
e : NUM { $<i>$ = $1; } | e PLUS e { $<i>$ = $<i>1 + $<i>3 + $2; } ;
%%
int yylex(void) {
    static int k;
    switch (k++) {
    case 0: yylval.i = 40; return NUM;
    case 1: yylval.i = 1; return PLUS;
    case 2: yylval.i = 1; return NUM;
    }
    return 0;
}
void yyerror(const char *m) { puts(m); }
int main(void) { return yyparse(); }
G
printf '%s\n' s=42 'exit 0' >expected.txt
: >empty.txt
for lang in c cpp; do
    gen $lang typed.y -y
    build $lang typed
    run typed empty.txt run.txt
    same expected.txt run.txt
done
