/* Right recursion keeps every 'a' on the stack until the end of the input: the stacks grow
   with the input up to YYMAXDEPTH, and a deeper input is an error, never an overflow. */
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
%}
%%
top :   list            { printf("%d\n", $1); }
    ;
list:   /* empty */     { $$ = 0; }
    |   'a' list        { $$ = $2 + 1; }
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
