/* Table-driven LALR(1) parser (C). The generator copies this prototype into the parser
   file in three stages: this first stage comes before the user's declarations, the second
   after the parse tables (it holds the actions), the third ends the file. Its escapes
   are listed in docs/prototype.md of the generator's sources.
   The parser file written from this prototype, with the text copied from it, belongs to
   the user of the generator, who may use, change and distribute it under any terms. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifndef YYDEBUG
#define YYDEBUG $Y
#endif
#if defined(__cplusplus) && defined(__GNUC__)
/* Compiled as C++: the debugging name tables are char * arrays of string literals. */
#pragma GCC diagnostic ignored "-Wwrite-strings"
#endif
$?{C
$?yint yylex(void);
$?yvoid yyerror(const char *message);
int yyparse(void);
$?}
$?pextern int yynerrs, yydebug;
$?Pextern int yydebug;
$?{Y
/* The macros of the actions, for the user code too. */
#define yyerrok (yyerrflag = 0)
#define yyclearin (yychar = -1)
#define YYACCEPT goto yyaccept
#define YYABORT goto yyabort
#define YYERROR goto yyrecover
#define YYRECOVERING() (yyerrflag != 0)
$?}
$H#ifndef $G
#define $G
$?Cint yyparse(void);
$?Cextern int yychar, yyerrflag, yynerrs, yydebug;
$E$@
/* ---- the parser proper: settings, state, stacks ---- */
#ifndef YYMAXDEPTH
#define YYMAXDEPTH 10000 /* most entries the stacks may grow to */
#endif
#ifndef YYINITDEPTH
#define YYINITDEPTH 200 /* entries the stacks have in the frame of yyparse */
#endif
$?{y
#define yyerrok (yyerrflag = 0)
#define yyclearin (yychar = -1)
#define YYACCEPT goto yyaccept
#define YYABORT goto yyabort
#define YYERROR goto yyrecover
#define YYRECOVERING() (yyerrflag != 0)
$?}

$?{p
int yychar = -1;  /* the lookahead token, -1 when none is waiting */
int yyerrflag;    /* 3 after an error, counted down by each shifted token */
int yynerrs;      /* syntax errors reported in this parse */
$?}
int yydebug;      /* with YYDEBUG, non-zero writes a trace to standard error */
$?pYYSTYPE yylval;   /* the value of the token the scanner returned last */
$?pYYSTYPE yyval;    /* the value of the phrase being reduced */
$?{L

/* Locations: the default location of a reduction spans its right side, from the first
   symbol's start to the last one's end; an empty right side sits at the end of the symbol
   below it (Rhs[0], the location below the right side, exists even at the bottom). */
#ifndef YYLLOC_DEFAULT
#define YYLLOC_DEFAULT(Current, Rhs, N)                                                   \
    do {                                                                                  \
        if (N) {                                                                          \
            (Current).first_line = YYRHSLOC(Rhs, 1).first_line;                           \
            (Current).first_column = YYRHSLOC(Rhs, 1).first_column;                       \
            (Current).last_line = YYRHSLOC(Rhs, N).last_line;                             \
            (Current).last_column = YYRHSLOC(Rhs, N).last_column;                         \
        } else {                                                                          \
            (Current).first_line = (Current).last_line = YYRHSLOC(Rhs, 0).last_line;      \
            (Current).first_column = (Current).last_column = YYRHSLOC(Rhs, 0).last_column; \
        }                                                                                 \
    } while (0)
#endif
#ifndef YYRHSLOC
#define YYRHSLOC(Rhs, K) ((Rhs)[K])
#endif
$?}
$?{p
$?{L
#ifdef YYLTYPE_IS_TRIVIAL
YYLTYPE yylloc = {1, 1, 1, 1}; /* the location of the token the scanner returned last */
#else
YYLTYPE yylloc;
#endif
$?}
$?}

/* ---- finding actions and gotos ----
   The generator derives the lookup's tables from the packed ones. Every state's row of shifts
   and exceptions lies in yycomb from the state's base on, each cell holding the token it is
   for beside the action, so a state's action on a token is one look: the cell at base + token
   when it names the token, else the state's default (no row has another's base, so a cell
   that names the token is the row's). A state's record in yyrow holds its base (YYNOLOOK when
   it reduces without looking at the token), its default action and the default rule's entries
   of yyrule: its length (-1 for accepting, an error and the two-token lookahead), the place of
   $$$$ below the top, and where its goto is found: the goto lists lie in yygocomb as the rows do
   in yycomb, keyed by the uncovered state, each at its base, else the default goto serves. */
