/* Table-driven LALR(1) parser (C). The generator copies this prototype into the parser
   file in three stages: this first stage comes before the user's declarations, the second
   after the parse tables (it holds the actions), the third ends the file. */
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
$?C$?yint yylex(void);
$?C$?yvoid yyerror(const char *message);
$?Cint yyparse(void);
$?pextern int yynerrs, yydebug;
$?Pextern int yydebug;
$?Y/* The macros of the actions, for the user code too. */
$?Y#define yyerrok (yyerrflag = 0)
$?Y#define yyclearin (yychar = -1)
$?Y#define YYACCEPT goto yyaccept
$?Y#define YYABORT goto yyabort
$?Y#define YYERROR goto yyrecover
$?Y#define YYRECOVERING() (yyerrflag != 0)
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
$?y#define yyerrok (yyerrflag = 0)
$?y#define yyclearin (yychar = -1)
$?y#define YYACCEPT goto yyaccept
$?y#define YYABORT goto yyabort
$?y#define YYERROR goto yyrecover
$?y#define YYRECOVERING() (yyerrflag != 0)

$?pint yychar = -1;  /* the lookahead token, -1 when none is waiting */
$?pint yyerrflag;    /* 3 after an error, counted down by each shifted token */
$?pint yynerrs;      /* syntax errors reported in this parse */
int yydebug;      /* with YYDEBUG, non-zero writes a trace to standard error */
$?pYYSTYPE yylval;   /* the value of the token the scanner returned last */
$?pYYSTYPE yyval;    /* the value of the phrase being reduced */
$?L
$?L/* Locations: the default location of a reduction spans its right side, from the first
$?L   symbol's start to the last one's end; an empty right side sits at the end of the symbol
$?L   below it (Rhs[0], the location below the right side, exists even at the bottom). */
$?L#ifndef YYLLOC_DEFAULT
$?L#define YYLLOC_DEFAULT(Current, Rhs, N)                                                   \
$?L    do {                                                                                  \
$?L        if (N) {                                                                          \
$?L            (Current).first_line = YYRHSLOC(Rhs, 1).first_line;                           \
$?L            (Current).first_column = YYRHSLOC(Rhs, 1).first_column;                       \
$?L            (Current).last_line = YYRHSLOC(Rhs, N).last_line;                             \
$?L            (Current).last_column = YYRHSLOC(Rhs, N).last_column;                         \
$?L        } else {                                                                          \
$?L            (Current).first_line = (Current).last_line = YYRHSLOC(Rhs, 0).last_line;      \
$?L            (Current).first_column = (Current).last_column = YYRHSLOC(Rhs, 0).last_column; \
$?L        }                                                                                 \
$?L    } while (0)
$?L#endif
$?L#ifndef YYRHSLOC
$?L#define YYRHSLOC(Rhs, K) ((Rhs)[K])
$?L#endif
$?p$?L#ifdef YYLTYPE_IS_TRIVIAL
$?p$?LYYLTYPE yylloc = {1, 1, 1, 1}; /* the location of the token the scanner returned last */
$?p$?L#else
$?p$?LYYLTYPE yylloc;
$?p$?L#endif

/* ---- finding keys in the packed tables ----
   A state's shift keys (token values, descending in yyact) and a variable's goto keys (states,
   descending in yygo) are runs that a lookup scans up to the key. Long runs are found faster,
   with what is worked out once per process, on the first call of yyparse: a byte per state and
   per rule tells how (made only for a table that has long runs). 0: its run is scanned. Up to
   YYHALVE: the run, of that length, is searched by halving. YYDENSE: the run's keys are dense
   (at least 8 in each 64 values, on average), and a bit map finds a key's place with one
   popcount: a bit for each key, 64 to a word, and beside each word the number of keys in the
   words above it. YYLONG: a run of more keys than a byte holds, searched by halving. The maps
   and the long lengths are found through a small hash keyed by the run's start. The gotos are
   found with one look instead: the goto lists lie over one another in a comb, each at a base
   where its keys (states) fall on free places, and the place base + state holds the target when
   its check names the list, else the list's default serves. Without memory for all this (or with
   YYGOCOMB 0 for the gotos) the runs serve; every way finds the same action. */
#ifndef YYGOCOMB
#define YYGOCOMB 1 /* 0: the gotos too are found in their runs (no comb, less memory) */
#endif
#define YYSCAN 32 /* shift runs of at most this many keys are scanned (tokens and states are
                     never negative, so a scan stops at the negative value that ends a run; a
                     scan's branches are foreseen better than halving's) */
