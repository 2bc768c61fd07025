/* A pure calculator with locations whose scanner flex writes with its bison-bridge and
   bison-locations options: the scanner's handle is both a parse and a lex parameter. */
%code requires {
#ifndef YY_TYPEDEF_YY_SCANNER_T
#define YY_TYPEDEF_YY_SCANNER_T
typedef void *yyscan_t;
#endif
}
%define api.pure full
%locations
%parse-param {yyscan_t scanner}
%lex-param {yyscan_t scanner}
%union { int n; }
%code {
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, yyscan_t scanner);
void yyerror(YYLTYPE *llocp, yyscan_t scanner, const char *message);
}
%token <n> NUM
%type <n> expr
%left '+' '-'
%left '*'
%%
input : | input line ;
line : expr ';' { printf("= %d at %d.%d-%d.%d\n", $1, @1.first_line, @1.first_column, @1.last_line, @1.last_column); }
     | error ';' { printf("error token %d.%d-%d.%d\n", @1.first_line, @1.first_column, @1.last_line, @1.last_column); yyerrok; }
     ;
expr : expr '+' expr { $$ = $1 + $3; }
     | expr '-' expr { $$ = $1 - $3; }
     | expr '*' expr { $$ = $1 * $3; }
     | NUM
     | '(' expr ')' { $$ = $2; }
     ;
%%
void yyerror(YYLTYPE *llocp, yyscan_t scanner, const char *message) {
    (void)scanner;
    printf("%d:%d: %s\n", llocp->first_line, llocp->first_column, message);
}
