/* A desk calculator: integer arithmetic with precedence, unary minus and 26 variables.
   An error skips the rest of its line and the calculator goes on with the next one. */
%{
#ifdef __cplusplus
#include "ytab.hpp" /* C++: the token constants and the value type live in the header */
#endif
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
int yylex(void);
void yyerror(const char *message);
static int vars[26];
%}

%token NUMBER NAME
%left '+' '-'
%left '*' '/' '%'
%right UMINUS

%%

lines   :   /* empty */
        |   lines line
        ;

line    :   '\n'
        |   expr '\n'               { printf("%d\n", $1); }
        |   NAME '=' expr '\n'      { vars[$1] = $3; }
        |   error '\n'              { yyerrok; }
        ;

expr    :   expr '+' expr           { $$ = $1 + $3; }
        |   expr '-' expr           { $$ = $1 - $3; }
        |   expr '*' expr           { $$ = $1 * $3; }
        |   expr '/' expr           { $$ = $3 ? $1 / $3 : 0; }
        |   expr '%' expr           { $$ = $3 ? $1 % $3 : 0; }
        |   '-' expr %prec UMINUS   { $$ = -$2; }
        |   '(' expr ')'            { $$ = $2; }
        |   NUMBER
        |   NAME                    { $$ = vars[$1]; }
        ;

%%

int yylex(void) {
    int c;
    while ((c = getchar()) == ' ' || c == '\t') {
    }
    if (c == EOF) return 0;
    if (isdigit(c)) {
        yylval = c - '0';
        while (isdigit(c = getchar())) yylval = yylval * 10 + (c - '0');
        ungetc(c, stdin);
        return NUMBER;
    }
    if (islower(c)) {
        yylval = c - 'a';
        return NAME;
    }
    return c;
}

void yyerror(const char *message) { printf("%s\n", message); }

int main(void) {
#if YYDEBUG
    yydebug = getenv("CALC_TRACE") != NULL; /* with -t: the parser's trace on request */
#endif
    return yyparse();
}
