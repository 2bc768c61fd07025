// SPDX-License-Identifier: MIT
/* Writes stress inputs for the example parsers to standard output, made at test time so no
   large file is kept: stress_gen EXAMPLE KIND [SEED], EXAMPLE one of calc, types, midrule,
   minic; KIND one of
     long      about 1,000,000 tokens of valid input, ending with a known last output line
     deep      valid input nested 100,000 levels deep (types, which has no nesting: one sum
               of 100,000 terms)
     deeperr   like deep, with a syntax error at the innermost level, then valid input
     errors    minic only: 65,536 functions, each with a statement in error that recovers
     random    a random stream of the example's lexemes (SEED picks it)
     bytes     random bytes, NUL and bytes above 127 included (SEED picks it) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define TOKENS 1000000L
#define LEVELS 100000L

/* A small deterministic generator, so a failing seed can be replayed anywhere. */
static unsigned long long rng_state;
static unsigned next_random(void) {
    rng_state = rng_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (unsigned)(rng_state >> 33);
}

static void repeat(const char* text, long times) {
    long i;
    for (i = 0; i < times; i++) fputs(text, stdout);
}

/* Writes lines from the list, cycling, until they hold about TOKENS tokens (counts[i] gives
   the tokens of lines[i]). */
static void cycle(const char* const* lines, const int* counts, int n) {
    long tokens = 0;
    int i = 0;
    while (tokens < TOKENS) {
        fputs(lines[i], stdout);
        tokens += counts[i];
        i = (i + 1) % n;
    }
}

static void long_input(const char* example) {
    if (strcmp(example, "calc") == 0) {
        static const char* const lines[] = {"12 + 3 * (4 - 5) / 6 % 7\n", "a = 3 * -4\n",
                                            "b = a - 2\n", "a + b * (a - b)\n", "\n"};
        static const int counts[] = {13, 7, 6, 10, 1};
        cycle(lines, counts, 5);
        fputs("999\n", stdout);
    } else if (strcmp(example, "types") == 0) {
        static const char* const lines[] = {"x = 1.5 + -2 + #abc + 7\n", "3 + -4.25\n"};
        static const int counts[] = {12, 5};
        cycle(lines, counts, 2);
        fputs("999\n", stdout);
    } else if (strcmp(example, "midrule") == 0) {
        static const char* const lines[] = {"(alpha (beta gamma) () delta)\n", "((a) b)\n"};
        static const int counts[] = {10, 6};
        cycle(lines, counts, 2);
        fputs("(end)\n", stdout);
    } else { /* minic: main first, then many small functions that never run */
        static const char* const lines[] = {
            "int f(int a, int b) {\n    int c = a + b * 2, d;\n"
            "    if (a < b) c = c - 1; else { c = c + 1; d = !c; }\n"
            "    while (c > 0 && d != 3 || a >= b) c = f(c - 1, b % 2);\n"
            "    return (c);\n}\n",
            "int g = 4, h;\n"};
        static const int counts[] = {81, 7};
        fputs("int main() { print 999; return 0; }\n", stdout);
        cycle(lines, counts, 2);
    }
}

/* Deep input; with an error, the innermost level holds a syntax error and valid input
   follows, so recovery pops the whole nest and goes on. */
static void deep_input(const char* example, int error) {
    if (strcmp(example, "calc") == 0) {
        repeat("-(", LEVELS);
        fputs(error ? "1 +" : "1", stdout);
        if (!error) repeat(")", LEVELS);
        fputs("\n7\n", stdout);
    } else if (strcmp(example, "types") == 0) {
        fputs("1", stdout);
        repeat(" + 1", LEVELS - 1);
        fputs(error ? " + +\n7\n" : "\n7\n", stdout);
    } else if (strcmp(example, "midrule") == 0) {
        repeat("(", LEVELS);
        fputs(error ? "x ]" : "x", stdout);
        if (!error) repeat(")", LEVELS);
        fputs("\n(end)\n", stdout);
    } else if (error) {
        fputs("int main() { print ", stdout);
        repeat("(", LEVELS);
        fputs("1 + ; print 7; return 0; }\n", stdout);
    } else {
        fputs("int x = ", stdout);
        repeat("(", LEVELS);
        fputs("1", stdout);
        repeat(")", LEVELS);
        fputs(";\nint main() { print x; return 0; }\n", stdout);
    }
}

/* A random stream of the example's lexemes, from a few to about 20,000 of them; for minic
   inside a function body, where errors resynchronise. The minic lexemes never spell "main",
   so a program that happens to parse is never run. */
static void random_input(const char* example) {
    static const char* const calc[] = {"0", "1", "42", "a", "z", "+",  "-",  "*",
                                       "/", "%", "(",  ")", "=", "\n", "\n", " "};
    static const char* const types[] = {"1", "2.5", "1.2.3", "x",  "word", "+",
                                        "-", "#",   "=",     "\n", "\n",   " "};
    static const char* const midrule[] = {"(", "(", ")", ")", "a", "bc", "\n", "x"};
    static const char* const minic[] = {
        "int", "if", "else", "while", "return", "print", "x", "y", "f", "0",     "7", "==",
        "!=",  "<=", ">=",   "&&",    "||",     "=",     "<", ">", "+", "-",     "*", "/",
        "%",   "!",  "(",    ")",     "{",      "}",     ";", ";", ",", "//c\n", "\n"};
    const char* const* lexemes;
    int n, i, count;
    if (strcmp(example, "calc") == 0)
        lexemes = calc, n = sizeof calc / sizeof *calc;
    else if (strcmp(example, "types") == 0)
        lexemes = types, n = sizeof types / sizeof *types;
    else if (strcmp(example, "midrule") == 0)
        lexemes = midrule, n = sizeof midrule / sizeof *midrule;
    else
        lexemes = minic, n = sizeof minic / sizeof *minic;
    count = (int)(next_random() % 20000) + 1;
    if (lexemes == minic) fputs("int f() { ", stdout); /* recovery needs a statement list */
    for (i = 0; i < count; i++) {
        fputs(lexemes[next_random() % (unsigned)n], stdout);
        putchar(' ');
    }
}

static void random_bytes(void) {
    int count = (int)(next_random() % 20000) + 1, i;
    for (i = 0; i < count; i++) putchar((int)(next_random() % 256));
}

int main(int argc, char** argv) {
    const char *example, *kind;
    if (argc < 3) {
        fprintf(stderr, "usage: stress_gen EXAMPLE KIND [SEED]\n");
        return 2;
    }
    example = argv[1];
    kind = argv[2];
    rng_state = argc > 3 ? strtoull(argv[3], NULL, 10) : 1;
    next_random();
    if (strcmp(kind, "long") == 0)
        long_input(example);
    else if (strcmp(kind, "deep") == 0)
        deep_input(example, 0);
    else if (strcmp(kind, "deeperr") == 0)
        deep_input(example, 1);
    else if (strcmp(kind, "errors") == 0) {
        fputs("int main() { print 1; return 0; }\n", stdout); /* short statement lists */
        repeat("int f() { x x; }\n", 65536L);
    } else if (strcmp(kind, "random") == 0)
        random_input(example);
    else if (strcmp(kind, "bytes") == 0)
        random_bytes();
    else {
        fprintf(stderr, "stress_gen: unknown kind %s\n", kind);
        return 2;
    }
    return 0;
}