#define YYGOSCAN 8 /* the same for goto runs */
#define YYHALVE 253 /* the longest run whose length the byte holds */
#define YYDENSE 254
#define YYLONG 255
#include <stdint.h>
typedef unsigned long long yyword;
static int yyindexed;            /* the lookup has been prepared, or could not be */
static unsigned char *yyactlen;  /* per state: how its shift keys are found (above) */
static unsigned char *yygolen;   /* per mapped rule: the same for its goto keys */
static int *yyruns;              /* hash: key 2 m + kind (-1 a free slot), then the offset of
                                    the map in yymaps or the length */
static unsigned yyrunbits;       /* the hash has 2 to this power slots */
static yyword *yymaps;           /* the bit maps: the number of the first word, then the
                                    words, each followed by the count of the keys above it */
static size_t yymapsused, yymapssize; /* words of yymaps in use and allocated */
static uint16_t *yygobase;       /* per mapped rule: the base of its goto list in the comb */
static uint16_t *yygocomb;       /* per place: the start of the goto list it belongs to in
                                    yygo (0xffff for none), then its target */
static size_t yycombsize;        /* places */

#if defined(__GNUC__) && defined(__POPCNT__)
#define yypopcount(w) __builtin_popcountll(w)
#else
/* The bits set in w, counted in parallel (no call, where the processor has no popcount). */
static int yypopcount(yyword w) {
    w -= (w >> 1) & 0x5555555555555555ULL;
    w = (w & 0x3333333333333333ULL) + ((w >> 2) & 0x3333333333333333ULL);
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return (int)((w * 0x0101010101010101ULL) >> 56);
}
#endif

/* Key j of the run at m: a shift key of yyact (go 0) or a goto key of yygo (go 1). */
static int yykey(int go, int m, int j) { return go ? yygo[m + 1 + j] : yyact[m + j]; }

/* The first slot to look at, in a hash of 2 to the power bits slots, for a run's key. */
static unsigned yyslot(int key, unsigned bits) {
    return ((unsigned)key * 2654435761u) >> (32 - bits);
}

/* Enters (or finds) the run with key in a hash of 2 to the power bits slots; the slot. */
static int *yyrunput(int *hash, unsigned bits, int key) {
    unsigned i = yyslot(key, bits), mask = (1u << bits) - 1;
    while (hash[2 * i] >= 0 && hash[2 * i] != key) i = (i + 1) & mask;
    hash[2 * i] = key;
    return hash + 2 * i;
}

/* The hash's value for the run of kind go (0 shifts, 1 gotos) starting at m. */
static int yyrunvalue(int go, int m) {
    unsigned i = yyslot(2 * m + go, yyrunbits), mask = (1u << yyrunbits) - 1;
    while (yyruns[2 * i] != 2 * m + go) i = (i + 1) & mask;
    return yyruns[2 * i + 1];
}

/* The words a map of the n keys of the run at m spans, or 0 when its keys are not dense. */
static size_t yydensewords(int go, int m, int n) {
    size_t words = (size_t)(yykey(go, m, 0) / 64 - yykey(go, m, n - 1) / 64 + 1);
    return (size_t)n >= 8 * words ? words : 0;
}

/* Builds the map of the run at m (n keys, spanning words); its offset, or -1 without memory. */
static int yymapbuild(int go, int m, int n, size_t words) {
    size_t need = 1 + 2 * words, w;
    yyword *map;
    int j, k, first = yykey(go, m, n - 1) / 64, above = 0;
    if (yymapsused + need > yymapssize) {
        size_t size = 2 * yymapssize + need;
        yyword *bigger = (yyword *)realloc(yymaps, size * sizeof(yyword));
        if (!bigger) return -1;
        yymaps = bigger;
        yymapssize = size;
    }
    map = yymaps + yymapsused;
    memset(map, 0, need * sizeof(yyword));
    map[0] = (yyword)first;
    for (j = 0; j < n; j++) {
        k = yykey(go, m, j);
        map[1 + 2 * (size_t)(k / 64 - first)] |= (yyword)1 << (k % 64);
    }
    for (w = words; w-- > 0;) {
        map[2 + 2 * w] = (yyword)above;
        above += yypopcount(map[1 + 2 * w]);
    }
    yymapsused += need;
    return (int)(map - yymaps);
}

/* The long runs of one table, for states or rules 0..count-1 (their runs start at yypact or
   yypgo): each gets its byte in ways and, when it needs one, enters the hash (with its map),
   when these are given; hashed counts the states or rules whose run needs the hash. The
   number of long runs, or -1 when a map could not be allocated. */
