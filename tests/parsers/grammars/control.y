/* The parser's control from actions: YYERROR rejects a value and recovers without a message,
   YYACCEPT and YYABORT end the parse, the error rule resynchronises at ';' and reports
   YYRECOVERING, yyerrok ends the recovery at once; "skip" and its numbers end at the token
   after them, which yyclearin then drops. */
%{
#ifdef __cplusplus
#include "ytab.hpp"
#endif
#include <ctype.h>
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
%}
%token NUM QUIT ABORT SKIP
%%
session :   /* empty */
        |   session cmd
        ;
cmd     :   NUM ';'         { if ($1 > 100) { printf("too big: %d\n", $1); YYERROR; }
                              printf("num %d\n", $1); }
        |   QUIT ';'        { printf("quit\n"); YYACCEPT; }
        |   ABORT ';'       { printf("abort\n"); YYABORT; }
        |   SKIP nums       { printf("skip %d numbers\n", $2); yyclearin; }
        |   error ';'       { printf("recovered%s\n", YYRECOVERING() ? " while recovering" : "");
                              yyerrok; }
        ;
nums    :   /* empty */     { $$ = 0; }
        |   nums NUM        { $$ = $1 + 1; }
        ;
%%
int yylex(void) {
    int c;
    while ((c = getchar()) == ' ' || c == '\n') {
    }
    if (c == EOF) return 0;
    if (isdigit(c)) {
        yylval = 0;
        for (; isdigit(c); c = getchar()) yylval = yylval * 10 + c - '0';
        ungetc(c, stdin);
        return NUM;
    }
    if (isalpha(c)) {
        int first = c;
        while (isalpha(c = getchar())) {
        }
        ungetc(c, stdin);
        return first == 'q' ? QUIT : first == 'a' ? ABORT : SKIP;
    }
    return c;
}
void yyerror(const char *message) { printf("%s\n", message); }
int main(void) {
    int result = yyparse();
    printf("yyparse %d, %d syntax errors\n", result, yynerrs);
    return result;
}
