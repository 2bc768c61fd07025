/* Destructors: every word is an object on the heap, and the tally counts the objects made
   and freed and the values each destructor was given. The words' own destructor overrides
   the one for every tagged value; numbers have one for their tag, untagged values (the
   characters, "quit", the variables without a type) the default one. A value freed twice
   is a use after free, and one never freed a leak, which AddressSanitizer reports. */
%define api.pure full
%locations
%parse-param {struct tally *t}
%lex-param {struct tally *t}
%code requires {
struct tally;
struct word;
}
%union { struct word *w; int n; }
%token <w> WORD
%token <n> NUM
%token QUIT "quit"
%type <w> item list
%type <n> sum
%destructor { drop(t, $$, "word", &@$); } WORD
%destructor { drop(t, $$, "phrase", &@$); } <*>
%destructor { if (t->verbose) printf("  number %d at %d\n", $<n>$, @$.first_column); t->numbers++; } <n>
%destructor { t->untagged++; } <>
%{
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
struct word {
    char text[24];
};
struct tally {
    const char *p, *start; /* the input, and its first character */
    int made, freed, numbers, untagged, verbose;
};
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct tally *t);
void yyerror(YYLTYPE *llocp, struct tally *t, const char *message);

static struct word *make(struct tally *t, const char *text, size_t n) {
    struct word *w = (struct word *)malloc(sizeof *w);
    if (n >= sizeof w->text) n = sizeof w->text - 1;
    memcpy(w->text, text, n);
    w->text[n] = '\0';
    t->made++;
    return w;
}
/* Frees a word; what and where name a destructor's call, which is shown. */
static void drop(struct tally *t, struct word *w, const char *what, const YYLTYPE *where) {
    if (what && t->verbose) printf("  %s %s at %d\n", what, w->text, where->first_column);
    free(w);
    t->freed++;
}
static struct word *join(struct tally *t, struct word *a, struct word *b) {
    char text[64];
    snprintf(text, sizeof text, "%s+%s", a->text, b->text);
    drop(t, a, NULL, NULL);
    drop(t, b, NULL, NULL);
    return make(t, text, strlen(text));
}
%}
%%
input   :   %empty
        |   input line
        ;
line    :   list ';'            { if (t->verbose) printf("list %s\n", $1->text); drop(t, $1, NULL, NULL); }
        |   sum ';'             { if (t->verbose) printf("sum %d\n", $1); }
        |   list "quit"         { drop(t, $1, NULL, NULL); YYABORT; }
        |   error ';'           { if (t->verbose) printf("recovered\n"); }
        ;
list    :   item
        |   list ',' item       { $$ = join(t, $1, $3); }
        ;
item    :   WORD
        |   '(' list ')'        { $$ = $2; }
        ;
sum     :   NUM
        |   sum '+' NUM         { $$ = $1 + $3; }
        ;
%%
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct tally *t) {
    const char *from;
    while (*t->p == ' ') t->p++;
    from = t->p;
    llocp->first_line = llocp->last_line = 1;
    llocp->first_column = (int)(from - t->start) + 1;
    if (!*t->p) return 0;
    if (*t->p >= 'a' && *t->p <= 'z') {
        while (*t->p >= 'a' && *t->p <= 'z') t->p++;
        llocp->last_column = (int)(t->p - t->start);
        if (t->p - from == 4 && strncmp(from, "quit", 4) == 0) return QUIT;
        lvalp->w = make(t, from, (size_t)(t->p - from));
        return WORD;
    }
    if (*t->p >= '0' && *t->p <= '9') {
        lvalp->n = 0;
        while (*t->p >= '0' && *t->p <= '9') lvalp->n = 10 * lvalp->n + (*t->p++ - '0');
        llocp->last_column = (int)(t->p - t->start);
        return NUM;
    }
    llocp->last_column = llocp->first_column;
    return *t->p++;
}

void yyerror(YYLTYPE *llocp, struct tally *t, const char *message) {
    if (t->verbose) printf("%s at %d\n", message, llocp->first_column);
}

static int parse(const char *text, int verbose) {
    struct tally t;
    int status;
    memset(&t, 0, sizeof t);
    t.p = t.start = text;
    t.verbose = verbose;
    status = yyparse(&t);
    printf("status %d: made %d, freed %d, numbers %d, untagged %d\n", status, t.made, t.freed,
           t.numbers, t.untagged);
    return t.made == t.freed ? 0 : 1;
}

int main(void) {
    static const char *const pieces[] = {"ab", "cd", "7", "42", ",", ";", "(", ")", "+", "quit"};
    static char text[40000];
    unsigned seed = 12345;
    size_t used = 0;
    int i, failed = 0;
    failed |= parse("a, b; (c, d e; 1 + 2; f g h; 3 + + 4; (i; j;", 1);
    failed |= parse("k, (l; m, n quit o;", 1);
    failed |= parse("x, (y, 5", 1);
    /* error-heavy input: random pieces, without "quit" so that the whole text is parsed */
    for (i = 0; i < 8000; i++) {
        const char *piece;
        seed = seed * 1103515245u + 12345u;
        piece = pieces[(seed >> 16) % 9];
        memcpy(text + used, piece, strlen(piece));
        used += strlen(piece);
        text[used++] = ' ';
    }
    text[used] = '\0';
    failed |= parse(text, 0);
    return failed;
}