static int yymarkruns(int go, unsigned char *ways, int count, int *hash, unsigned bits,
                      int *hashed) {
    int i, n, m, found = 0, *slot;
    size_t words;
    const int scan = go ? YYGOSCAN : YYSCAN;
    for (i = 0; i < count; i++) {
        m = go ? yypgo[i] : yypact[i];
        for (n = 0; n <= scan && yykey(go, m, n) >= 0; n++) {
        }
        if (n <= scan) continue;
        found++;
        while (yykey(go, m, n) >= 0) n++;
        words = yydensewords(go, m, n);
        if (ways) ways[i] = (unsigned char)(words ? YYDENSE : n <= YYHALVE ? n : YYLONG);
        if (!words && n <= YYHALVE) continue;
        ++*hashed;
        if (!hash) continue;
        slot = yyrunput(hash, bits, 2 * m + go);
        if (slot[1] < 0) slot[1] = words ? yymapbuild(go, m, n, words) : n;
        if (slot[1] < 0) return -1;
    }
    return found;
}

/* The power of 2 that gives a hash at least twice as many slots as n runs. */
static unsigned yyhashbits(int n) {
    unsigned bits = 1;
    while ((1 << bits) < 2 * n) bits++;
    return bits;
}

/* The number of goto keys of the list at m. */
static int yygokeys(int m) {
    int n = 0;
    while (yygo[m + 1 + n] >= 0) n++;
    return n;
}

/* Orders lists, each a key count and a start, by falling counts, then by start. */
static int yylonger(const void *a, const void *b) {
    const int *x = (const int *)a, *y = (const int *)b;
    return x[0] != y[0] ? y[0] - x[0] : x[1] - y[1];
}

/* Lays the goto lists of the nrule mapped rules over one another in the comb, the longest
   first, each at the first base where all its keys fall on free places. 0 without memory,
   or when a list start, a place or a target needs more than 16 bits. */
static int yycombgo(int nrule) {
    int r, j, n, m, lists = 0, *base = NULL, *order = NULL;
    int length = (int)(sizeof yygo / sizeof yygo[0]);
    uint16_t *comb = NULL;
    size_t size = 0, low = 0, used = 0, b, i;
    if (length >= 0xffff) return 0; /* a list start would not fit a place's check */
    base = (int *)malloc(sizeof(int) * (size_t)length); /* per list start: its base, or -1 */
    order = (int *)malloc(sizeof(int) * 2 * (size_t)nrule);
    yygobase = (uint16_t *)malloc(sizeof(uint16_t) * (size_t)nrule);
    if (!base || !order || !yygobase) goto fail;
    for (i = 0; i < (size_t)length; i++) base[i] = -1;
    for (r = 0; r < nrule; r++) {
        m = yypgo[r];
        if (base[m] >= 0) continue;
        base[m] = 0;
        order[2 * lists] = yygokeys(m);
        order[2 * lists++ + 1] = m;
    }
    qsort(order, (size_t)lists, 2 * sizeof(int), yylonger);
    for (r = 0; r < lists; r++) {
        n = order[2 * r];
        m = order[2 * r + 1];
        b = n && (size_t)yygo[m + n] < low ? low - (size_t)yygo[m + n] : 0;
        for (;; b++) { /* the first base from the first free place on that fits */
            if (b + (size_t)(n ? yygo[m + 1] : 0) + 1 > size) {
                size_t bigger = 2 * size + (size_t)(n ? yygo[m + 1] : 0) + 64;
                uint16_t *more = (uint16_t *)realloc(comb, 4 * bigger);
                if (!more) goto fail;
                comb = more;
                for (i = 2 * size; i < 2 * bigger; i++) comb[i] = 0xffff;
                size = bigger;
            }
            for (j = 0; j < n && comb[2 * (b + (size_t)yygo[m + 1 + j])] == 0xffff; j++) {
            }
            if (j == n) break;
        }
        if (b >= 0xffff || (n && b + (size_t)yygo[m + 1] >= 0xffff)) goto fail;
        for (j = 0; j < n; j++) {
            i = b + (size_t)yygo[m + 1 + j];
            if (~yygo[m - 1 - j] >= 0xffff) goto fail; /* a target too large for a place */
            comb[2 * i] = (uint16_t)m;
            comb[2 * i + 1] = (uint16_t)~yygo[m - 1 - j];
            if (i + 1 > used) used = i + 1;
        }
        while (low < size && comb[2 * low] != 0xffff) low++;
        base[m] = (int)b;
    }
    for (r = 0; r < nrule; r++) yygobase[r] = (uint16_t)base[yypgo[r]];
    free(base);
    free(order);
    yygocomb = comb;
    yycombsize = used;
    return 1;
fail:
    free(base);
    free(order);
    free(comb);
    free(yygobase);
    yygobase = NULL;
    return 0;
}

/* Prepares the lookup once. The bytes are made only for a table that has long runs. The runs
   that need the hash enter a first one, sized for every state and rule that has such a run,
   whose distinct runs then fill the lasting hash. */
