/* The token read ahead to resolve a conflict by the token after the next is still held when
   an action aborts: it goes to its destructor with the lookahead. */
%{
#ifdef __cplusplus
#include "ytab.hpp" /* C++: the tokens and the value type live in the header */
#endif
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
%}
%union { int ival; }
%token <ival> A B C
%destructor { printf("destroy %d\n", $$); } <ival>
%%
s : x A B | y A C ;
x : { YYABORT; } ;
y : ;
%%
static int next;
int yylex(void) {
    static const int tokens[] = {A, B};
    if (next == 2) return 0;
    yylval.ival = 100 + next;
    return tokens[next++];
}
void yyerror(const char *message) { printf("%s\n", message); }
int main(void) {
    printf("yyparse %d\n", yyparse());
    return 0;
}
