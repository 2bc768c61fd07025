# SPDX-License-Identifier: MIT
# Token aliases: each token is declared with a second, double-quoted spelling, and the rules
# and precedence lines use either spelling. The scanner returns the names; the precedence
# lines mixing both spellings decide the results; the trace names the tokens by their aliases.
cat >calc.y <<'EOF'
%token PLUS "+" MINUS "-"
%token TIMES "*" POW "**"
%token <n> NUM 300 "number"
%left "+" MINUS
%left TIMES
%right "**"
%union { int n; }
%type <n> e
%{
#include <stdio.h>
#include <string.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
static int power(int b, int e) { int r = 1; while (e-- > 0) r *= b; return r; }
%}
%%
s : e { printf("%d\n", $1); } ;
e : e "+" e { $$ = $1 + $3; }
  | e "-" e { $$ = $1 - $3; }
  | e TIMES e { $$ = $1 * $3; }
  | e "**" e { $$ = power($1, $3); }
  | "number"
  ;
%%
static const char *input;
int yylex(void) {
    while (*input == ' ') input++;
    if (!*input) return 0;
    if (*input >= '0' && *input <= '9') {
        yylval.n = 0;
        while (*input >= '0' && *input <= '9') yylval.n = 10 * yylval.n + (*input++ - '0');
        return NUM;
    }
    if (strncmp(input, "**", 2) == 0) {
        input += 2;
        return POW;
    }
    switch (*input++) {
    case '+': return PLUS;
    case '-': return MINUS;
    case '*': return TIMES;
    }
    return '?';
}
void yyerror(const char *m) { printf("error: %s\n", m); }
int main(int argc, char **argv) {
    int i;
    yydebug = argc > 2;
    for (i = 1; i < argc; i++) {
        input = argv[i];
        if (yyparse() != 0) printf("rejected\n");
    }
    return 0;
}
EOF
printf '%s\n' 7 -1 26 512 'error: syntax error' rejected 'exit 0' >expected.txt
for lang in c cpp; do
    gen $lang calc.y -t -d 2>warnings.txt
    [ ! -s warnings.txt ] || fail "$lang: $(cat warnings.txt)"
    for alias in '\*\*' number; do
        grep -q "\"\\\\\"$alias\\\\\"\"" ytab.$lang || fail "$lang: the name table lacks the alias $alias"
    done
    build $lang calc
    status=0
    ./calc '1 + 2 * 3' '1 - 2 + 3 - 3' '2 * 3 ** 2 + 8' '2 ** 3 ** 2' '1 + + 2' >out.txt || status=$?
    echo "exit $status" >>out.txt
    same expected.txt out.txt
    ./calc '1 + 2' trace >/dev/null 2>trace.txt
    grep -q 'shift "+"' trace.txt || fail "$lang: the trace does not name \"+\""
done