static void yymapall(void) {
    int nrule = (int)(sizeof yypgo / sizeof yypgo[0]), runs = 0, found = 0, again = 0, i;
    int gorules = YYGOCOMB && yycombgo(nrule) ? 0 : nrule; /* rules whose goto runs are marked */
    int longs = yymarkruns(0, NULL, YYNPACT, NULL, 0, &found);
    int golongs = yymarkruns(1, NULL, gorules, NULL, 0, &found);
    unsigned bits = yyhashbits(found);
    int *all = NULL;
    int ok;
$?p    yyindexed = 1;
    yyactlen = longs ? (unsigned char *)calloc((size_t)YYNPACT, 1) : NULL;
    yygolen = golongs ? (unsigned char *)calloc((size_t)gorules, 1) : NULL;
    ok = (yyactlen || !longs) && (yygolen || !golongs);
    if (ok && found) {
        all = (int *)malloc(sizeof(int) * 2 * ((size_t)1 << bits));
        ok = all != NULL;
        if (ok) {
            for (i = 0; i < 2 << bits; i++) all[i] = -1;
            ok = yymarkruns(0, yyactlen, YYNPACT, all, bits, &again) >= 0 &&
                 yymarkruns(1, yygolen, gorules, all, bits, &again) >= 0;
        }
        if (ok) {
            for (i = 0; i < 2 << bits; i += 2) runs += all[i] >= 0;
            yyrunbits = yyhashbits(runs);
            yyruns = (int *)malloc(sizeof(int) * 2 * ((size_t)1 << yyrunbits));
            ok = yyruns != NULL;
        }
        if (ok) {
            for (i = 0; i < 2 << yyrunbits; i += 2) yyruns[i] = -1;
            for (i = 0; i < 2 << bits; i += 2)
                if (all[i] >= 0) yyrunput(yyruns, yyrunbits, all[i])[1] = all[i + 1];
        }
        free(all);
    } else if (ok) {
        yymarkruns(0, yyactlen, YYNPACT, NULL, 0, &again);
        yymarkruns(1, yygolen, gorules, NULL, 0, &again);
    }
    if (!ok) {
        free(yyactlen);
        free(yygolen);
        free(yymaps);
        yyactlen = yygolen = NULL;
        yymaps = NULL;
    }
}

$?P/* Prepares the lookup once for all threads: the first parse builds it while any other
$?P   waits for it. Without the atomic operations of GCC and Clang the scans serve. */
$?Pstatic void yyprepare(void) {
$?P#if defined(__GNUC__)
$?P    int idle = 0;
$?P    if (__atomic_load_n(&yyindexed, __ATOMIC_ACQUIRE) == 2) return;
$?P    if (__atomic_compare_exchange_n(&yyindexed, &idle, 1, 0, __ATOMIC_ACQUIRE,
$?P                                    __ATOMIC_ACQUIRE)) {
$?P        yymapall();
$?P        __atomic_store_n(&yyindexed, 2, __ATOMIC_RELEASE);
$?P    }
$?P    while (__atomic_load_n(&yyindexed, __ATOMIC_ACQUIRE) != 2) {
$?P    }
$?P#endif
$?P}
$?P
/* The place of key k in the run of the map at offset o in yymaps, whose largest key is top;
   -1 when k is not a key of the run. */
static int yyfind(int o, int top, int k) {
    const yyword *map = yymaps + o;
    long w;
    yyword bits;
    if (k > top) return -1;
    w = k / 64 - (long)map[0];
    if (w < 0) return -1;
    bits = map[1 + 2 * w] >> (k % 64);
    if (!(bits & 1)) return -1;
    return (int)map[2 + 2 * w] + yypopcount(bits >> 1);
}

/* The place of key k in the long run of kind go at m whose byte is way: -1 when it is not a
   key of the run. */
static int yylongfind(int go, int m, int way, int k) {
    const int start = go ? m + 1 : m;
    int n, at = start;
    if (way == YYDENSE) return yyfind(yyrunvalue(go, m), yykey(go, m, 0), k);
    n = way <= YYHALVE ? way : yyrunvalue(go, m);
    while (n > 1) { /* the last key not below k, halving the run */
        int half = n / 2;
        at = (go ? yygo[at + half] : yyact[at + half]) >= k ? at + half : at;
        n -= half;
    }
    return (go ? yygo[at] : yyact[at]) == k ? at - start : -1;
}

/* The action of a state on a token, from the packed tables: v < 0 shift to state ~v,
   v >= 0 reduce by mapped rule v. */
