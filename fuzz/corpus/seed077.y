/* Mid-rule actions: an action inside a rule runs as soon as the symbols before it are read;
   its $$ is the value of a hidden symbol that later actions of the rule read as $n.
   Reads nested lists such as "(a (b c) d)" and prints each list as it opens and closes. */
%{
#ifdef __cplusplus
#include "ytab.hpp"
#endif
#include <ctype.h>
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
static int depth;  /* nesting of the list being read */
static int words;  /* words read so far */
%}

%token WORD

%%

input   :   /* empty */
        |   input list              { printf("list of %d items\n", $2); }
        ;

list    :   '('                     { $$ = ++depth; printf("%*sopen %d\n", 2 * $$, "", $$); }
            items ')'               { printf("%*sclose %d after %d items\n", 2 * $2, "", $2, $3);
                                      depth--;
                                      $$ = $3; }
        ;

items   :   /* empty */             { $$ = 0; }
        |   items item              { $$ = $1 + 1; }
        ;

item    :   WORD                    { printf("%*sword %d\n", 2 * depth + 2, "", $1); }
        |   list
        ;

%%

int yylex(void) {
    int c;
    while ((c = getchar()) == ' ' || c == '\t' || c == '\n') {
    }
    if (c == EOF) return 0;
    if (isalpha(c)) {
        while (isalpha(c = getchar())) {
        }
        ungetc(c, stdin);
        yylval = ++words;
        return WORD;
    }
    return c;
}

void yyerror(const char *message) { printf("%s\n", message); }

int main(void) { return yyparse(); }
