/* Destructors in a parser with the classic interface and a value type of its own (a string
   on the heap): per-symbol destructors only, so the characters have none; an action that
   consumes its right side and then signals YYERROR; a stack that outgrows YYMAXDEPTH. */
%{
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
typedef char *string;
#define YYSTYPE string
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(void);
void yyerror(const char *message);
static int live; /* strings made and not yet freed */
static char *copy(const char *text) {
    char *s = (char *)malloc(strlen(text) + 1);
    strcpy(s, text);
    live++;
    return s;
}
static void release(char *s) {
    free(s);
    live--;
}
%}
%token WORD
%destructor { printf("  free word %s\n", $$); release($$); } WORD
%destructor { printf("  free group %s\n", $$); release($$); } group
%%
input   :   /* empty */
        |   input line
        ;
line    :   group ';'           { printf("group %s\n", $1); release($1); }
        |   group '!'           { printf("rejected %s\n", $1); release($1); YYERROR; }
        |   error ';'           { printf("recovered\n"); }
        ;
group   :   WORD
        |   '(' group ')'       { $$ = $2; }
        |   group WORD          { $$ = $1; release($2); }
        ;
%%
static const char *in;
int yylex(void) {
    while (*in == ' ') in++;
    if (*in >= 'a' && *in <= 'z') {
        char text[2] = {*in++, '\0'};
        yylval = copy(text);
        return WORD;
    }
    return *in ? *in++ : 0;
}
void yyerror(const char *message) { printf("%s\n", message); }
int main(int argc, char **argv) {
    int i;
    for (i = 1; i < argc; i++) {
        int status;
        in = argv[i];
        status = yyparse();
        printf("status %d, %d strings left\n", status, live);
    }
    return live != 0;
}
