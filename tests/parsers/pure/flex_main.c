// SPDX-License-Identifier: MIT
/* Runs the flex scanner and the pure parser on standard input. */
#include <stdio.h>
#include HEADER
#include "lex.yy.h"
int main(void) {
    yyscan_t scanner;
    int status;
    yylex_init(&scanner);
    yyset_in(stdin, scanner);
    status = yyparse(scanner);
    yylex_destroy(scanner);
    printf("status %d\n", status);
    return 0;
}