$T
/* The key of a token value in the rows: the value itself, or its number from yykey when the
   values lie too far apart, and from yyfar, found by halving, for a value beyond yykey (NOKEY,
   which no row has, for a value that no token has). */
#ifdef YYNFAR
static int yyfarkey(int token) {
    unsigned low = 0, high = YYNFAR;
    while (low < high) {
        unsigned mid = (low + high) / 2;
        if (yyfar[2 * mid] < token)
            low = mid + 1;
        else
            high = mid;
    }
    return low < YYNFAR && yyfar[2 * low] == token ? yyfar[2 * low + 1] : YYNOKEY;
}
#define YYKEY(token) ((unsigned)(token) < YYNKEY ? yykey[token] : yyfarkey(token))
#elif defined YYNKEY
#define YYKEY(token) ((unsigned)(token) < YYNKEY ? yykey[token] : YYNOKEY)
#else
#define YYKEY(token) (token)
#endif
/* The action of a state on a token, as the packed tables give it: v < 0 shift to state ~v,
   v >= 0 reduce by mapped rule v. */
static inline int yyaction(int state, int token) {
    int key = YYKEY(token);
    unsigned i = (unsigned)yyrow[8 * state] + (unsigned)key;
    return i < YYNCOMB && yycomb[2 * i] == key ? yycomb[2 * i + 1] : yyrow[8 * state + 1];
}

/* The state entered on the left side of mapped rule r from the uncovered state. */
static inline int yygoto(int r, int state) {
    unsigned i = (unsigned)yyrule[4 * r + 2] + (unsigned)state;
    int target = yyrule[4 * r + 3];
    if (i < YYNGOCOMB) {
        int listed = yygocomb[2 * i + 1];
        if (yygocomb[2 * i] == state) target = listed;
    }
    return target;
}

#if YYDEBUG
/* The name of a token value for the trace: $$end, a character, or a declared name. */
$?{P
/* Parses may run at once in several threads: each has its own buffer for a name. */
#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L && !defined(__STDC_NO_THREADS__)
#define YYTHREAD _Thread_local
#elif defined(__GNUC__)
#define YYTHREAD __thread
#else
#define YYTHREAD
#endif
$?}
static const char *yytokname(int token) {
$?p    static char buffer[32];
$?P    static YYTHREAD char buffer[32];
    int i;
    if (token == 0) return "$$end";
    if (token >= 256) {
        for (i = 0; i <= token - 256; i++)
            if (!yystoken[i]) break;
        if (i > token - 256) return yystoken[token - 256];
    }
    if (token == '\n') return "'\\n'";
    if (token == '\t') return "'\\t'";
    if (token > 32 && token < 127) sprintf(buffer, "'%c'", token);
    else sprintf(buffer, "token %d", token);
    return buffer;
}
/* The left side of mapped rule m. The goto lists lie in the order of the variables, so the
   rank of the rule's goto index among those of the other rules names its variable (rule 0
   and the three placeholder rules belong to $$accept). */
static const char *yylhsname(int m) {
    int i, j, rank = 0;
    for (i = 0; i < yynrule; i++) {
        if (yyrmap[i] == 0 || yyrmap[i] >= yynrule - 3 || yypgo[i] >= yypgo[m]) continue;
        for (j = 0; j < i; j++)
            if (yyrmap[j] != 0 && yyrmap[j] < yynrule - 3 && yypgo[j] == yypgo[i]) break;
        if (j == i) rank++;
    }
    return rank + 1 < yynvar ? yysvar[rank + 1] : "?";
}
#define YYTRACE(args)                                                                        \
    do {                                                                                     \
        if (yydebug) fprintf args;                                                          \
    } while (0)
