/* Sums with locations, pure, its scanner written by flex (sums.l, bridge and locations):
   the prologue includes the parser's own header, and the name prefix comes after it. */
%{
#include <stdio.h>
#include "sums.tab.h"
int sums_lex(union YYSTYPE *lvalp, YYLTYPE *llocp, void *scanner);
void sums_error(YYLTYPE *llocp, void *scanner, const char *message);
%}
%name-prefix "sums_"
%define api.pure full
%locations
%param {void *scanner}
%union { int n; }
%token <n> NUM
%type <n> sum
%%
top : sum { printf("sum %d at %d.%d-%d.%d\n", $1, @1.first_line, @1.first_column, @1.last_line, @1.last_column); } ;
sum : NUM | sum '+' NUM { $$ = $1 + $3; } ;
%%
void sums_error(YYLTYPE *llocp, void *scanner, const char *message) {
    (void)scanner;
    printf("sums %d.%d: %s\n", llocp->first_line, llocp->first_column, message);
}
