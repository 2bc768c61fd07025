%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *m) { printf("yyerror: %s\n", m); }
%}
%token A
%%
s : A { puts("A"); }
  | error YYEOF { puts("error YYEOF reduced"); }
  ;
%%
static const char *in = "b";
int yylex(void) { int c = *in ? *in++ : 0; return c == 'a' ? A : c == 0 ? YYEOF : c; }
int main(void) { int r = yyparse(); printf("yyparse=%d\n", r); return 0; }
