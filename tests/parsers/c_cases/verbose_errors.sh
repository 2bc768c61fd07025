# SPDX-License-Identifier: MIT
# %error-verbose and %define parse.error verbose: the message names the unexpected token (a
# character with its quotes, a name, an alias without its quotes, the end as "end of file")
# and up to four tokens the state has an action for, in their order in the grammar file; with
# more than four (five at the start) it lists none. One line of input per parse; C and C++, plain and pure.
cat >verbose.y <<'EOF2'
%token NUM
%token EQ "=="
%error-verbose
%{
#include <ctype.h>
#include <stdio.h>
#include <string.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
%}
%%
s    : e ;
e    : NUM | e '+' NUM | '(' e ')' | e EQ NUM | '[' list ']' | '-' NUM | '!' NUM ;
list : NUM | list ',' NUM | '{' | '<' | '>' ;
%%
static const char *input;
int yylex(void) {
    while (*input == ' ') input++;
    if (!*input) return 0;
    if (isdigit((unsigned char)*input)) { input++; return NUM; }
    if (input[0] == '=' && input[1] == '=') { input += 2; return EQ; }
    return *input++;
}
void yyerror(const char *message) { printf("%s\n", message); }
int main(void) {
    static char line[100];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = '\0';
        input = line;
        printf("%s: ", line);
        if (yyparse() == 0) printf("ok\n");
    }
    return 0;
}
EOF2
cat >input.txt <<'EOF2'
1 + 2
1 2
(1
[1 1
1 == +
[
+
#
EOF2
cat >expected.txt <<'EOF2'
1 + 2: ok
1 2: syntax error, unexpected NUM, expecting end of file
(1: syntax error, unexpected end of file, expecting == or '+' or ')'
[1 1: syntax error, unexpected NUM, expecting ']' or ','
1 == +: syntax error, unexpected '+', expecting NUM
[: syntax error, unexpected end of file, expecting NUM or '{' or '<' or '>'
+: syntax error, unexpected '+'
#: syntax error, unexpected '#'
exit 0
EOF2
for lang in c cpp; do
    gen $lang verbose.y
    build $lang verbose
    run verbose input.txt out.txt
    same expected.txt out.txt
done
# The same parser, pure, asked for with %define: the message reaches yyerror after the parse
# parameter.
sed -e 's/^%error-verbose/%define parse.error verbose\n%define api.pure\n%parse-param {int *count}/' \
    -e 's/^int yylex(void) {/int yylex(YYSTYPE *value) {\n    (void)value;/' \
    -e 's/^void yyerror(const char \*message) {/void yyerror(int *count, const char *message) {\n    ++*count;/' \
    -e 's/if (yyparse() == 0)/int count = 0;\n        if (yyparse(\&count) == 0)/' verbose.y >pure.y
for lang in c cpp; do
    gen $lang pure.y -d
    build $lang pure
    run pure input.txt out.txt
    same expected.txt out.txt
done
# Beyond YYMAXDEPTH the parser reports "memory exhausted" and returns 2; the C parser's stacks
# grow through the program's YYMALLOC and YYFREE, every block given back (the C++ stacks are
# vectors).
cat >deep.y <<'EOF2'
%define parse.error verbose
%{
#include <stdio.h>
#include <stdlib.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int taken, given;
void *counted_malloc(size_t n) { taken++; return malloc(n); }
void counted_free(void *p) { given += p != NULL; free(p); }
#ifndef __cplusplus
#define YYMALLOC counted_malloc
#define YYFREE counted_free
#endif
#define YYINITDEPTH 2
#define YYMAXDEPTH 12
int yylex(void);
void yyerror(const char *message);
%}
%%
e : '(' e ')' | 'x' ;
%%
static const char *in;
int yylex(void) { return *in ? *in++ : 0; }
void yyerror(const char *message) { printf("%s\n", message); }
int main(int argc, char **argv) {
    int i;
    for (i = 1; i < argc; i++) {
        in = argv[i];
        printf("%d\n", yyparse());
    }
    printf("%s\n", taken > 0 && taken == given ? "blocks balanced" : "no blocks counted");
    return 0;
}
EOF2
for lang in c cpp; do
    gen $lang deep.y
    build $lang deep
    ./deep '((x))' '(((((((((((((x)))))))))))))' >out.txt
    balance="blocks balanced"
    [ $lang = cpp ] && balance="no blocks counted"
    printf '0\nmemory exhausted\n2\n%s\n' "$balance" | same /dev/stdin out.txt
done