static inline int yyaction(int state, int token) {
    int m, j, d;
    if (state >= YYNPACT) return state - YYDELTA;
    m = yypact[state];
    if (yyactlen && yyactlen[state]) {
        j = yylongfind(0, m, yyactlen[state], token);
        if (j >= 0) return yyact[m - 1 - j];
    } else {
        for (j = 0; yyact[m + j] >= token; j++)
            if (yyact[m + j] == token) return yyact[m - 1 - j];
    }
    if (state >= YYNDEF) return YYrERROR;
    d = yydef[state];
    if (d >= 0) return d;
    for (j = ~d; yyex[j] >= 0 && yyex[j] != token; j += 2) {
    }
    return yyex[j + 1];
}

/* Whether the state reduces without looking at the token: no shifts and a default that is
   a plain reduction (accepting, an error and the two-token lookahead need the token). */
static int yynolook(int state) {
    int d;
    if (state >= YYNPACT) return 1;
    if (yyact[yypact[state]] >= 0 || state >= YYNDEF) return 0;
    d = yydef[state];
    return d >= 0 && d != YYrACCEPT && d != YYrERROR && d != YYrLR2;
}

/* The state entered on the left side of mapped rule r from the uncovered state. */
static inline int yygoto(int r, int state) {
    int m = yypgo[r], j;
    if (yygobase) {
        size_t at = (size_t)yygobase[r] + (size_t)state;
        return at < yycombsize && yygocomb[2 * at] == m ? yygocomb[2 * at + 1] : ~yygo[m];
    }
    if (yygolen && yygolen[r]) {
        j = yylongfind(1, m, yygolen[r], state);
        return j >= 0 ? ~yygo[m - 1 - j] : ~yygo[m];
    }
    for (j = 0; yygo[m + 1 + j] >= state; j++)
        if (yygo[m + 1 + j] == state) return ~yygo[m - 1 - j];
    return ~yygo[m];
}


#if YYDEBUG
/* The name of a token value for the trace: $$end, a character, or a declared name. */
$?P/* Parses may run at once in several threads: each has its own buffer for a name. */
$?P#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L && !defined(__STDC_NO_THREADS__)
$?P#define YYTHREAD _Thread_local
$?P#elif defined(__GNUC__)
$?P#define YYTHREAD __thread
$?P#else
$?P#define YYTHREAD
$?P#endif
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
$?Y#ifdef YYPRINTVALUE
$?Y/* A shifted token with its value, as its %printer code writes it. */
$?Y#define YYTRACESHIFT(token, value, location)                                                 \
$?Y    do {                                                                                     \
$?Y        if (yydebug) {                                                                       \
$?Y            fprintf(stderr, "shift %s (", yytokname(token));                                 \
$?Y            YYPRINTVALUE(token, value, location);                                            \
$?Y            fputs(")\n", stderr);                                                            \
$?Y        }                                                                                    \
$?Y    } while (0)
$?Y#endif
#else
#define YYTRACE(args) ((void)0)
#endif
$?Y#ifndef YYTRACESHIFT
$?Y#define YYTRACESHIFT(token, value, location) YYTRACE((stderr, "shift %s\n", yytokname(token)))
$?Y#endif

