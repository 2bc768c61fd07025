/* Words with the classic interface: the prologue includes the parser's own header, the
   name prefix comes after it, and the scanner is the grammar's own. */
%{
#include <stdio.h>
#include <string.h>
#include "words.tab.h"
int words_lex(void);
void words_error(const char *message);
const char *words_text;
%}
%name-prefix "words_"
%union { const char *s; int n; }
%token <s> WORD
%type <n> words
%%
top : words { printf("%d words, the last %s\n", $1, yylval.s); } ;
words : WORD { $$ = 1; } | words WORD { $$ = $1 + 1; } ;
%%
int words_lex(void) {
    static char word[64];
    size_t n;
    while (*words_text == ' ') words_text++;
    if (!*words_text) return 0;
    n = strcspn(words_text, " ");
    memcpy(word, words_text, n);
    word[n] = '\0';
    words_text += n;
    yylval.s = word;
    return WORD;
}
void words_error(const char *message) { printf("words: %s\n", message); }
