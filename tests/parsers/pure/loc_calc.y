/* A pure calculator with locations: the scanner counts lines and columns (the last column
   is the one after a token), actions show @n, @$ (in a mid-rule action too) and the error
   token's location, and yyerror reports where the offending token is. */
%code requires {
#include <stdio.h>
typedef struct { FILE *in; int line, column; } Cursor;
}
%define api.pure full
%locations
%parse-param {Cursor *cur}
%lex-param {Cursor *cur}
%union { int n; }
%code {
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, Cursor *cur);
void yyerror(YYLTYPE *llocp, Cursor *cur, const char *message);
static void show(const char *what, YYLTYPE *at) {
    printf("%s %d.%d-%d.%d\n", what, at->first_line, at->first_column, at->last_line,
           at->last_column);
}
}
%token <n> NUM
%type <n> expr
%left '+' '-'
%left '*'
%%
input : | input line ;
line : expr ';' { printf("= %d\n", $1); show("line", &@$); show("expr", &@1); }
     | error ';' { show("error token", &@1); yyerrok; }
     ;
expr : expr '+' expr { $$ = $1 + $3; }
     | expr '-' expr { $$ = $1 - $3; }
     | expr '*' expr { $$ = $1 * $3; }
     | NUM
     | '(' expr ')' { $$ = $2; }
     | '[' { show("mid-rule", &@$); show("open", &@1); } expr ']' { $$ = $3; show("brackets", &@$); }
     ;
%%
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, Cursor *cur) {
    int c = getc(cur->in);
    while (c == ' ' || c == '\n') {
        if (c == '\n') {
            cur->line++;
            cur->column = 1;
        } else {
            cur->column++;
        }
        c = getc(cur->in);
    }
    llocp->first_line = llocp->last_line = cur->line;
    llocp->first_column = cur->column;
    if (c == EOF) {
        llocp->last_column = cur->column;
        return 0;
    }
    cur->column++;
    if (c >= '0' && c <= '9') {
        lvalp->n = c - '0';
        while ((c = getc(cur->in)) >= '0' && c <= '9') {
            lvalp->n = 10 * lvalp->n + (c - '0');
            cur->column++;
        }
        ungetc(c, cur->in);
        c = NUM;
    }
    llocp->last_column = cur->column;
    return c;
}
void yyerror(YYLTYPE *llocp, Cursor *cur, const char *message) {
    (void)cur;
    printf("%d:%d: %s\n", llocp->first_line, llocp->first_column, message);
}
int main(void) {
    Cursor cur;
    int status;
    cur.in = stdin;
    cur.line = cur.column = 1;
    status = yyparse(&cur);
    printf("status %d\n", status);
    return 0;
}