$?Cstatic int yyeof; /* the scanner has reported the end of the input */
$?C#ifdef YYLR2
$?Cstatic int yysaved = -1;    /* token read ahead by the two-token lookahead, -1 when none */
$?Cstatic YYSTYPE yysavedlval; /* its value */
$?C$?Lstatic YYLTYPE yysavedlloc; /* its location */
$?C#endif
$?C
$?C/* The next token from the scanner; once it has reported the end (0 or less), the end again
$?C   without calling it, since an interactive scanner may block or fail there. */
$?Cstatic int yynext(void) {
$?C    int token;
$?C    if (yyeof) return 0;
$?C    token = yylex();
$?C    if (token > 0) return token;
$?C    yyeof = 1;
$?C    return 0;
$?C}
$?C
$?C/* Reads the lookahead token: the one the two-token lookahead put aside, or a new one. */
$?Cstatic int yyread(void) {
$?C    int token;
$?C#ifdef YYLR2
$?C    if (yysaved >= 0) {
$?C        token = yysaved;
$?C        yylval = yysavedlval;
$?C$?L        yylloc = yysavedlloc;
$?C        yysaved = -1;
$?C    } else
$?C#endif
$?C        token = yynext();
$?C    YYTRACE((stderr, "read %s\n", yytokname(token)));
$?C    return token;
$?C}
$?c/* The scanner's side of one parse, in the parse's own frame: where the scanner puts a
$?c   token's value, whether it has reported the end, and the token read ahead by the
$?c   two-token lookahead with its value. Its functions have names of the parser's own only,
$?c   so the lex parameters' names never clash with them. */
$?ctypedef struct {
$?c    YYSTYPE *lvalp;
$?c$?L    YYLTYPE *llocp;
$?c    int eof;
$?c    int saved; /* -1 when none */
$?c    YYSTYPE savedlval;
$?c$?L    YYLTYPE savedlloc;
$?c} yyinput;
$?c
$?c/* The next token from the scanner; once it has reported the end (0 or less), the end again
$?c   without calling it, since an interactive scanner may block or fail there. */
$?cstatic int yynext(yyinput *yysrc$D) {
$?c    int yytoken;
$?c    if (yysrc->eof) return 0;
$?P$?l    yytoken = yylex(yysrc->lvalp$K);
$?P$?L    yytoken = yylex(yysrc->lvalp, yysrc->llocp$K);
$?c$?p    yytoken = yylex($N);
$?c    if (yytoken > 0) return yytoken;
$?c    yysrc->eof = 1;
$?c    return 0;
$?c}
$?c
$?c/* Reads the lookahead token: the one the two-token lookahead put aside, or a new one. */
$?cstatic int yyreadin(yyinput *yysrc$D) {
$?c    int yytoken;
$?c    if (yysrc->saved >= 0) {
$?c        yytoken = yysrc->saved;
$?c        *yysrc->lvalp = yysrc->savedlval;
$?c$?L        *yysrc->llocp = yysrc->savedlloc;
$?c        yysrc->saved = -1;
$?c    } else {
$?c        yytoken = yynext(yysrc$K);
$?c    }
$?c    YYTRACE((stderr, "read %s\n", yytokname(yytoken)));
$?c    return yytoken;
$?c}
$?c#define yyread() yyreadin(&yysource$K)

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

$?C/* The action for a cell with competing actions: the first of them, in table order (shift
$?C   first), whose trial succeeds; else the first. */
$?Cstatic int yyresolve(const int *stack, int depth) {
$?C    int i, first = -1;
$?C    yytrial t;
$?C    if (yysaved < 0) {
$?C        YYSTYPE keep = yylval;
$?C$?L        YYLTYPE keeploc = yylloc;
$?C        yysaved = yynext();
$?C        yysavedlval = yylval;
$?C        yylval = keep;
$?C$?L        yysavedlloc = yylloc;
$?C$?L        yylloc = keeploc;
$?C    }
$?C    t.stack = stack;
$?C    t.token[0] = yychar;
$?C    t.token[1] = yysaved;
$?C    for (i = 0; yylr2[i] >= 0; i += 3) {
$?C        if (yylr2[i] != stack[depth - 1] || yylr2[i + 1] != yychar) continue;
$?C        if (first < 0) first = i;
$?C        t.steps = YYLR2STEPS;
$?C        if (yybranch(&t, depth - 1, NULL, 0, yylr2[i + 2], 0)) {
$?C            YYTRACE((stderr, "lookahead %s resolves the conflict\n", yytokname(yysaved)));
$?C            return yylr2[i + 2];
$?C        }
$?C    }
$?C    return first >= 0 ? yylr2[first + 2] : YYrERROR;
$?C}
$?c/* The action for a cell with competing actions: the first of them, in table order (shift
$?c   first), whose trial succeeds; else the first. */
$?cstatic int yyresolvein(const int *yystack, int yydepth, int yytoken, yyinput *yysrc$D) {
$?c    int yyi, yyfirst = -1;
$?c    yytrial yyt;
$?c    if (yysrc->saved < 0) {
$?c        YYSTYPE yykeep = *yysrc->lvalp;
$?c$?L        YYLTYPE yykeeploc = *yysrc->llocp;
$?c        yysrc->saved = yynext(yysrc$K);
$?c        yysrc->savedlval = *yysrc->lvalp;
$?c        *yysrc->lvalp = yykeep;
$?c$?L        yysrc->savedlloc = *yysrc->llocp;
$?c$?L        *yysrc->llocp = yykeeploc;
$?c    }
$?c    yyt.stack = yystack;
$?c    yyt.token[0] = yytoken;
$?c    yyt.token[1] = yysrc->saved;
$?c    for (yyi = 0; yylr2[yyi] >= 0; yyi += 3) {
$?c        if (yylr2[yyi] != yystack[yydepth - 1] || yylr2[yyi + 1] != yytoken) continue;
$?c        if (yyfirst < 0) yyfirst = yyi;
$?c        yyt.steps = YYLR2STEPS;
$?c        if (yybranch(&yyt, yydepth - 1, NULL, 0, yylr2[yyi + 2], 0)) {
$?c            YYTRACE((stderr, "lookahead %s resolves the conflict\n", yytokname(yysrc->saved)));
$?c            return yylr2[yyi + 2];
$?c        }
$?c    }
$?c    return yyfirst >= 0 ? yylr2[yyfirst + 2] : YYrERROR;
$?c}
$?c#define yyresolve(stack, depth) yyresolvein(stack, depth, yychar, &yysource$K)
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

