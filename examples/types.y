/* Typed values: a %union with an integer, a floating and a text member, typed tokens and
   variables, and $<tag>n on a variable without a declared type (the optional sign).
   Each line is "name = sum" or a sum; a sum adds numbers, where #word is the word's length. */
%{
#ifdef __cplusplus
#include "ytab.hpp"
#endif
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int yylex(void);
void yyerror(const char *message);
%}

%union {
    long ival;
    double fval;
    char *sval;
}

%token <ival> INT
%token <fval> FLOAT
%token <sval> WORD
%type <fval> sum number

%%

input   :   /* empty */
        |   input line
        ;

line    :   WORD '=' sum '\n'       { printf("%s = %g\n", $1, $3); free($1); }
        |   sum '\n'                { printf("%g\n", $1); }
        |   error '\n'              { yyerrok; }
        ;

sum     :   number
        |   sum '+' number          { $$ = $1 + $3; }
        ;

number  :   sign INT                { $$ = (double)($<ival>1 * $2); }
        |   sign FLOAT              { $$ = (double)$<ival>1 * $2; }
        |   '#' WORD                { $$ = (double)strlen($2); free($2); }
        ;

sign    :   /* empty */             { $<ival>$ = 1; }
        |   '-'                     { $<ival>$ = -1; }
        ;

%%

int yylex(void) {
    int c;
    while ((c = getchar()) == ' ' || c == '\t') {
    }
    if (c == EOF) return 0;
    if (isdigit(c)) {
        char text[64];
        int n = 0, real = 0;
        while ((isdigit(c) || c == '.') && n < 63) {
            if (c == '.') real = 1;
            text[n++] = (char)c;
            c = getchar();
        }
        text[n] = '\0';
        ungetc(c, stdin);
        if (real) {
            yylval.fval = strtod(text, NULL);
            return FLOAT;
        }
        yylval.ival = strtol(text, NULL, 10);
        return INT;
    }
    if (isalpha(c)) {
        char text[64];
        int n = 0;
        while (isalnum(c) && n < 63) {
            text[n++] = (char)c;
            c = getchar();
        }
        text[n] = '\0';
        ungetc(c, stdin);
        yylval.sval = (char *)malloc((size_t)n + 1);
        memcpy(yylval.sval, text, (size_t)n + 1);
        return WORD;
    }
    return c;
}

void yyerror(const char *message) { printf("%s\n", message); }

int main(void) { return yyparse(); }
