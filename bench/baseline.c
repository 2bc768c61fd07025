// SPDX-License-Identifier: MIT
/* The speed-of-light baseline for the generated parsers: reads the packed tables back from
   the text of a C parser file that vorg wrote, expands them once into a plain state x token
   action matrix and a state x variable goto matrix, and parses with the same shift/reduce
   loop as the parsers (state and value stacks, a token read only when none is waiting, the
   states from NPACT on reducing without a lookup), one array access per action and one per
   goto. Linked with driver.c, which times yyparse.

   The tables are decoded as the parsers decode them: shift keys through pact/act (descending
   keys, each action mirrored before the central index), defaults through def and the
   exception runs of ex, states from NPACT on reducing by state - DELTA without a lookahead,
   gotos through pgo/go with the variable's default at the central index. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAXDEPTH 10000 /* the parsers' default YYMAXDEPTH, so both accept the same inputs */

typedef struct {
    long* v;
    long n;
} Table;

static Table def, ex, act, pact, go, pgo, rlen;
static long s0, delta, npact, ndef, accept_rule, error_rule, nstate;

static long ncol;         /* token columns: one per key value, then one for all other tokens */
static long nvar;         /* goto columns: one per distinct left side (distinct pgo value) */
static int* columns;      /* the column of each token value up to maxkey */
static long maxkey = 256; /* the largest key value; larger token values take the last column */
static long other;        /* the column of the tokens that are no key */
static int wide;          /* whether the matrices need 32-bit cells */
static void* amatrix;     /* action of state s < NPACT on token column c at s * ncol + c */
static void* gmatrix;     /* goto of state s on variable column v at s * nvar + v */

/* Per mapped rule: the right side's length and the goto column of its left side. */
typedef struct {
    int length;
    int column;
} RuleInfo;
static RuleInfo* rules;

static char* text; /* the parser file */

static void die(const char* what, const char* name) {
    fprintf(stderr, "bench baseline: %s '%s'\n", what, name);
    exit(2);
}

static void* allocate(size_t bytes) {
    void* p = malloc(bytes ? bytes : 1);
    if (!p) die("out of memory for", "the matrices");
    return p;
}

static void read_text(const char* name) {
    FILE* f = fopen(name, "rb");
    long size;
    if (!f) die("cannot read", name);
    fseek(f, 0, SEEK_END);
    size = ftell(f);
    fseek(f, 0, SEEK_SET);
    text = (char*)allocate((size_t)size + 1);
    if (fread(text, 1, (size_t)size, f) != (size_t)size) die("cannot read", name);
    text[size] = 0;
    fclose(f);
}

/* The elements of the array "yyNAME[] = { ... }". */
static Table array(const char* name) {
    char head[64];
    const char *p, *end;
    Table t;
    long capacity = 64;
    sprintf(head, " yy%s[] = {", name);
    p = strstr(text, head);
    if (!p) die("no table", name);
    p += strlen(head);
    end = strchr(p, '}');
    if (!end) die("unterminated table", name);
    t.v = (long*)allocate(sizeof(long) * (size_t)capacity);
    t.n = 0;
    while (p < end) {
        char* next;
        long value = strtol(p, &next, 10);
        if (next == p) {
            p++;
            continue;
        }
        if (t.n == capacity) {
            long* bigger = (long*)realloc(t.v, sizeof(long) * (size_t)(capacity *= 2));
            if (!bigger) die("out of memory for", name);
            t.v = bigger;
        }
        t.v[t.n++] = value;
        p = next;
    }
    return t;
}

/* The value of "#define NAME\tVALUE", following a VALUE that names another constant. */
static long constant(const char* name) {
    char head[128], alias[100];
    const char* p;
    int length = 0;
    sprintf(head, "\n#define %s\t", name);
    p = strstr(text, head);
    if (!p) die("no constant", name);
    p += strlen(head);
    if (*p == '-' || (*p >= '0' && *p <= '9')) return strtol(p, NULL, 10);
    while (length < 99 && p[length] != '\n' && p[length] != ' ' && p[length] != '\t') {
        alias[length] = p[length];
        length++;
    }
    alias[length] = 0;
    return constant(alias);
}

static long integer(const char* name) {
    const char* p = strstr(text, name);
    if (!p) die("no variable", name);
    return strtol(p + strlen(name), NULL, 10);
}

/* The action of a state on a token value, decoded from the packed tables. */
static long packed_action(long state, long token) {
    long m, j, d;
    if (state >= npact) return state - delta;
    m = pact.v[state];
    for (j = 0; act.v[m + j] >= 0 && act.v[m + j] >= token; j++)
        if (act.v[m + j] == token) return act.v[m - 1 - j];
    if (state >= ndef) return error_rule;
    d = def.v[state];
    if (d >= 0) return d;
    for (j = ~d; ex.v[j] >= 0 && ex.v[j] != token; j += 2) {
    }
    return ex.v[j + 1];
}

/* The state entered on the left side of mapped rule r from a state. */
static long packed_goto(long r, long state) {
    long m = pgo.v[r], j;
    for (j = 0; go.v[m + 1 + j] >= 0 && go.v[m + 1 + j] >= state; j++)
        if (go.v[m + 1 + j] == state) return ~go.v[m - 1 - j];
    return ~go.v[m];
}

