// SPDX-License-Identifier: MIT
/* Both parsers in one program: each has its own names. */
#include <stdio.h>
#include "sums.tab.h"
typedef void *yyscan_t;
int sums_lex_init(yyscan_t *scanner);
int sums_lex_destroy(yyscan_t scanner);
struct yy_buffer_state *sums__scan_string(const char *text, yyscan_t scanner);
int words_parse(void);
extern const char *words_text;
int main(void) {
    yyscan_t scanner;
    int a, b;
    sums_lex_init(&scanner);
    sums__scan_string("1 + 2\n + 39", scanner);
    a = sums_parse(scanner);
    sums_lex_destroy(scanner);
    words_text = "one two three";
    b = words_parse();
    printf("status %d %d\n", a, b);
    return 0;
}
