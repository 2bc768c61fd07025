/* A pure calculator: all of the parse's state is its own, the calculator's record and the
   cursor into the text come in as parameters, and the scanner reads through the cursor. */
%code requires {
#ifndef CALC_RECORD
#define CALC_RECORD
typedef struct {
    const char *text;   /* the input, for the error positions */
    int results[16];    /* the value of each good line */
    int lines;
    int error_at[16];   /* the offset of the token after each syntax error */
    int errors;
} Calc;
#endif
}
%define api.pure full
%parse-param {Calc *calc}
%parse-param {const char **cursor}
%lex-param {const char **cursor}
%union { int n; }
%{
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(YYSTYPE *lvalp, const char **cursor);
void yyerror(Calc *calc, const char **cursor, const char *message);
%}
%token <n> NUM
%type <n> expr
%left '+' '-'
%left '*' '/'
%%
input : | input line ;
line : expr ';' { if (calc->lines < 16) calc->results[calc->lines++] = $1; }
     | error ';' { yyerrok; }
     ;
expr : expr '+' expr { $$ = $1 + $3; }
     | expr '-' expr { $$ = $1 - $3; }
     | expr '*' expr { $$ = $1 * $3; }
     | expr '/' expr { if ($3 == 0) { yyerror(calc, cursor, "division by zero"); YYERROR; } $$ = $1 / $3; }
     | NUM
     | '(' expr ')' { $$ = $2; }
     ;
%%
int yylex(YYSTYPE *lvalp, const char **cursor) {
    while (**cursor == ' ' || **cursor == '\n') (*cursor)++;
    if (!**cursor) return 0;
    if (**cursor >= '0' && **cursor <= '9') {
        lvalp->n = 0;
        while (**cursor >= '0' && **cursor <= '9') lvalp->n = 10 * lvalp->n + (*(*cursor)++ - '0');
        return NUM;
    }
    return *(*cursor)++;
}
void yyerror(Calc *calc, const char **cursor, const char *message) {
    (void)message;
    if (calc->errors < 16) calc->error_at[calc->errors++] = (int)(*cursor - calc->text);
}