$?{Y
#ifdef YYPRINTVALUE
/* A shifted token with its value, as its %printer code writes it. */
#define YYTRACESHIFT(token, value, location)                                                 \
    do {                                                                                     \
        if (yydebug) {                                                                       \
            fprintf(stderr, "shift %s (", yytokname(token));                                 \
            YYPRINTVALUE(token, value, location);                                            \
            fputs(")\n", stderr);                                                            \
        }                                                                                    \
    } while (0)
#endif
$?}
#else
#define YYTRACE(args) ((void)0)
#endif
$?{Y
#ifndef YYTRACESHIFT
#define YYTRACESHIFT(token, value, location) YYTRACE((stderr, "shift %s\n", yytokname(token)))
#endif
$?}

/* The scanner's side of one parse: where the scanner puts a token's value (yylval, the
   parse's own in a pure parser), whether it has reported the end, and the token read ahead by
   the two-token lookahead with its value. A pure parser keeps it in its frame, another one
   beside its other state (where the compiler keeps it out of the parse loop's way: some
   instructions fewer per token). Its functions have names of the parser's own only, so the
   lex parameters' names never clash with them. */
typedef struct {
    YYSTYPE *lvalp;
$?L    YYLTYPE *llocp;
    int eof;
    int saved; /* -1 when none */
    YYSTYPE savedlval;
$?L    YYLTYPE savedlloc;
} yyinput;
$?pstatic yyinput yysource; /* a parser that is not pure keeps it with its other state */

/* The next token from the scanner; once it has reported the end (0 or less), the end again
   without calling it, since an interactive scanner may block or fail there. */
static int yynext(yyinput *yysrc$D) {
    int yytoken;
    if (yysrc->eof) return 0;
$?P$?l    yytoken = yylex(yysrc->lvalp$K);
$?P$?L    yytoken = yylex(yysrc->lvalp, yysrc->llocp$K);
$?p    yytoken = yylex($N);
    if (yytoken > 0) return yytoken;
    yysrc->eof = 1;
    return 0;
}

/* Reads the lookahead token: the one the two-token lookahead put aside, or a new one. */
static int yyreadin(yyinput *yysrc$D) {
    int yytoken;
#ifdef YYLR2
    if (yysrc->saved >= 0) {
        yytoken = yysrc->saved;
        *yysrc->lvalp = yysrc->savedlval;
$?L        *yysrc->llocp = yysrc->savedlloc;
        yysrc->saved = -1;
    } else
#endif
        yytoken = yynext(yysrc$K);
    YYTRACE((stderr, "read %s\n", yytokname(yytoken)));
    return yytoken;
}
#define yyread() yyreadin(&yysource$K)

#ifdef YYLR2
/* The two-token lookahead decides a cell with competing actions by trials: each runs the
   tables on the lookahead and the token after it, from the parser's stack, which it only
   reads (the states it pushes go to an overlay of its own). A trial succeeds when the
   second token is shifted, or the input is accepted at its end, and fails on an error.
   A nested cell with competing actions is tried with each of them in table order, each
   on a copy of the overlay, and succeeds when one of them does. The branches of one trial
   share YYLR2STEPS steps (one per action taken); a trial that runs out of them fails. */
#define YYLR2STEPS 10000
typedef struct {
    const int *stack; /* the parser's state stack */
    int token[2];     /* the lookahead and the token after it */
    int steps;        /* steps left to the trial */
} yytrial;

/* One branch of a trial: action on the stack stack[0..base] with from[0..n) above it,
   `used` tokens shifted so far. */
static int yybranch(yytrial *t, int base, const int *from, int n, int action, int used) {
    int size = n + 16, ok = 0, i, state;
    int *over = (int *)malloc(sizeof(int) * (size_t)size);
    if (!over) return 0;
    if (n > 0) memcpy(over, from, sizeof(int) * (size_t)n);
    for (;;) {
        if (--t->steps < 0 || action == YYrERROR) break;
        if (action == YYrACCEPT) {
            ok = t->token[used] == 0;
            break;
        }
        if (action == YYrLR2) {
            state = n > 0 ? over[n - 1] : t->stack[base];
            for (i = 0; yylr2[i] >= 0 && !ok; i += 3)
                if (yylr2[i] == state && yylr2[i + 1] == t->token[used])
                    ok = yybranch(t, base, over, n, yylr2[i + 2], used);
            break;
        }
        if (n + 1 >= size) {
            int *bigger = (int *)realloc(over, sizeof(int) * (size_t)(size *= 2));
            if (!bigger) break;
            over = bigger;
        }
        if (action < 0) {
            over[n++] = ~action;
            if (++used == 2) {
                ok = 1;
                break;
            }
        } else {
            int len = yyrlen[action];
            if (len <= n) {
                n -= len;
            } else {
                base -= len - n;
                n = 0;
                if (base < 0) break;
            }
            state = n > 0 ? over[n - 1] : t->stack[base];
            over[n++] = yygoto(action, state);
        }
        action = yyaction(over[n - 1], t->token[used]);
    }
    free(over);
    return ok;
}

