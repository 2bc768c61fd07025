# SPDX-License-Identifier: MIT
# "//" comments in C and C++ grammars (a reduced case from a real program): a quote or a brace
# in a comment inside an action means nothing, and a comment may follow an action; the parser
# compiles and runs in both languages, in vorg's interface and the compatible one (-y).
cat >slash.y <<'G'
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(void);
void yyerror(const char *m);
%}
%token A
%%
s : A { int n = 1; // the rule's only token; don't count it
        // a closing brace } in a comment
        printf("n=%d\n", n); }   // and one after the action
  ;
%%
int yylex(void) { static int k; return k++ ? 0 : A; }
void yyerror(const char *m) { puts(m); }
int main(void) { return yyparse(); }
G
printf '%s\n' n=1 'exit 0' >expected.txt
: >empty.txt
for run in "c" "cpp" "c -y"; do
    set -- $run
    gen "$1" slash.y "${@:2}"
    build "$1" slash
    run slash empty.txt run.txt
    same expected.txt run.txt
done
