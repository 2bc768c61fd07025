# SPDX-License-Identifier: MIT
# %code placement: top before everything, requires before the token and value-type
# definitions in the header and the parser (its type is used in %union), provides and the
# unqualified form after them, a %{ %} block after %union after the value type. The program
# includes the header twice, and uses what requires and provides put there.
cat >code.y <<'EOF'
%code top {
#include <stdio.h>
}
%code requires {
typedef struct { int line, column; } Place;
}
%token NUM
%union { Place place; int n; }
%code provides {
void show(YYSTYPE value);
}
%{
#ifdef __cplusplus
#include "ytab.hpp"
#endif
static YYSTYPE last; /* needs the value type */
%}
%code {
static int count;
}
%token <place> WORD
%%
s : items { printf("%d items, last at %d:%d\n", count, last.place.line, last.place.column); } ;
items : | items item { count++; } ;
item : NUM | WORD { last.place = $1; } ;
%%
static int tokens_left = 3;
int yylex(void) {
    if (tokens_left == 0) return 0;
    yylval.place.line = 4 - tokens_left;
    yylval.place.column = 10 * tokens_left--;
    return tokens_left == 1 ? NUM : WORD;
}
void yyerror(const char *m) { printf("error: %s\n", m); }
void show(YYSTYPE value) { printf("shown %d\n", value.place.line); }
EOF
cat >main.c <<'EOF'
#include HEADER
#include HEADER
int main(void) {
    Place p = {7, 8};
    YYSTYPE v;
    v.place = p;
    show(v);
    return yyparse();
}
EOF
printf '%s\n' 'shown 7' '3 items, last at 3:10' 'exit 0' >expected.txt
: >empty.txt
gen c code.y -d
gcc $CFLAGS -o code -DHEADER='"ytab.h"' ytab.c main.c
run code empty.txt out-c.txt
same expected.txt out-c.txt
gen cpp code.y
cp main.c main.cpp
g++ $CXXFLAGS -o code -DHEADER='"ytab.hpp"' ytab.cpp main.cpp
run code empty.txt out-cpp.txt
same expected.txt out-cpp.txt
