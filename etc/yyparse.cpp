// Table-driven LALR(1) parser (C++17). The generator copies this prototype into the parser
// file in three stages: this first stage comes before the user's declarations, the second
// after the parse tables (it holds the actions), the third ends the file. The header file
// is the parser's interface: the grammar's first code block includes it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <utility>
#include <vector>
#ifndef YYDEBUG
#define YYDEBUG $Y
#endif
$?Cint yyparse();
$?C$?yint yylex();
$?C$?yvoid yyerror(const char* message);
$?Y// The macros of the actions, for the user code too.
$?Y#define yyerrok (yyerrflag = 0)
$?Y#define yyclearin (yychar = -1)
$?Y#define YYACCEPT return 0
$?Y#define YYABORT return 1
$?Y#define YYERROR                                                                              \
$?Y    do { /* the rule's right side goes, then recovery as after a syntax error */            \
$?Y        yydepth -= static_cast<size_t>(yylen);                                               \
$?Y        yyv.resize(yyv.size() - static_cast<size_t>(yylen));                                 \
$?Y        goto yyrecover;                                                                      \
$?Y    } while (0)
$?Y#define YYRECOVERING() (yyerrflag != 0)
$H#ifndef $G
#define $G
$?Cint yyparse();                 // 0 when the input was accepted, 1 otherwise
$?C$?yint yylex();                   // supplied by the user: the next token, 0 or less at the end
$?C$?yvoid yyerror(const char* message); // supplied by the user: reports a syntax error
$?Cextern int yychar, yyerrflag, yynerrs, yydebug;
$E$@
// ---- the parser proper: settings, state, stacks ----
#ifndef YYMAXDEPTH
#define YYMAXDEPTH 10000 // most entries the stacks may grow to
#endif
#ifndef YYINITDEPTH
#define YYINITDEPTH 200 // entries reserved at the start of a parse
#endif
$?y#define YYSTACKLIMIT YYMAXDEPTH
$?Y#define YYSTACKLIMIT (YYMAXDEPTH - 1) // as the programs of this interface count it
$?y#define yyerrok (yyerrflag = 0)
$?y#define yyclearin (yychar = -1)
$?y#define YYACCEPT return 0
$?y#define YYABORT return 1
$?y#define YYERROR                                                                              \
$?y    do { /* the rule's right side goes, then recovery as after a syntax error */            \
$?y        yydepth -= static_cast<size_t>(yylen);                                               \
$?y        yyv.resize(yyv.size() - static_cast<size_t>(yylen));                                 \
$?y        goto yyrecover;                                                                      \
$?y    } while (0)
$?y#define YYRECOVERING() (yyerrflag != 0)

$?pint yychar = -1; // the lookahead token, -1 when none is waiting
$?pint yyerrflag;   // 3 after an error, counted down by each shifted token
$?pint yynerrs;     // syntax errors reported in this parse
int yydebug;     // with YYDEBUG, non-zero writes a trace to standard error
$?pYYSTYPE yylval;  // the value of the token the scanner returned last
$?pYYSTYPE yyval;   // the value of the phrase being reduced
$?L
$?L// Locations: the default location of a reduction spans its right side, from the first
$?L// symbol's start to the last one's end; an empty right side sits at the end of the symbol
$?L// below it (Rhs[0], the location below the right side, exists even at the bottom).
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
$?p$?LYYLTYPE yylloc = {1, 1, 1, 1}; // the location of the token the scanner returned last
$?p$?L#else
$?p$?LYYLTYPE yylloc;
$?p$?L#endif

