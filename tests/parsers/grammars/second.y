/* One of two parsers linked into one program (prefix "bb"): counts the words of a text. */
%{
#ifdef __cplusplus
#include "second.hpp"
#endif
#include <ctype.h>
#include <stdio.h>
extern const char *bbtext; /* the text to parse, set by the main program */
%}
%token WORD
%%
text:   WORD            { $$ = 1; }
    |   text WORD       { $$ = $1 + 1; printf("second: %d words\n", $$); }
    ;
%%
int bblex(void) {
    while (*bbtext == ' ') bbtext++;
    if (!*bbtext) return 0;
    if (isalpha((unsigned char)*bbtext)) {
        while (isalpha((unsigned char)*bbtext)) bbtext++;
        return WORD;
    }
    return *bbtext++;
}
void bberror(const char *message) { printf("second: %s\n", message); }
