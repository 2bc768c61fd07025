// SPDX-License-Identifier: MIT
/* Links the parsers of first.y (prefix aa) and second.y (prefix bb) into one program; each
   header is included twice to show its include guard. */
#include <stdio.h>
#include HEADER_ONE
#include HEADER_ONE
#include HEADER_TWO
#include HEADER_TWO
const char *aatext, *bbtext;
int main(void) {
    int a, b;
    aatext = "1 + 2 + 39";
    bbtext = "to be or not";
    a = aaparse();
    b = bbparse();
    printf("results %d %d, first token %d, second token %d\n", a, b, NUM, WORD);
    aatext = "1 + + 2";
    bbtext = "ok";
    a = aaparse();
    b = bbparse();
    printf("results %d %d, errors %d %d\n", a, b, aanerrs, bbnerrs);
    return 0;
}