namespace {

// ---- finding keys in the packed tables ----
// A state's shift keys (token values, descending in yyact) and a variable's goto keys (states,
// descending in yygo) are runs that a lookup scans up to the key. Long runs are found faster, with
// what is worked out once, when the program starts: a byte per state and per rule tells how (made
// only for a table that has long runs). 0: its run is scanned. Up to YYHALVE: the run, of that
// length, is searched by halving. YYDENSE: the run's keys are dense (at least 8 in each 64 values,
// on average), and a bit map finds a key's place with one popcount: a bit for each key, 64 to a
// word, and beside each word the number of keys in the words above it. YYLONG: a run of more keys
// than a byte holds, searched by halving. The maps and the long lengths are found through a small
// hash keyed by the run's start. The gotos are found with one look instead: the goto lists lie over
// one another in a comb, each at a base where its keys (states) fall on free places, and the place
// base + state holds the target when its check names the list, else the list's default serves.
// Without memory for all this (or with YYGOCOMB 0 for the gotos) the runs serve; every way finds
// the same action.
#ifndef YYGOCOMB
#define YYGOCOMB 1 // 0: the gotos too are found in their runs (no comb, less memory)
#endif
constexpr int YYSCAN = 32; // shift runs of at most this many keys are scanned (tokens and
                           // states are never negative, so a scan stops at the value that ends
                           // a run; a scan's branches are foreseen better than halving's)
constexpr int YYGOSCAN = 8; // the same for goto runs
constexpr int YYHALVE = 253; // the longest run whose length the byte holds
constexpr int YYDENSE = 254;
constexpr int YYLONG = 255;
using yyword = unsigned long long;

struct yyRuns {
    std::vector<unsigned char> actlen; // per state: how its shift keys are found (above)
    std::vector<unsigned char> golen;  // per mapped rule: the same for its goto keys
    std::vector<int> hash;   // key 2 m + kind (-1 a free slot), then the map's offset or length
    unsigned bits = 0;       // the hash has 2 to this power slots
    std::vector<yyword> maps; // the bit maps: the first word's number, then the words, each
                              // followed by the count of the keys above it
    std::vector<std::uint16_t> gobase; // per mapped rule: the base of its goto list in the comb
    std::vector<std::uint16_t> gocomb; // per place: the start of the goto list it belongs to
                                        // in yygo (0xffff for none), then its target
    size_t places = 0;                  // places of the comb, 0 without one
};

// The bits set in w: the processor's popcount where the compiler may use it, else counted in
// parallel (no call).
int yypopcount(yyword w) {
#if defined(__GNUC__) && defined(__POPCNT__)
    return __builtin_popcountll(w);
#else
    w -= (w >> 1) & 0x5555555555555555ULL;
    w = (w & 0x3333333333333333ULL) + ((w >> 2) & 0x3333333333333333ULL);
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((w * 0x0101010101010101ULL) >> 56);
#endif
}

// Key j of the run at m: a shift key of yyact or a goto key of yygo.
int yykey(bool go, int m, int j) { return go ? yygo[m + 1 + j] : yyact[m + j]; }

// The first slot to look at, in a hash of 2 to the power bits slots, for a run's key.
unsigned yyslot(int key, unsigned bits) {
    return (static_cast<unsigned>(key) * 2654435761u) >> (32 - bits);
}

// Enters (or finds) the run with key in the hash; the slot.
int* yyrunput(std::vector<int>& hash, unsigned bits, int key) {
    unsigned i = yyslot(key, bits), mask = (1u << bits) - 1;
    while (hash[2 * i] >= 0 && hash[2 * i] != key) i = (i + 1) & mask;
    hash[2 * i] = key;
    return &hash[2 * i];
}

// The words a map of the n keys of the run at m spans, or 0 when its keys are not dense.
size_t yydensewords(bool go, int m, int n) {
    size_t words = static_cast<size_t>(yykey(go, m, 0) / 64 - yykey(go, m, n - 1) / 64 + 1);
    return static_cast<size_t>(n) >= 8 * words ? words : 0;
}

// Builds the map of the run at m (n keys, spanning words); its offset.
int yymapbuild(std::vector<yyword>& maps, bool go, int m, int n, size_t words) {
    size_t at = maps.size();
    int first = yykey(go, m, n - 1) / 64, above = 0;
    maps.resize(at + 1 + 2 * words, 0);
    yyword* map = &maps[at];
    map[0] = static_cast<yyword>(first);
    for (int j = 0; j < n; j++) {
        int k = yykey(go, m, j);
        map[1 + 2 * static_cast<size_t>(k / 64 - first)] |= yyword{1} << (k % 64);
    }
    for (size_t w = words; w-- > 0;) {
        map[2 + 2 * w] = static_cast<yyword>(above);
        above += yypopcount(map[1 + 2 * w]);
    }
    return static_cast<int>(at);
}

// The long runs of one table, for states or rules 0..count-1 (their runs start at yypact or
// yypgo): each gets its byte in ways and, when it needs one, enters the hash (with its map),
// when these are given; hashed counts the states or rules whose run needs the hash. The
// number of long runs.
int yymarkruns(bool go, std::vector<unsigned char>* ways, int count, std::vector<int>* hash,
               unsigned bits, std::vector<yyword>* maps, int& hashed) {
    int found = 0;
    for (int i = 0; i < count; i++) {
        int m = go ? yypgo[i] : yypact[i], n = 0, scan = go ? YYGOSCAN : YYSCAN;
        while (n <= scan && yykey(go, m, n) >= 0) n++;
        if (n <= scan) continue;
        found++;
        while (yykey(go, m, n) >= 0) n++;
        size_t words = yydensewords(go, m, n);
        if (ways)
            (*ways)[static_cast<size_t>(i)] =
                static_cast<unsigned char>(words ? YYDENSE : n <= YYHALVE ? n : YYLONG);
        if (!words && n <= YYHALVE) continue;
        hashed++;
        if (!hash) continue;
        int* slot = yyrunput(*hash, bits, 2 * m + (go ? 1 : 0));
        if (slot[1] < 0) slot[1] = words ? yymapbuild(*maps, go, m, n, words) : n;
    }
    return found;
}

// The power of 2 that gives a hash at least twice as many slots as n runs.
unsigned yyhashbits(int n) {
    unsigned bits = 1;
    while ((1 << bits) < 2 * n) bits++;
    return bits;
}

// The number of goto keys of the list at m.
int yygokeys(int m) {
    int n = 0;
    while (yygo[m + 1 + n] >= 0) n++;
    return n;
}

// Lays the goto lists of the mapped rules over one another in the comb, the longest first,
// each at the first base where all its keys fall on free places; false when a list start, a
// place or a target needs more than 16 bits.
bool yycombgo(yyRuns& runs, int nrule) {
    constexpr size_t none = 0xffff;
    if (std::size(yygo) >= none) return false;
    std::vector<int> base(std::size(yygo), -1); // per list start: its base
    std::vector<std::pair<int, int>> order;     // the lists: minus the key count, the start
    for (int r = 0; r < nrule; r++) {
        int m = yypgo[r];
        if (base[static_cast<size_t>(m)] >= 0) continue;
        base[static_cast<size_t>(m)] = 0;
        order.emplace_back(-yygokeys(m), m);
    }
    std::sort(order.begin(), order.end());
    std::vector<std::uint16_t>& comb = runs.gocomb;
    size_t low = 0, used = 0;
    for (const auto& [minus, m] : order) {
        int n = -minus;
        size_t top = n ? static_cast<size_t>(yygo[m + 1]) : 0;
        size_t least = n ? static_cast<size_t>(yygo[m + n]) : 0;
        size_t b = least < low ? low - least : 0;
        for (;; b++) { // the first base from the first free place on that fits
            if (2 * (b + top + 1) > comb.size()) comb.resize(2 * (b + top + 1) + 128, none);
            int j = 0;
            while (j < n && comb[2 * (b + static_cast<size_t>(yygo[m + 1 + j]))] == none) j++;
            if (j == n) break;
        }
        if (b + top >= none) return false;
        for (int j = 0; j < n; j++) {
            size_t i = b + static_cast<size_t>(yygo[m + 1 + j]);
            if (~yygo[m - 1 - j] >= static_cast<int>(none)) return false; // too large a target
            comb[2 * i] = static_cast<std::uint16_t>(m);
            comb[2 * i + 1] = static_cast<std::uint16_t>(~yygo[m - 1 - j]);
            used = std::max(used, i + 1);
        }
        while (2 * low < comb.size() && comb[2 * low] != none) low++;
        base[static_cast<size_t>(m)] = static_cast<int>(b);
    }
    comb.resize(2 * used);
    runs.places = used;
    runs.gobase.resize(static_cast<size_t>(nrule));
    for (int r = 0; r < nrule; r++)
        runs.gobase[static_cast<size_t>(r)] =
            static_cast<std::uint16_t>(base[static_cast<size_t>(yypgo[r])]);
    return true;
}

// Prepares the lookup. The runs that need the hash enter a first one, sized for every state
// and rule that has such a run, whose distinct runs then fill the lasting hash.
yyRuns yymapall() {
    int nrule = static_cast<int>(std::size(yypgo));
    yyRuns runs;
    int gorules = nrule; // the rules whose goto runs are marked
    try {
        if (YYGOCOMB && yycombgo(runs, nrule))
            gorules = 0;
        else
            std::vector<std::uint16_t>().swap(runs.gocomb); // a comb not finished goes
    } catch (const std::bad_alloc&) {
        runs = yyRuns();
    }
    int found = 0, again = 0;
    int longs = yymarkruns(false, nullptr, YYNPACT, nullptr, 0, nullptr, found);
    int golongs = yymarkruns(true, nullptr, gorules, nullptr, 0, nullptr, found);
    try {
        unsigned bits = yyhashbits(found);
        std::vector<int> all(found ? size_t{2} << bits : 0, -1);
        if (longs) runs.actlen.assign(static_cast<size_t>(YYNPACT), 0);
        if (golongs) runs.golen.assign(static_cast<size_t>(gorules), 0);
        yymarkruns(false, &runs.actlen, YYNPACT, found ? &all : nullptr, bits, &runs.maps, again);
        yymarkruns(true, &runs.golen, gorules, found ? &all : nullptr, bits, &runs.maps, again);
        if (!found) return runs;
        int distinct = 0;
        for (size_t i = 0; i < all.size(); i += 2) distinct += all[i] >= 0;
        runs.bits = yyhashbits(distinct);
        runs.hash.assign(size_t{2} << runs.bits, -1);
        for (size_t i = 0; i < all.size(); i += 2)
            if (all[i] >= 0) yyrunput(runs.hash, runs.bits, all[i])[1] = all[i + 1];
    } catch (const std::bad_alloc&) {
        return yyRuns();
    }
    return runs;
}

const yyRuns yyruns = yymapall();

// The hash's value for the run of kind go starting at m.
int yyrunvalue(bool go, int m) {
    int key = 2 * m + (go ? 1 : 0);
    unsigned i = yyslot(key, yyruns.bits), mask = (1u << yyruns.bits) - 1;
    while (yyruns.hash[2 * i] != key) i = (i + 1) & mask;
    return yyruns.hash[2 * i + 1];
}

// The byte of state or rule i (0 when the lookup could not be prepared).
int yylength(const std::vector<unsigned char>& ways, int i) {
    return ways.empty() ? 0 : ways[static_cast<size_t>(i)];
}

// The place of key k in the run of the map at offset o, whose largest key is top; -1 when k
// is not a key of the run.
int yyfind(int o, int top, int k) {
    if (k > top) return -1;
    const yyword* map = &yyruns.maps[static_cast<size_t>(o)];
    long w = k / 64 - static_cast<long>(map[0]);
    if (w < 0) return -1;
    yyword bits = map[1 + 2 * w] >> (k % 64);
    if (!(bits & 1)) return -1;
    return static_cast<int>(map[2 + 2 * w]) + yypopcount(bits >> 1);
}

// The place of key k in the long run of kind go at m whose byte is way; -1 when it is not a
// key of the run.
int yylongfind(bool go, int m, int way, int k) {
    if (way == YYDENSE) return yyfind(yyrunvalue(go, m), yykey(go, m, 0), k);
    const int start = go ? m + 1 : m;
    int n = way <= YYHALVE ? way : yyrunvalue(go, m), at = start;
    while (n > 1) { // the last key not below k, halving the run
        int half = n / 2;
        at = (go ? yygo[at + half] : yyact[at + half]) >= k ? at + half : at;
        n -= half;
    }
    return (go ? yygo[at] : yyact[at]) == k ? at - start : -1;
}

// The action of a state on a token, from the packed tables: v < 0 shift to state ~v,
// v >= 0 reduce by mapped rule v.
inline int yyaction(int state, int token) {
    if (state >= YYNPACT) return state - YYDELTA;
    int m = yypact[state];
    if (int way = yylength(yyruns.actlen, state)) {
        int j = yylongfind(false, m, way, token);
        if (j >= 0) return yyact[m - 1 - j];
    } else {
        for (int j = 0; yyact[m + j] >= token; j++)
            if (yyact[m + j] == token) return yyact[m - 1 - j];
    }
    if (state >= YYNDEF) return YYrERROR;
    int d = yydef[state];
    if (d >= 0) return d;
    int j = ~d;
    while (yyex[j] >= 0 && yyex[j] != token) j += 2;
    return yyex[j + 1];
}

// The state entered on the left side of mapped rule r from the uncovered state.
inline int yygoto(int r, int state) {
    int m = yypgo[r];
    if (yyruns.places) {
        size_t at = yyruns.gobase[static_cast<size_t>(r)] + static_cast<size_t>(state);
        return at < yyruns.places && yyruns.gocomb[2 * at] == m ? yyruns.gocomb[2 * at + 1]
                                                                 : ~yygo[m];
    }
    if (int way = yylength(yyruns.golen, r)) {
        int j = yylongfind(true, m, way, state);
        return j >= 0 ? ~yygo[m - 1 - j] : ~yygo[m];
    }
    for (int j = 0; yygo[m + 1 + j] >= state; j++)
        if (yygo[m + 1 + j] == state) return ~yygo[m - 1 - j];
    return ~yygo[m];
}

// Whether the state reduces without looking at the token: no shifts and a default that is
// a plain reduction (accepting, an error and the two-token lookahead need the token).
bool yynolook(int state) {
    if (state >= YYNPACT) return true;
    if (yyact[yypact[state]] >= 0 || state >= YYNDEF) return false;
    int d = yydef[state];
    return d >= 0 && d != YYrACCEPT && d != YYrERROR && d != YYrLR2;
}

#if YYDEBUG
// The name of a token value for the trace: $$end, a character, or a declared name.
const char* yytokname(int token) {
$?p    static char buffer[32];
$?P    static thread_local char buffer[32]; // parses may run at once in several threads
    if (token == 0) return "$$end";
    if (token >= 256) {
        int i = 0;
        while (i <= token - 256 && yystoken[i]) i++;
        if (i > token - 256) return yystoken[token - 256];
    }
    if (token == '\n') return "'\\n'";
    if (token == '\t') return "'\\t'";
    if (token > 32 && token < 127) std::snprintf(buffer, sizeof buffer, "'%c'", token);
    else std::snprintf(buffer, sizeof buffer, "token %d", token);
    return buffer;
}
// The left side of mapped rule m. The goto lists lie in the order of the variables, so the
// rank of the rule's goto index among those of the other rules names its variable (rule 0
// and the three placeholder rules belong to $$accept).
const char* yylhsname(int m) {
    auto of_accept = [](int i) { return yyrmap[i] == 0 || yyrmap[i] >= yynrule - 3; };
    int rank = 0;
    for (int i = 0; i < yynrule; i++) {
        if (of_accept(i) || yypgo[i] >= yypgo[m]) continue;
        int j = 0;
        while (j < i && (of_accept(j) || yypgo[j] != yypgo[i])) j++;
        if (j == i) rank++;
    }
    return rank + 1 < yynvar ? yysvar[rank + 1] : "?";
}
#define YYTRACE(...)                                                                         \
    do {                                                                                     \
        if (yydebug) std::fprintf(stderr, __VA_ARGS__);                                     \
    } while (0)
$?Y#ifdef YYPRINTVALUE
$?Y// A shifted token with its value, as its %printer code writes it.
$?Y#define YYTRACESHIFT(token, value, location)                                                 \
$?Y    do {                                                                                     \
$?Y        if (yydebug) {                                                                       \
$?Y            std::fprintf(stderr, "shift %s (", yytokname(token));                            \
$?Y            YYPRINTVALUE(token, value, location);                                            \
$?Y            std::fputs(")\n", stderr);                                                       \
$?Y        }                                                                                    \
$?Y    } while (0)
$?Y#endif
#else
#define YYTRACE(...) ((void)0)
#endif
$?Y#ifndef YYTRACESHIFT
$?Y#define YYTRACESHIFT(token, value, location) YYTRACE("shift %s\n", yytokname(token))
$?Y#endif

$?C// The scanner side of the parser: the token read ahead by the two-token lookahead, if any,
$?C// and whether the scanner has reported the end of the input.
$?Cstruct yyInput {
$?C    int saved = -1;      // token put aside, -1 when none
$?C    YYSTYPE savedlval{}; // its value
$?C$?L    YYLTYPE savedlloc{}; // its location
$?C    bool eof = false;    // the scanner returned the end (0 or less)
$?C
$?C    // The next token from the scanner; after the end, the end again without calling it,
$?C    // since an interactive scanner may block or fail there.
$?C    int next() {
$?C        if (eof) return 0;
$?C        int token = yylex();
$?C        if (token > 0) return token;
$?C        eof = true;
$?C        return 0;
$?C    }
$?C
$?C    // Reads the lookahead token: the one put aside, or a new one.
$?C    int read() {
$?C        int token;
$?C        if (saved >= 0) {
$?C            token = saved;
$?C            yylval = savedlval;
$?C$?L            yylloc = savedlloc;
$?C            saved = -1;
$?C        } else {
$?C            token = next();
$?C        }
$?C        YYTRACE("read %s\n", yytokname(token));
$?C        return token;
$?C    }
$?C};
$?c// The scanner side of one parse: where the scanner puts a token's value, the token read
$?c// ahead by the two-token lookahead, if any, and whether the scanner has reported the end.
$?c// Its members have names of the parser's own, which lex parameters cannot hide.
$?cstruct yyInput {
$?c    YYSTYPE* yylvalp;      // the parse's value of the token read last
$?c$?L    YYLTYPE* yyllocp;      // and its location
$?c    int yysaved = -1;      // token put aside, -1 when none
$?c    YYSTYPE yysavedlval{}; // its value
$?c$?L    YYLTYPE yysavedlloc{}; // its location
$?c    bool yyeof = false;    // the scanner returned the end (0 or less)
$?c
$?c    // The next token from the scanner; after the end, the end again without calling it,
$?c    // since an interactive scanner may block or fail there.
$?c    int next($d) {
$?c        if (yyeof) return 0;
$?P$?l        int yytoken = yylex(yylvalp$K);
$?P$?L        int yytoken = yylex(yylvalp, yyllocp$K);
$?c$?p        int yytoken = yylex($N);
$?c        if (yytoken > 0) return yytoken;
$?c        yyeof = true;
$?c        return 0;
$?c    }
$?c
$?c    // Reads the lookahead token: the one put aside, or a new one.
$?c    int read($d) {
$?c        int yytoken;
$?c        if (yysaved >= 0) {
$?c            yytoken = yysaved;
$?c            *yylvalp = yysavedlval;
$?c$?L            *yyllocp = yysavedlloc;
$?c            yysaved = -1;
$?c        } else {
$?c            yytoken = next($N);
$?c        }
$?c        YYTRACE("read %s\n", yytokname(yytoken));
$?c        return yytoken;
$?c    }
$?c};

#ifdef YYLR2
// The two-token lookahead decides a cell with competing actions by trials: each runs the
// tables on the lookahead and the token after it, from the parser's stack, which it only
// reads (the states it pushes go to an overlay of its own). A trial succeeds when the
// second token is shifted, or the input is accepted at its end, and fails on an error.
// A nested cell with competing actions is tried with each of them in table order, each on
// a copy of the overlay, and succeeds when one of them does. The branches of one trial
// share YYLR2STEPS steps (one per action taken); a trial that runs out of them fails.
constexpr int YYLR2STEPS = 10000;
struct yyTrial {
    const int* stack;              // the parser's state stack
    int token[2];                  // the lookahead and the token after it
    int steps;                     // steps left to the trial
};

// One branch of a trial: action on the stack stack[0..base] with over above it, `used`
// tokens shifted so far.
bool yybranch(yyTrial& t, int base, std::vector<int> over, int action, int used) {
    auto top = [&]() { return over.empty() ? t.stack[static_cast<size_t>(base)] : over.back(); };
    for (;;) {
        if (--t.steps < 0 || action == YYrERROR) return false;
        if (action == YYrACCEPT) return t.token[used] == 0;
        if (action == YYrLR2) {
            int state = top();
            for (int i = 0; yylr2[i] >= 0; i += 3)
                if (yylr2[i] == state && yylr2[i + 1] == t.token[used] &&
                    yybranch(t, base, over, yylr2[i + 2], used))
                    return true;
            return false;
        }
        if (action < 0) {
            over.push_back(~action);
            if (++used == 2) return true;
        } else {
            int len = yyrlen[action], n = static_cast<int>(over.size());
            if (len <= n) {
                over.resize(static_cast<size_t>(n - len));
            } else {
                base -= len - n;
                over.clear();
                if (base < 0) return false;
            }
            over.push_back(yygoto(action, top()));
        }
        action = yyaction(over.back(), t.token[used]);
    }
}

$?C// The action for a cell with competing actions: the first of them, in table order (shift
$?C// first), whose trial succeeds; else the first.
$?Cint yyresolve(const int* stack, size_t depth, yyInput& input) {
$?C    if (input.saved < 0) {
$?C        YYSTYPE keep = yylval;
$?C$?L        YYLTYPE keeploc = yylloc;
$?C        input.saved = input.next();
$?C        input.savedlval = yylval;
$?C        yylval = keep;
$?C$?L        input.savedlloc = yylloc;
$?C$?L        yylloc = keeploc;
$?C    }
$?C    yyTrial t{stack, {yychar, input.saved}, 0};
$?C    int first = -1;
$?C    for (int i = 0; yylr2[i] >= 0; i += 3) {
$?C        if (yylr2[i] != stack[depth - 1] || yylr2[i + 1] != yychar) continue;
$?C        if (first < 0) first = i;
$?C        t.steps = YYLR2STEPS;
$?C        if (yybranch(t, static_cast<int>(depth) - 1, {}, yylr2[i + 2], 0)) {
$?C            YYTRACE("lookahead %s resolves the conflict\n", yytokname(input.saved));
$?C            return yylr2[i + 2];
$?C        }
$?C    }
$?C    return first >= 0 ? yylr2[first + 2] : YYrERROR;
$?C}
$?c// The action for a cell with competing actions: the first of them, in table order (shift
$?c// first), whose trial succeeds; else the first.
$?cint yyresolve(const int* yystack, size_t yydepth, yyInput& yysource, int yychar$D) {
$?c    if (yysource.yysaved < 0) {
$?c        YYSTYPE yykeep = *yysource.yylvalp;
$?c$?L        YYLTYPE yykeeploc = *yysource.yyllocp;
$?c        yysource.yysaved = yysource.next($N);
$?c        yysource.yysavedlval = *yysource.yylvalp;
$?c        *yysource.yylvalp = yykeep;
$?c$?L        yysource.yysavedlloc = *yysource.yyllocp;
$?c$?L        *yysource.yyllocp = yykeeploc;
$?c    }
$?c    yyTrial yyt{yystack, {yychar, yysource.yysaved}, 0};
$?c    int yyfirst = -1;
$?c    for (int yyi = 0; yylr2[yyi] >= 0; yyi += 3) {
$?c        if (yylr2[yyi] != yystack[yydepth - 1] || yylr2[yyi + 1] != yychar) continue;
$?c        if (yyfirst < 0) yyfirst = yyi;
$?c        yyt.steps = YYLR2STEPS;
$?c        if (yybranch(yyt, static_cast<int>(yydepth) - 1, {}, yylr2[yyi + 2], 0)) {
$?c            YYTRACE("lookahead %s resolves the conflict\n", yytokname(yysource.yysaved));
$?c            return yylr2[yyi + 2];
$?c        }
$?c    }
$?c    return yyfirst >= 0 ? yylr2[yyfirst + 2] : YYrERROR;
$?c}
#endif
$?V
$?V// Appends text to the message in buffer (size bytes, used of them in use); returns the new use.
$?Vstd::size_t yyappend(char* buffer, std::size_t size, std::size_t used, const char* text) {
$?V    while (*text && used + 1 < size) buffer[used++] = *text++;
$?V    buffer[used] = '\0';
$?V    return used;
$?V}
$?V
$?V// A syntax error's message, into buffer: "syntax error, unexpected" and the token c, then the
$?V// tokens that have an action in the state (error never), when they are at most four.
$?Vconst char* yyverbose(char* buffer, std::size_t size, int state, int c) {
$?V    int expected[4], n = 0;
$?V    const char* name = nullptr;
$?V    for (int k = 0; k < YYVTOKENS; k++) {
$?V        int t = yyvvalue[k];
$?V        if (t == c) name = yyvname[k];
$?V        if (t == 256 || n < 0) continue;
$?V        int a = yyaction(state, t);
$?V        if (a == YYrERROR || (a == YYrACCEPT && t != 0)) continue;
$?V        if (n == 4)
$?V            n = -1;
$?V        else
$?V            expected[n++] = k;
$?V    }
$?V    char single[4] = {'\'', static_cast<char>(c), '\'', '\0'};
$?V    if (!name) name = c > 32 && c < 127 ? single : "invalid token";
$?V    std::size_t used = yyappend(buffer, size, 0, "syntax error, unexpected ");
$?V    used = yyappend(buffer, size, used, name);
$?V    for (int k = 0; k < n; k++) {
$?V        used = yyappend(buffer, size, used, k == 0 ? ", expecting " : " or ");
$?V        used = yyappend(buffer, size, used, yyvname[expected[k]]);
$?V    }
$?V    return buffer;
$?V}

} // namespace