$?V/* Appends text to the message in buffer (size bytes, used of them in use); returns the new use. */
$?Vstatic size_t yyappend(char *buffer, size_t size, size_t used, const char *text) {
$?V    while (*text && used + 1 < size) buffer[used++] = *text++;
$?V    buffer[used] = '\0';
$?V    return used;
$?V}
$?V
$?V/* A syntax error's message, into buffer: "syntax error, unexpected" and the token c, then the
$?V   tokens that have an action in the state (error never), when they are at most four. */
$?Vstatic const char *yyverbose(char *buffer, size_t size, int state, int c) {
$?V    int expected[4], n = 0, k;
$?V    const char *name = "invalid token";
$?V    char single[4];
$?V    size_t used;
$?V    for (k = 0; k < YYVTOKENS; k++) {
$?V        int t = yyvvalue[k], a;
$?V        if (t == c) name = yyvname[k];
$?V        if (t == 256 || n < 0) continue;
$?V        a = yyaction(state, t);
$?V        if (a == YYrERROR || (a == YYrACCEPT && t != 0)) continue;
$?V        if (n == 4) n = -1;
$?V        else expected[n++] = k;
$?V    }
$?V    if (name[0] == 'i' && c > 32 && c < 127) {
$?V        single[0] = '\'';
$?V        single[1] = (char)c;
$?V        single[2] = '\'';
$?V        single[3] = '\0';
$?V        name = single;
$?V    }
$?V    used = yyappend(buffer, size, 0, "syntax error, unexpected ");
$?V    used = yyappend(buffer, size, used, name);
$?V    for (k = 0; k < n; k++) {
$?V        used = yyappend(buffer, size, used, k == 0 ? ", expecting " : " or ");
$?V        used = yyappend(buffer, size, used, yyvname[expected[k]]);
$?V    }
$?V    return buffer;
$?V}
$?V
/* Parses the input; 0 when it was accepted, 1 on an unrecoverable error. */
int yyparse($Q) {
$?P    int yychar = -1;      /* the lookahead token, -1 when none is waiting */
$?P    int yyerrflag = 0;    /* 3 after an error, counted down by each shifted token */
$?P    int yynerrs = 0;      /* syntax errors reported in this parse */
$?P    YYSTYPE yylval;       /* the value of the token the scanner returned last */
$?P    YYSTYPE yyval;        /* the value of the phrase being reduced */
$?c    yyinput yysource;     /* the scanner's side */
$?P$?L    YYLTYPE yylloc;       /* the location of the token the scanner returned last */
$?L    YYLTYPE yylsa[YYINITDEPTH];  /* location stack, parallel to the state stack */
$?L    YYLTYPE *yyls = yylsa;
$?L    YYLTYPE yyloc;        /* the location of the phrase being reduced */
$?L    YYLTYPE *yylpvt;      /* top of the location stack while an action runs */
$?L    YYLTYPE yyerange[3];  /* error recovery: [1] where the error token starts, [2] ends */
$?L    int yyerrtop = -1;    /* the entry of the error token shifted last */
    int yyssa[YYINITDEPTH];       /* state stack */
    int *yys = yyssa;
    YYSTYPE yyvsa[YYINITDEPTH];   /* value stack, parallel to the state stack */
    YYSTYPE *yyv = yyvsa;
    int yysize = YYFIRSTSIZE; /* entries the stacks have room for */
    int yydepth = 0;       /* entries in use */
    int yystate = YYS0;    /* the state to push next */
    int yym, yylen, yyresult;
    YYSTYPE *yypvt;        /* top of the value stack while an action runs */
$A
$?p    if (!yyindexed) yymapall();
$?P    yyprepare();
    yychar = -1;
$?C    yyeof = 0;
$?P    memset(&yylval, 0, sizeof yylval);
$?P$?L    memset(&yylloc, 0, sizeof yylloc);
$?P$?L#ifdef YYLTYPE_IS_TRIVIAL
$?P$?L    yylloc.first_line = yylloc.first_column = yylloc.last_line = yylloc.last_column = 1;
$?P$?L#endif
$?L    yyloc = yylloc;
$?L    memset(yyerange, 0, sizeof yyerange);
$?c    yysource.lvalp = &yylval;
$?c$?L    yysource.llocp = &yylloc;
$?c    yysource.eof = 0;
$?c    yysource.saved = -1;
$?c    memset(&yysource.savedlval, 0, sizeof yysource.savedlval);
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
$?L        {
$?L            YYLTYPE *l = (YYLTYPE *)yygrow(yyls, yylsa, sizeof(YYLTYPE) * (size_t)yysize,
$?L                                           sizeof(YYLTYPE) * (size_t)newsize);
$?L            if (!l) goto yynomemory;
$?L            yyls = l;
$?L        }
        yysize = newsize;
    }
    yys[yydepth] = yystate;
    yyv[yydepth] = yyval;
