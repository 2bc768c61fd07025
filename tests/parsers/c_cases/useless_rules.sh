# SPDX-License-Identifier: MIT
# Useless rules in the compatible interface: vorg warns, leaves them out of the automaton and
# keeps their actions as cases the parser never takes, so the parser compiles strictly and
# parses as if the grammar had not had them.
cat >useless.y <<'G'
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(void);
void yyerror(const char *m);
%}
%token DIGIT
%%
lines : %empty
      | lines sum '\n'  { printf("%d\n", $2); }
      | lines loop '\n' { puts("loop"); }
      ;
sum   : DIGIT
      | sum '+' DIGIT   { $$ = $1 + $3; }
      ;
loop  : loop '*'        { puts("never"); }
      ;
unused : DIGIT { puts("unused"); } '-' { puts("unused"); }
%%
static const char *input = "1+2\n3\n";
int yylex(void) {
    int c = *input ? *input++ : 0;
    if (c >= '0' && c <= '9') {
        yylval = c - '0';
        return DIGIT;
    }
    return c;
}
void yyerror(const char *m) { puts(m); }
int main(void) { return yyparse(); }
G
printf '%s\n' 3 3 'exit 0' >expected.txt
: >empty.txt
for lang in c cpp; do
    gen $lang useless.y -y 2>err.txt
    grep -qx 'useless.y: line 18: Warning: useless variable loop: it derives no token string' err.txt ||
        fail "$lang: $(cat err.txt)"
    build $lang useless
    run useless empty.txt run.txt
    same expected.txt run.txt
done
