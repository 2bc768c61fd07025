/* One of two parsers linked into one program (prefix "aa"): sums the numbers of a text. */
%{
#ifdef __cplusplus
#include "first.hpp"
#endif
#include <ctype.h>
#include <stdio.h>
extern const char *aatext; /* the text to parse, set by the main program */
%}
%token NUM
%%
sum :   NUM             { $$ = $1; }
    |   sum '+' NUM     { $$ = $1 + $3; printf("first: %d\n", $$); }
    ;
%%
int aalex(void) {
    while (*aatext == ' ') aatext++;
    if (!*aatext) return 0;
    if (isdigit((unsigned char)*aatext)) {
        aalval = 0;
        while (isdigit((unsigned char)*aatext)) aalval = aalval * 10 + *aatext++ - '0';
        return NUM;
    }
    return *aatext++;
}
void aaerror(const char *message) { printf("first: %s\n", message); }