void baseline_prepare(const char* parser_file) {
    long s, c, r, i, *rows, *values;
    read_text(parser_file);
    def = array("def");
    ex = array("ex");
    act = array("act");
    pact = array("pact");
    go = array("go");
    pgo = array("pgo");
    rlen = array("rlen");
    s0 = constant("YYS0");
    delta = constant("YYDELTA");
    npact = constant("YYNPACT");
    ndef = constant("YYNDEF");
    accept_rule = constant("YYrACCEPT");
    error_rule = constant("YYrERROR");
    nstate = integer("yynstate = ");
    free(text);

    /* Token columns: the key values in ascending order (the values >= 0 of act are all keys,
       its actions are negative); a token that is no key anywhere takes every state's default,
       so all such tokens share the last column. */
    for (i = 0; i < act.n; i++)
        if (act.v[i] > maxkey) maxkey = act.v[i];
    for (i = 0; i + 1 < ex.n; i += 2)
        if (ex.v[i] > maxkey) maxkey = ex.v[i];
    columns = (int*)allocate(sizeof(int) * (size_t)(maxkey + 1));
    for (i = 0; i <= maxkey; i++) columns[i] = -1;
    columns[0] = 0; /* the end of the input is always a column */
    for (i = 0; i < act.n; i++)
        if (act.v[i] >= 0) columns[act.v[i]] = 0;
    for (i = 0; i + 1 < ex.n; i += 2)
        if (ex.v[i] >= 0) columns[ex.v[i]] = 0;
    ncol = 0;
    for (i = 0; i <= maxkey; i++)
        if (columns[i] == 0) columns[i] = (int)ncol++;
    other = ncol++;
    for (i = 0; i <= maxkey; i++)
        if (columns[i] < 0) columns[i] = (int)other;
    values = (long*)allocate(sizeof(long) * (size_t)ncol);
    for (i = 0; i <= maxkey; i++)
        if (columns[i] != other) values[columns[i]] = i;
    values[other] = maxkey + 1;

    /* Goto columns: the rules of one left side share its goto list, so one column per
       distinct pgo value. The rules of $accept are never reduced through a goto. */
    rules = (RuleInfo*)allocate(sizeof(RuleInfo) * (size_t)rlen.n);
    rows = (long*)allocate(sizeof(long) * (size_t)rlen.n);
    nvar = 0;
    for (r = 0; r < rlen.n; r++) {
        for (i = 0; i < nvar && pgo.v[rows[i]] != pgo.v[r]; i++) {
        }
        if (i == nvar) rows[nvar++] = r;
        rules[r].length = (int)rlen.v[r];
        rules[r].column = (int)i;
    }

    wide = nstate > 32767 || rlen.n > 32767;
    /* States from NPACT on reduce without a lookup, as in the parsers: no action rows. */
    amatrix = allocate((wide ? sizeof(int) : sizeof(short)) * (size_t)(npact * ncol));
    gmatrix = allocate((wide ? sizeof(int) : sizeof(short)) * (size_t)(nstate * nvar));
    for (s = 0; s < nstate; s++) {
        for (c = 0; c < ncol && s < npact; c++) {
            long a = packed_action(s, values[c]);
            if (wide)
                ((int*)amatrix)[s * ncol + c] = (int)a;
            else
                ((short*)amatrix)[s * ncol + c] = (short)a;
        }
        for (i = 0; i < nvar; i++) {
            long g = packed_goto(rows[i], s);
            if (wide)
                ((int*)gmatrix)[s * nvar + i] = (int)g;
            else
                ((short*)gmatrix)[s * nvar + i] = (short)g;
        }
    }
    free(rows);
    free(values);
    fprintf(stderr, "bench baseline: %ld states, %ld token columns, %ld goto columns, %ld KiB\n",
            nstate, ncol, nvar,
            (long)((wide ? sizeof(int) : sizeof(short)) * (size_t)(npact * ncol + nstate * nvar)) /
                1024);
}

int yylex(void);
void yyerror(const char* message);
int yylval; /* the scanner's value of the last token, as in the parsers */

/* The parse loop on cells of one width: CELL is short or int. */
#define PARSE_LOOP(name, CELL)                                                                     \
    static int name(void) {                                                                        \
        static int states[MAXDEPTH + 1], values[MAXDEPTH + 1];                                     \
        const CELL* am = (const CELL*)amatrix;                                                     \
        const CELL* gm = (const CELL*)gmatrix;                                                     \
        int top = 0, token = -1, column = 0, a, length, value;                                     \
        states[0] = (int)s0;                                                                       \
        values[0] = 0;                                                                             \
        for (;;) {                                                                                 \
            if (token < 0) {                                                                       \
                token = yylex();                                                                   \
                if (token < 0) token = 0;                                                          \
                column = token <= maxkey ? columns[token] : (int)other;                            \
            }                                                                                      \
            a = states[top] >= npact ? states[top] - (int)delta : am[states[top] * ncol + column]; \
            if (a < 0) { /* shift */                                                               \
                if (++top >= MAXDEPTH) break;                                                      \
                states[top] = ~a;                                                                  \
                values[top] = yylval;                                                              \
                token = -1;                                                                        \
                continue;                                                                          \
            }                                                                                      \
            if (a == accept_rule) {                                                                \
                if (token == 0) return 0;                                                          \
                break;                                                                             \
            }                                                                                      \
            if (a == error_rule) break;                                                            \
            length = rules[a].length;                                                              \
            value = values[top + 1 - (length ? length : 1)];                                       \
            top -= length;                                                                         \
            a = gm[states[top] * nvar + rules[a].column];                                          \
            if (++top >= MAXDEPTH) break;                                                          \
            states[top] = a;                                                                       \
            values[top] = value;                                                                   \
        }                                                                                          \
        yyerror("syntax error");                                                                   \
        return 1;                                                                                  \
    }

PARSE_LOOP(parse_narrow, short)
PARSE_LOOP(parse_wide, int)

int yyparse(void) {
    return wide ? parse_wide() : parse_narrow();
}