/* The action for a cell with competing actions: the first of them, in table order (shift
   first), whose trial succeeds; else the first. */
static int yyresolvein(const int *yystack, int yydepth, int yytoken, yyinput *yysrc$D) {
    int yyi, yyfirst = -1;
    yytrial yyt;
    if (yysrc->saved < 0) {
        YYSTYPE yykeep = *yysrc->lvalp;
$?L        YYLTYPE yykeeploc = *yysrc->llocp;
        yysrc->saved = yynext(yysrc$K);
        yysrc->savedlval = *yysrc->lvalp;
        *yysrc->lvalp = yykeep;
$?L        yysrc->savedlloc = *yysrc->llocp;
$?L        *yysrc->llocp = yykeeploc;
    }
    yyt.stack = yystack;
    yyt.token[0] = yytoken;
    yyt.token[1] = yysrc->saved;
    for (yyi = 0; yylr2[yyi] >= 0; yyi += 3) {
        if (yylr2[yyi] != yystack[yydepth - 1] || yylr2[yyi + 1] != yytoken) continue;
        if (yyfirst < 0) yyfirst = yyi;
        yyt.steps = YYLR2STEPS;
        if (yybranch(&yyt, yydepth - 1, NULL, 0, yylr2[yyi + 2], 0)) {
            YYTRACE((stderr, "lookahead %s resolves the conflict\n", yytokname(yysrc->saved)));
            return yylr2[yyi + 2];
        }
    }
    return yyfirst >= 0 ? yylr2[yyfirst + 2] : YYrERROR;
}
#define yyresolve(stack, depth) yyresolvein(stack, depth, yychar, &yysource$K)
#endif

/* The stacks: their first YYINITDEPTH entries live in yyparse's frame, so that a parse left
   by a jump (a yyerror that calls longjmp) leaves nothing allocated; a deeper parse moves
   each stack into a block of twice the entries, up to YYSTACKLIMIT, through YYMALLOC and
   YYFREE when the program defines them, else malloc and free. */
#if defined(YYMALLOC) && defined(YYFREE)
#define YYSTACKALLOC YYMALLOC
#define YYSTACKFREE YYFREE
#else
#define YYSTACKALLOC malloc
#define YYSTACKFREE free
#endif
$?y#define YYSTACKLIMIT YYMAXDEPTH
$?Y#define YYSTACKLIMIT (YYMAXDEPTH - 1) /* as the programs of this interface count it */
#define YYFIRSTSIZE (YYINITDEPTH < YYSTACKLIMIT ? YYINITDEPTH : YYSTACKLIMIT)

/* A block of size bytes with the used bytes of the stack at old, which goes unless it is the
   stack's part in the frame; null without memory (the old block stays). */
static void *yygrow(void *old, const void *frame, size_t used, size_t size) {
    void *p = YYSTACKALLOC(size);
    if (p) {
        memcpy(p, old, used);
        if (old != frame) YYSTACKFREE(old);
    }
    return p;
}

