// SPDX-License-Identifier: MIT
/* Runs the pure calculator (or, with TWO, the calculators with the prefixes aa and bb, each
   on its own input, their parses interleaved by an action of the first). */
#include <stdio.h>
#include HEADER
#ifdef TWO
#include HEADER_TWO
#endif

static void show(const char *who, const Calc *calc, int status) {
    int i;
    printf("%s:", who);
    for (i = 0; i < calc->lines; i++) printf(" %d", calc->results[i]);
    printf(" | errors at");
    for (i = 0; i < calc->errors; i++) printf(" %d", calc->error_at[i]);
    printf(" | status %d\n", status);
}

static int parse(const char *text, Calc *calc) {
    const char *cursor = text;
    calc->text = text;
    calc->lines = calc->errors = 0;
#ifdef TWO
    return aaparse(calc, &cursor);
#else
    return yyparse(calc, &cursor);
#endif
}

int main(void) {
    Calc calc;
    int status = parse("1 + 2 * 3; 4 + ; (5 - 1) * 2; 7 / 0; 8;", &calc);
    show("calc", &calc, status);
    status = parse("2 * (3 + 4);", &calc);
    show("calc", &calc, status);
    status = parse("1 + 2", &calc);
    show("calc", &calc, status);
#ifdef TWO
    {
        Calc other;
        const char *text = "10 - 3; * 2; 6;", *cursor = text;
        other.text = text;
        other.lines = other.errors = 0;
        status = bbparse(&other, &cursor);
        show("other", &other, status);
    }
#endif
    return 0;
}
