/* Needs a second token of lookahead: after "p" the next token is "x" either way, and only
   the token after it tells whether the "p" was an a or a b (a reduce/reduce conflict); after
   "q" likewise whether to shift the "x" or to reduce the "q" to a d (shift/reduce). */
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
%}
%%
s   :   a 'x' 'y'       { printf("a x y\n"); }
    |   b 'x' 'z'       { printf("b x z\n"); }
    |   b 'w'           { printf("b w\n"); }
    |   'q' 'x' 'y'     { printf("q x y\n"); }
    |   d 'x' 'v'       { printf("d x v\n"); }
    ;
d   :   'q'             { printf("d\n"); }
    ;
a   :   'p'             { printf("a\n"); }
    ;
b   :   'p'             { printf("b\n"); }
    ;
%%
int yylex(void) {
    int c = getchar();
    return c == EOF || c == '\n' ? 0 : c;
}
void yyerror(const char *message) { printf("%s\n", message); }
int main(void) {
    int result = yyparse();
    printf("yyparse %d\n", result);
    return 0;
}