// Parses the input; 0 when it was accepted, 1 on an unrecoverable error.
int yyparse($Q) {
$?P    int yychar = -1;           // the lookahead token, -1 when none is waiting
$?P    int yyerrflag = 0;         // 3 after an error, counted down by each shifted token
$?P    int yynerrs = 0;           // syntax errors reported in this parse
$?P    YYSTYPE yylval{};          // the value of the token the scanner returned last
$?P    YYSTYPE yyval{};           // the value of the phrase being reduced
    std::vector<int> yys;      // state stack: its entries in use are the first yydepth
    size_t yydepth = 0;
    std::vector<YYSTYPE> yyv;  // value stack, parallel to the state stack
$?C    yyInput yyinput;           // token source
$?P$?L#ifdef YYLTYPE_IS_TRIVIAL
$?P$?L    YYLTYPE yylloc{1, 1, 1, 1}; // the location of the token the scanner returned last
$?P$?L#else
$?P$?L    YYLTYPE yylloc{};
$?P$?L#endif
$?c$?l    yyInput yyinput{&yylval};  // token source
$?c$?L    yyInput yyinput{&yylval, &yylloc};
$?L    std::vector<YYLTYPE> yyls;   // location stack, parallel to the state stack
$?L    YYLTYPE yyloc = yylloc;      // the location of the phrase being reduced
$?L    YYLTYPE* yylpvt = nullptr;   // top of the location stack while an action runs
$?L    YYLTYPE yyerange[3]{};       // error recovery: [1] where the error token starts, [2] ends
$?L    size_t yyerrtop = 0;         // the entry of the error token shifted last, plus 1
    int yystate = YYS0;        // the state to push next
    int yym = 0, yylen = 0;
    YYSTYPE* yypvt = nullptr;  // top of the value stack while an action runs
$A
    yys.resize(static_cast<size_t>(
        std::max(0L, std::min(static_cast<long>(YYINITDEPTH), static_cast<long>(YYSTACKLIMIT)))));
    yyv.reserve(YYINITDEPTH);
$?L    yyls.reserve(YYINITDEPTH);
    yychar = -1;
    yyerrflag = 0;
    yynerrs = 0;
    yyval = YYSTYPE();
$?Y$I
$?X    size_t yyrhs = 0; // while an action runs: its right side, still on the stacks
$?X    // At every return, and when an exception leaves the parse, the values still held go to
$?X    // their destructors: the lookahead's, the one read ahead and the stacks' (the start
$?X    // symbol's after acceptance), but not the right side of the action that is running.
$?X    auto yydiscard = [&] {
$?X        if (yychar > 0) YYDESTROY(yychar, yylval, yylloc);
$?X#ifdef YYLR2
$?X$?C        if (yyinput.saved > 0) YYDESTROY(yyinput.saved, yyinput.savedlval, yyinput.savedlloc);
$?X$?c        if (yyinput.yysaved > 0)
$?X$?c            YYDESTROY(yyinput.yysaved, yyinput.yysavedlval, yyinput.yysavedlloc);
$?X#endif
$?X        for (size_t yyi = yydepth - yyrhs; yyi-- > 0;)
$?X            YYDESTROY(yydkey[yys[yyi]], yyv[yyi], yyls[yyi]);
$?X    };
$?X    struct yyGuard {
$?X        decltype(yydiscard)& discard;
$?X        ~yyGuard() { discard(); }
$?X    } yyguard{yydiscard};

yypush: // push yystate with yyval; the stacks grow up to YYSTACKLIMIT
    if (yydepth == yys.size()) {
        if (yydepth >= static_cast<size_t>(YYSTACKLIMIT)) {
$?e            yyerror($R"parser stack overflow");
$?E            yyerror($R"memory exhausted");
$?X            YYDESTROY(yydkey[yystate], yyval, yyloc); // the value that found no room
$?e            return 1;
$?E            return 2;
        }
        yys.resize(std::min(std::max(2 * yydepth, size_t{1}), static_cast<size_t>(YYSTACKLIMIT)));
    }
    yyv.push_back(yyval); // first the value, so the depth never counts an entry without one
$?L    yyls.push_back(yyloc);
    yys[yydepth++] = yystate;
    YYTRACE("state %d\n", yysmap[yystate]);

yytry: // the action of the state on top for the waiting token
    yystate = yys[yydepth - 1];
$?C    if (yychar < 0 && !yynolook(yystate)) yychar = yyinput.read();
$?c    if (yychar < 0 && !yynolook(yystate)) yychar = yyinput.read($N);
    yym = yyaction(yystate, yychar < 0 ? 0 : yychar);
#ifdef YYLR2
    if (yym == YYrLR2) {
$?C        if (yychar < 0) yychar = yyinput.read();
$?c        if (yychar < 0) yychar = yyinput.read($N);
$?C        yym = yyresolve(yys.data(), yydepth, yyinput);
$?c        yym = yyresolve(yys.data(), yydepth, yyinput, yychar$K);
    }
#endif
    if (yym < 0) { // shift
$?y        YYTRACE("shift %s\n", yytokname(yychar));
$?Y        YYTRACESHIFT(yychar, yylval, yylloc);
        yystate = ~yym;
        yyval = yylval;
$?L        yyloc = yylloc;
        yychar = -1;
        if (yyerrflag > 0) yyerrflag--;
        goto yypush;
    }
    if (yym == YYrACCEPT) { // only at the end of the input, even as a state's default
$?C        if (yychar < 0) yychar = yyinput.read();
$?c        if (yychar < 0) yychar = yyinput.read($N);
        if (yychar == 0) return 0;
        yym = YYrERROR;
    }
    if (yym == YYrERROR) goto yyerrlab;

    // reduce by mapped rule yym: pop its right side, run its action, take the goto
    yylen = yyrlen[yym];
    YYTRACE("reduce by rule %d (%s)\n", yyrmap[yym], yylhsname(yym));
    yypvt = &yyv.back();
    yyval = yylen ? yypvt[1 - yylen] : *yypvt;
$?L    yylpvt = &yyls.back();
$?L    YYLLOC_DEFAULT(yyloc, (yylpvt - yylen), yylen);
$?X    yyrhs = static_cast<size_t>(yylen);
    switch (yym) {
$A
    }
$?X    yyrhs = 0;
    yydepth -= static_cast<size_t>(yylen);
    yyv.erase(yyv.end() - yylen, yyv.end()); // (a resize would also carry the growing path)
$?L    yyls.erase(yyls.end() - yylen, yyls.end());
    yystate = yygoto(yym, yys[yydepth - 1]);
    goto yypush;

yyerrlab: // a syntax error found by the tables; the offending token is read first, even in
          // a state that has no action at all, so that the message and yychar name it
$?C    if (yychar < 0) yychar = yyinput.read();
$?c    if (yychar < 0) yychar = yyinput.read($N);
    if (yyerrflag == 0) {
$?v        yyerror($R"syntax error");
$?V        char yymessage[1024];
$?V        yyerror($Ryyverbose(yymessage, sizeof yymessage, yystate, yychar));
        yynerrs++;
    }
    goto yyrecover;
yyrecover: // also the target of YYERROR, which writes no message
$?L    yyls.resize(yydepth); // after YYERROR: the rule's right side goes here
$?X    yyrhs = 0;
    if (yyerrflag == 3) { // nothing shifted since the last error: drop the token
$?C        if (yychar < 0) yychar = yyinput.read(); // after YYERROR: so each round moves on
$?c        if (yychar < 0) yychar = yyinput.read($N); // after YYERROR: so each round moves on
        if (yychar == 0) return 1;
        YYTRACE("discard %s\n", yytokname(yychar));
$?L        if (yyerrtop == yyls.size()) { // the error token spans the tokens it discards
$?L            yyerange[1] = yyls.back();
$?L            yyerange[2] = yylloc;
$?L            YYLLOC_DEFAULT(yyls.back(), yyerange, 2);
$?L        }
$?X        YYDESTROY(yychar, yylval, yylloc);
        yychar = -1;
        goto yytry;
    }
    yyerrflag = 3;
$?L    yyerange[1] = yylloc; // the offending token, unless symbols are popped
    while (yydepth > 0) { // pop to a state that shifts the error token
        yym = yyaction(yys[yydepth - 1], 256);
        if (yym < 0) {
            YYTRACE("shift error in state %d\n", yysmap[yys[yydepth - 1]]);
            yystate = ~yym;
            yyval = yylval; // the error token's value: the token that caused the error
$?L            yyerange[2] = yylloc;
$?L            YYLLOC_DEFAULT(yyloc, yyerange, 2);
$?L            yyerrtop = yydepth + 1;
            goto yypush;
        }
        YYTRACE("error recovery pops state %d\n", yysmap[yys[yydepth - 1]]);
$?X        YYDESTROY(yydkey[yys[yydepth - 1]], yyv.back(), yyls.back());
        yydepth--;
        yyv.pop_back();
$?L        yyerange[1] = yyls.back();
$?L        yyls.pop_back();
    }
    return 1;
}
$@$H
#endif
$E$?y