$?{V
/* Appends text to the message in buffer (size bytes, used of them in use); returns the new use. */
static size_t yyappend(char *buffer, size_t size, size_t used, const char *text) {
    while (*text && used + 1 < size) buffer[used++] = *text++;
    buffer[used] = '\0';
    return used;
}

/* A syntax error's message, into buffer: "syntax error, unexpected" and the token c, then the
   tokens that have an action in the state (error never), when they are at most four. */
static const char *yyverbose(char *buffer, size_t size, int state, int c) {
    int expected[4], n = 0, k;
    const char *name = "invalid token";
    char single[4];
    size_t used;
    for (k = 0; k < YYVTOKENS; k++) {
        int t = yyvvalue[k], a;
        if (t == c) name = yyvname[k];
        if (t == 256 || n < 0) continue;
        a = yyaction(state, t);
        if (a == YYrERROR || (a == YYrACCEPT && t != 0)) continue;
        if (n == 4) n = -1;
        else expected[n++] = k;
    }
    if (name[0] == 'i' && c > 32 && c < 127) {
        single[0] = '\'';
        single[1] = (char)c;
        single[2] = '\'';
        single[3] = '\0';
        name = single;
    }
    used = yyappend(buffer, size, 0, "syntax error, unexpected ");
    used = yyappend(buffer, size, used, name);
    for (k = 0; k < n; k++) {
        used = yyappend(buffer, size, used, k == 0 ? ", expecting " : " or ");
        used = yyappend(buffer, size, used, yyvname[expected[k]]);
    }
    return buffer;
}

$?}
/* Parses the input; 0 when it was accepted, 1 on an unrecoverable error. */
int yyparse($Q) {
$?{P
    int yychar = -1;      /* the lookahead token, -1 when none is waiting */
    int yyerrflag = 0;    /* 3 after an error, counted down by each shifted token */
    int yynerrs = 0;      /* syntax errors reported in this parse */
    YYSTYPE yylval;       /* the value of the token the scanner returned last */
    YYSTYPE yyval;        /* the value of the phrase being reduced */
$?}
$?P    yyinput yysource;     /* the scanner's side */
$?P$?L    YYLTYPE yylloc;       /* the location of the token the scanner returned last */
$?{L
    YYLTYPE yylsa[YYINITDEPTH];  /* location stack, parallel to the state stack */
    YYLTYPE *yyls = yylsa;
    YYLTYPE yyloc;        /* the location of the phrase being reduced */
    YYLTYPE *yylpvt;      /* top of the location stack while an action runs */
    YYLTYPE yyerange[3];  /* error recovery: [1] where the error token starts, [2] ends */
    int yyerrtop = -1;    /* the entry of the error token shifted last */
$?}
    int yyssa[YYINITDEPTH];       /* state stack */
    int *yys = yyssa;
    YYSTYPE yyvsa[YYINITDEPTH];   /* value stack, parallel to the state stack */
    YYSTYPE *yyv = yyvsa;
    int yysize = YYFIRSTSIZE; /* entries the stacks have room for */
    int yydepth = 0;       /* entries in use */
    int yystate = YYS0;    /* the state to push next */
    int yym, yylen, yyresult;
    size_t yyrec;          /* the state's record in yyrow, or the rule's in yyrule */
    int yyvalat, yygobase, yygodefault; /* the reduction's rule: where $$$$ is, where its goto is */
    YYSTYPE *yypvt;        /* top of the value stack while an action runs */
$A
    /* the packed tables define the parser; the lookup reads its own, derived from them */
    (void)yydef, (void)yyex, (void)yyact, (void)yypact, (void)yygo, (void)yypgo, (void)yyrlen;
    yychar = -1;
$?{P
    memset(&yylval, 0, sizeof yylval);
$?{L
    memset(&yylloc, 0, sizeof yylloc);
#ifdef YYLTYPE_IS_TRIVIAL
    yylloc.first_line = yylloc.first_column = yylloc.last_line = yylloc.last_column = 1;
#endif
$?}
$?}
$?L    yyloc = yylloc;
$?L    memset(yyerange, 0, sizeof yyerange);
    yysource.lvalp = &yylval;
$?L    yysource.llocp = &yylloc;
    yysource.eof = 0;
    yysource.saved = -1;
    memset(&yysource.savedlval, 0, sizeof yysource.savedlval);
    yyerrflag = 0;
    yynerrs = 0;
    memset(&yyval, 0, sizeof yyval);
$?Y$I

yypush: /* push yystate with yyval, growing the stacks up to YYSTACKLIMIT */
    if (yydepth >= yysize) {
        int newsize = 2 * yysize;
        int *s;
        YYSTYPE *v;
        if (yysize >= YYSTACKLIMIT) {
$?e            yyerror($R"parser stack overflow");
$?E            yyerror($R"memory exhausted");
$?X            YYDESTROY(yydkey[yystate], yyval, yyloc); /* the value that found no room */
$?e            goto yyabort;
$?E            goto yyexhausted;
        }
        if (newsize > YYSTACKLIMIT) newsize = YYSTACKLIMIT;
        s = (int *)yygrow(yys, yyssa, sizeof(int) * (size_t)yysize, sizeof(int) * (size_t)newsize);
        if (s) yys = s;
        v = s ? (YYSTYPE *)yygrow(yyv, yyvsa, sizeof(YYSTYPE) * (size_t)yysize,
                                  sizeof(YYSTYPE) * (size_t)newsize)
              : NULL;
        if (!v) goto yynomemory;
        yyv = v;
$?{L
        {
            YYLTYPE *l = (YYLTYPE *)yygrow(yyls, yylsa, sizeof(YYLTYPE) * (size_t)yysize,
                                           sizeof(YYLTYPE) * (size_t)newsize);
            if (!l) goto yynomemory;
            yyls = l;
        }
$?}
        yysize = newsize;
    }
    yys[yydepth] = yystate;
    yyv[yydepth] = yyval;
$?L    yyls[yydepth] = yyloc;
    yydepth++;
    YYTRACE((stderr, "state %d\n", yysmap[yystate]));

yytry: /* the action of yystate, the state on top, for the waiting token */
    yyrec = 8 * (size_t)yystate;
    yym = yyrow[yyrec];
    if (yychar < 0) {
        if (yym == YYNOLOOK) goto yydefault; /* it reduces without looking at the token */
        yychar = yyread();
    }
    {
        int yyk = YYKEY(yychar);
        size_t yyi = (unsigned)yym + (unsigned)yyk;
        if (yyi < YYNCOMB && yycomb[2 * yyi] == yyk) {
            yym = yycomb[2 * yyi + 1];
            goto yylisted;
        }
    }
yydefault: /* the state's default action, its rule's entries from the state's record */
    yym = yyrow[yyrec + 1];
    yylen = yyrow[yyrec + 2];
    yyvalat = yyrow[yyrec + 3];
    yygobase = yyrow[yyrec + 4];
    yygodefault = yyrow[yyrec + 5];
    goto yyreduce;

yylisted: /* an action of the state's row, or the one the two-token lookahead chose */
    if (yym < 0) { /* shift */
$?y        YYTRACE((stderr, "shift %s\n", yytokname(yychar)));
$?Y        YYTRACESHIFT(yychar, yylval, yylloc);
        yystate = ~yym;
        yychar = -1;
        if (yyerrflag > 0) yyerrflag--;
        if (yydepth < yysize) { /* room: the token's value goes straight onto the stack */
            yys[yydepth] = yystate;
            yyv[yydepth] = yylval;
$?L            yyls[yydepth] = yylloc;
            yydepth++;
            YYTRACE((stderr, "state %d\n", yysmap[yystate]));
            goto yytry;
        }
        yyval = yylval;
$?L        yyloc = yylloc;
        goto yypush;
    }
    yyrec = 4 * (size_t)yym; /* the rule's record in yyrule */
    yylen = yyrule[yyrec];
    yyvalat = yyrule[yyrec + 1];
    yygobase = yyrule[yyrec + 2];
    yygodefault = yyrule[yyrec + 3];

yyreduce: /* reduce by mapped rule yym: pop its right side, run its action, take the goto */
    if (yylen < 0) { /* no rule: accepting, an error or the two-token lookahead, which read
                        the token even as the default of a state that reduces without it */
        if (yychar < 0) yychar = yyread();
#ifdef YYLR2
        if (yym == YYrLR2) {
            yym = yyresolve(yys, yydepth);
            goto yylisted;
        }
#endif
        /* accepting only at the end of the input, even as a state's default */
        if (yym == YYrACCEPT && yychar == 0) goto yyaccept;
        goto yyerrlab;
    }
    YYTRACE((stderr, "reduce by rule %d (%s)\n", yyrmap[yym], yylhsname(yym)));
    yypvt = &yyv[yydepth - 1];
    yyval = yypvt[yyvalat];
$?L    yylpvt = &yyls[yydepth - 1];
$?L    YYLLOC_DEFAULT(yyloc, (yylpvt - yylen), yylen);
    yydepth -= yylen;
    switch (yym) {
$A
    }
    { /* the goto from the uncovered state */
        int yyuncovered = yys[yydepth - 1];
        size_t yyi = (unsigned)yygobase + (unsigned)yyuncovered;
        yystate = yygodefault;
        if (yyi < YYNGOCOMB) {
            int yytarget = yygocomb[2 * yyi + 1];
            if (yygocomb[2 * yyi] == yyuncovered) yystate = yytarget;
        }
    }
    goto yypush;

yyerrlab: /* a syntax error found by the tables; the offending token is read first, even in
            a state that has no action at all, so that the message and yychar name it */
    if (yychar < 0) yychar = yyread();
    if (yyerrflag == 0) {
$?v        yyerror($R"syntax error");
$?V        char yymessage[1024];
$?V        yyerror($Ryyverbose(yymessage, sizeof yymessage, yystate, yychar));
        yynerrs++;
    }
    goto yyrecover;
yyrecover: /* also the target of YYERROR, which writes no message */
    if (yyerrflag == 3) { /* nothing shifted since the last error: drop the token */
        if (yychar < 0) yychar = yyread(); /* after YYERROR: so each round moves on */
        if (yychar == 0) goto yyabort;
        YYTRACE((stderr, "discard %s\n", yytokname(yychar)));
$?{L
        if (yyerrtop == yydepth - 1) { /* the error token spans the tokens it discards */
            yyerange[1] = yyls[yydepth - 1];
            yyerange[2] = yylloc;
            YYLLOC_DEFAULT(yyls[yydepth - 1], yyerange, 2);
        }
$?}
$?X        YYDESTROY(yychar, yylval, yylloc);
        yychar = -1;
        yystate = yys[yydepth - 1];
        goto yytry;
    }
    yyerrflag = 3;
$?L    yyerange[1] = yylloc; /* the offending token, unless symbols are popped */
    while (yydepth > 0) { /* pop to a state that shifts the error token */
        yym = yyaction(yys[yydepth - 1], 256);
        if (yym < 0) {
            YYTRACE((stderr, "shift error in state %d\n", yysmap[yys[yydepth - 1]]));
            yystate = ~yym;
            yyval = yylval; /* the error token's value: the token that caused the error */
$?{L
            yyerange[2] = yylloc;
            YYLLOC_DEFAULT(yyloc, yyerange, 2);
            yyerrtop = yydepth;
$?}
            goto yypush;
        }
        YYTRACE((stderr, "error recovery pops state %d\n", yysmap[yys[yydepth - 1]]));
$?L        yyerange[1] = yyls[yydepth - 1];
$?X        YYDESTROY(yydkey[yys[yydepth - 1]], yyv[yydepth - 1], yyls[yydepth - 1]);
        yydepth--;
    }
    goto yyabort;

yynomemory: /* a stack could not grow: the value that found no room goes too */
$?e    yyerror($R"out of memory for the parser stacks");
$?E    yyerror($R"memory exhausted");
$?X    YYDESTROY(yydkey[yystate], yyval, yyloc);
$?e    goto yyabort;
$?E    goto yyexhausted;

yyaccept:
    yyresult = 0;
    goto yyreturn;
yyabort:
    yyresult = 1;
$?{E
    goto yyreturn;
yyexhausted: /* the stacks cannot grow */
    yyresult = 2;
$?}
yyreturn:
$?{X
    /* the values still held: the lookahead, the one read ahead and the stacks' (the start
       symbol's after acceptance) */
    if (yychar > 0) YYDESTROY(yychar, yylval, yylloc);
#ifdef YYLR2
    if (yysource.saved > 0)
        YYDESTROY(yysource.saved, yysource.savedlval, yysource.savedlloc);
#endif
    while (yydepth > 0) {
        yydepth--;
        YYDESTROY(yydkey[yys[yydepth]], yyv[yydepth], yyls[yydepth]);
    }
$?}
    if (yys != yyssa) YYSTACKFREE(yys);
    if (yyv != yyvsa) YYSTACKFREE(yyv);
$?L    if (yyls != yylsa) YYSTACKFREE(yyls);
    return yyresult;
}
$@$H
#endif
$E$?y