$?L    yyls[yydepth] = yyloc;
    yydepth++;
    YYTRACE((stderr, "state %d\n", yysmap[yystate]));

yytry: /* the action of the state on top for the waiting token */
    yystate = yys[yydepth - 1];
    if (yychar < 0 && !yynolook(yystate)) yychar = yyread();
    yym = yyaction(yystate, yychar < 0 ? 0 : yychar);
#ifdef YYLR2
    if (yym == YYrLR2) {
        if (yychar < 0) yychar = yyread();
        yym = yyresolve(yys, yydepth);
    }
#endif
    if (yym < 0) { /* shift */
$?y        YYTRACE((stderr, "shift %s\n", yytokname(yychar)));
$?Y        YYTRACESHIFT(yychar, yylval, yylloc);
        yystate = ~yym;
        yyval = yylval;
$?L        yyloc = yylloc;
        yychar = -1;
        if (yyerrflag > 0) yyerrflag--;
        goto yypush;
    }
    if (yym == YYrACCEPT) { /* only at the end of the input, even as a state's default */
        if (yychar < 0) yychar = yyread();
        if (yychar == 0) goto yyaccept;
        yym = YYrERROR;
    }
    if (yym == YYrERROR) goto yyerrlab;

    /* reduce by mapped rule yym: pop its right side, run its action, take the goto */
    yylen = yyrlen[yym];
    YYTRACE((stderr, "reduce by rule %d (%s)\n", yyrmap[yym], yylhsname(yym)));
    yypvt = &yyv[yydepth - 1];
    yyval = yylen ? yypvt[1 - yylen] : *yypvt;
$?L    yylpvt = &yyls[yydepth - 1];
$?L    YYLLOC_DEFAULT(yyloc, (yylpvt - yylen), yylen);
    yydepth -= yylen;
    switch (yym) {
$A
    }
    yystate = yygoto(yym, yys[yydepth - 1]);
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
$?L        if (yyerrtop == yydepth - 1) { /* the error token spans the tokens it discards */
$?L            yyerange[1] = yyls[yydepth - 1];
$?L            yyerange[2] = yylloc;
$?L            YYLLOC_DEFAULT(yyls[yydepth - 1], yyerange, 2);
$?L        }
$?X        YYDESTROY(yychar, yylval, yylloc);
        yychar = -1;
        goto yytry;
    }
    yyerrflag = 3;
$?L    yyerange[1] = yylloc; /* the offending token, unless symbols are popped */
    while (yydepth > 0) { /* pop to a state that shifts the error token */
        yym = yys[yydepth - 1] < YYNPACT ? yyaction(yys[yydepth - 1], 256) : 0;
        if (yym < 0) {
            YYTRACE((stderr, "shift error in state %d\n", yysmap[yys[yydepth - 1]]));
            yystate = ~yym;
            yyval = yylval; /* the error token's value: the token that caused the error */
$?L            yyerange[2] = yylloc;
$?L            YYLLOC_DEFAULT(yyloc, yyerange, 2);
$?L            yyerrtop = yydepth;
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
$?E    goto yyreturn;
$?Eyyexhausted: /* the stacks cannot grow */
$?E    yyresult = 2;
yyreturn:
$?X    /* the values still held: the lookahead, the one read ahead and the stacks' (the start
$?X       symbol's after acceptance) */
$?X    if (yychar > 0) YYDESTROY(yychar, yylval, yylloc);
$?X#ifdef YYLR2
$?X$?C    if (yysaved > 0) YYDESTROY(yysaved, yysavedlval, yysavedlloc);
$?X$?c    if (yysource.saved > 0)
$?X$?c        YYDESTROY(yysource.saved, yysource.savedlval, yysource.savedlloc);
$?X#endif
$?X    while (yydepth > 0) {
$?X        yydepth--;
$?X        YYDESTROY(yydkey[yys[yydepth]], yyv[yydepth], yyls[yydepth]);
$?X    }
$?C#ifdef YYLR2
$?C    yysaved = -1;
$?C#endif
    if (yys != yyssa) YYSTACKFREE(yys);
    if (yyv != yyvsa) YYSTACKFREE(yyv);
$?L    if (yyls != yylsa) YYSTACKFREE(yyls);
    return yyresult;
}
$@$H
#endif
$E$?y
