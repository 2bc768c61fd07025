// Table-driven LALR(1) parser (C++17). The generator copies this prototype into the parser
// file in three stages: this first stage comes before the user's declarations, the second
// after the parse tables (it holds the actions), the third ends the file. The header file
// is the parser's interface: the grammar's first code block includes it. Its escapes are
// listed in docs/prototype.md of the generator's sources.
// The parser file written from this prototype, with the text copied from it, belongs to
// the user of the generator, who may use, change and distribute it under any terms.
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
$?{C
int yyparse();
$?yint yylex();
$?yvoid yyerror(const char* message);
$?}
$?{Y
// The macros of the actions, for the user code too.
#define yyerrok (yyerrflag = 0)
#define yyclearin (yychar = -1)
#define YYACCEPT return 0
#define YYABORT return 1
#define YYERROR                                                                              \
    do { /* the rule's right side goes, then recovery as after a syntax error */            \
        yydepth -= static_cast<size_t>(yylen);                                               \
        yyv.resize(yyv.size() - static_cast<size_t>(yylen));                                 \
        goto yyrecover;                                                                      \
    } while (0)
#define YYRECOVERING() (yyerrflag != 0)
$?}
$H#ifndef $G
#define $G
$?{C
int yyparse();                 // 0 when the input was accepted, 1 otherwise
$?yint yylex();                   // supplied by the user: the next token, 0 or less at the end
$?yvoid yyerror(const char* message); // supplied by the user: reports a syntax error
extern int yychar, yyerrflag, yynerrs, yydebug;
$?}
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
$?{y
#define yyerrok (yyerrflag = 0)
#define yyclearin (yychar = -1)
#define YYACCEPT return 0
#define YYABORT return 1
#define YYERROR                                                                              \
    do { /* the rule's right side goes, then recovery as after a syntax error */            \
        yydepth -= static_cast<size_t>(yylen);                                               \
        yyv.resize(yyv.size() - static_cast<size_t>(yylen));                                 \
        goto yyrecover;                                                                      \
    } while (0)
#define YYRECOVERING() (yyerrflag != 0)
$?}

$?{p
int yychar = -1; // the lookahead token, -1 when none is waiting
int yyerrflag;   // 3 after an error, counted down by each shifted token
int yynerrs;     // syntax errors reported in this parse
$?}
int yydebug;     // with YYDEBUG, non-zero writes a trace to standard error
$?pYYSTYPE yylval;  // the value of the token the scanner returned last
$?pYYSTYPE yyval;   // the value of the phrase being reduced
$?{L

// Locations: the default location of a reduction spans its right side, from the first
// symbol's start to the last one's end; an empty right side sits at the end of the symbol
// below it (Rhs[0], the location below the right side, exists even at the bottom).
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
YYLTYPE yylloc = {1, 1, 1, 1}; // the location of the token the scanner returned last
#else
YYLTYPE yylloc;
#endif
$?}
$?}

namespace {

// ---- finding actions and gotos ----
// The generator derives the lookup's tables from the packed ones. Every state's row of shifts
// and exceptions lies in yycomb from the state's base on, each cell holding the token it is for
// beside the action, so a state's action on a token is one look: the cell at base + token when
// it names the token, else the state's default (no row has another's base, so a cell that names
// the token is the row's). A state's record in yyrow holds its base (YYNOLOOK when it reduces
// without looking at the token), its default action and the default rule's entries of yyrule:
// its length (-1 for accepting, an error and the two-token lookahead), the place of $$$$ below
// the top, and where its goto is found: the goto lists lie in yygocomb as the rows do in
// yycomb, keyed by the uncovered state, each at its base, else the default goto serves.
$T
// The key of a token value in the rows: the value itself, or its number from yykey when the
// values lie too far apart, and from yyfar, found by halving, for a value beyond yykey (NOKEY,
// which no row has, for a value that no token has).
#ifdef YYNFAR
inline int yyfarkey(int token) {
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
#define YYKEY(token) (static_cast<unsigned>(token) < YYNKEY ? yykey[token] : yyfarkey(token))
#elif defined YYNKEY
#define YYKEY(token) (static_cast<unsigned>(token) < YYNKEY ? yykey[token] : YYNOKEY)
#else
#define YYKEY(token) (token)
#endif
// The action of a state on a token, as the packed tables give it: v < 0 shift to state ~v,
// v >= 0 reduce by mapped rule v.
inline int yyaction(int state, int token) {
    int key = YYKEY(token);
    unsigned i = static_cast<unsigned>(yyrow[8 * state]) + static_cast<unsigned>(key);
    return i < YYNCOMB && yycomb[2 * i] == key ? yycomb[2 * i + 1] : yyrow[8 * state + 1];
}

// The state entered on the left side of mapped rule r from the uncovered state (the parse
// reads the rule's entries from a state's record or yyrule itself; the two-token lookahead
// calls this).
[[maybe_unused]] inline int yygoto(int r, int state) {
    unsigned i = static_cast<unsigned>(yyrule[4 * r + 2]) + static_cast<unsigned>(state);
    int target = yyrule[4 * r + 3];
    if (i < YYNGOCOMB) {
        int listed = yygocomb[2 * i + 1];
        if (yygocomb[2 * i] == state) target = listed;
    }
    return target;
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
$?{Y
#ifdef YYPRINTVALUE
// A shifted token with its value, as its %printer code writes it.
#define YYTRACESHIFT(token, value, location)                                                 \
    do {                                                                                     \
        if (yydebug) {                                                                       \
            std::fprintf(stderr, "shift %s (", yytokname(token));                            \
            YYPRINTVALUE(token, value, location);                                            \
            std::fputs(")\n", stderr);                                                       \
        }                                                                                    \
    } while (0)
#endif
$?}
#else
#define YYTRACE(...) ((void)0)
#endif
$?{Y
#ifndef YYTRACESHIFT
#define YYTRACESHIFT(token, value, location) YYTRACE("shift %s\n", yytokname(token))
#endif
$?}

// The scanner side of one parse: where the scanner puts a token's value, the token read
// ahead by the two-token lookahead, if any, and whether the scanner has reported the end.
// Its members have names of the parser's own, which lex parameters cannot hide.
struct yyInput {
    YYSTYPE* yylvalp;      // the parse's value of the token read last
$?L    YYLTYPE* yyllocp;      // and its location
    int yysaved = -1;      // token put aside, -1 when none
    YYSTYPE yysavedlval{}; // its value
$?L    YYLTYPE yysavedlloc{}; // its location
    bool yyeof = false;    // the scanner returned the end (0 or less)

    // The next token from the scanner; after the end, the end again without calling it,
    // since an interactive scanner may block or fail there.
    int next($d) {
        if (yyeof) return 0;
$?P$?l        int yytoken = yylex(yylvalp$K);
$?P$?L        int yytoken = yylex(yylvalp, yyllocp$K);
$?p        int yytoken = yylex($N);
        if (yytoken > 0) return yytoken;
        yyeof = true;
        return 0;
    }

    // Reads the lookahead token: the one put aside, or a new one.
    int read($d) {
        int yytoken;
        if (yysaved >= 0) {
            yytoken = yysaved;
            *yylvalp = yysavedlval;
$?L            *yyllocp = yysavedlloc;
            yysaved = -1;
        } else {
            yytoken = next($N);
        }
        YYTRACE("read %s\n", yytokname(yytoken));
        return yytoken;
    }
};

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

// The action for a cell with competing actions: the first of them, in table order (shift
// first), whose trial succeeds; else the first.
int yyresolve(const int* yystack, size_t yydepth, yyInput& yysource, int yychar$D) {
    if (yysource.yysaved < 0) {
        YYSTYPE yykeep = *yysource.yylvalp;
$?L        YYLTYPE yykeeploc = *yysource.yyllocp;
        yysource.yysaved = yysource.next($N);
        yysource.yysavedlval = *yysource.yylvalp;
        *yysource.yylvalp = yykeep;
$?L        yysource.yysavedlloc = *yysource.yyllocp;
$?L        *yysource.yyllocp = yykeeploc;
    }
    yyTrial yyt{yystack, {yychar, yysource.yysaved}, 0};
    int yyfirst = -1;
    for (int yyi = 0; yylr2[yyi] >= 0; yyi += 3) {
        if (yylr2[yyi] != yystack[yydepth - 1] || yylr2[yyi + 1] != yychar) continue;
        if (yyfirst < 0) yyfirst = yyi;
        yyt.steps = YYLR2STEPS;
        if (yybranch(yyt, static_cast<int>(yydepth) - 1, {}, yylr2[yyi + 2], 0)) {
            YYTRACE("lookahead %s resolves the conflict\n", yytokname(yysource.yysaved));
            return yylr2[yyi + 2];
        }
    }
    return yyfirst >= 0 ? yylr2[yyfirst + 2] : YYrERROR;
}
#endif
$?{V

// Appends text to the message in buffer (size bytes, used of them in use); returns the new use.
std::size_t yyappend(char* buffer, std::size_t size, std::size_t used, const char* text) {
    while (*text && used + 1 < size) buffer[used++] = *text++;
    buffer[used] = '\0';
    return used;
}

// A syntax error's message, into buffer: "syntax error, unexpected" and the token c, then the
// tokens that have an action in the state (error never), when they are at most four.
const char* yyverbose(char* buffer, std::size_t size, int state, int c) {
    int expected[4], n = 0;
    const char* name = nullptr;
    for (int k = 0; k < YYVTOKENS; k++) {
        int t = yyvvalue[k];
        if (t == c) name = yyvname[k];
        if (t == 256 || n < 0) continue;
        int a = yyaction(state, t);
        if (a == YYrERROR || (a == YYrACCEPT && t != 0)) continue;
        if (n == 4)
            n = -1;
        else
            expected[n++] = k;
    }
    char single[4] = {'\'', static_cast<char>(c), '\'', '\0'};
    if (!name) name = c > 32 && c < 127 ? single : "invalid token";
    std::size_t used = yyappend(buffer, size, 0, "syntax error, unexpected ");
    used = yyappend(buffer, size, used, name);
    for (int k = 0; k < n; k++) {
        used = yyappend(buffer, size, used, k == 0 ? ", expecting " : " or ");
        used = yyappend(buffer, size, used, yyvname[expected[k]]);
    }
    return buffer;
}
$?}

} // namespace

// Parses the input; 0 when it was accepted, 1 on an unrecoverable error.
int yyparse($Q) {
$?{P
    int yychar = -1;           // the lookahead token, -1 when none is waiting
    int yyerrflag = 0;         // 3 after an error, counted down by each shifted token
    int yynerrs = 0;           // syntax errors reported in this parse
    YYSTYPE yylval{};          // the value of the token the scanner returned last
    YYSTYPE yyval{};           // the value of the phrase being reduced
$?}
    std::vector<int> yys;      // state stack: its entries in use are the first yydepth
    size_t yydepth = 0;
    std::vector<YYSTYPE> yyv;  // value stack, parallel to the state stack
$?{P
$?{L
#ifdef YYLTYPE_IS_TRIVIAL
    YYLTYPE yylloc{1, 1, 1, 1}; // the location of the token the scanner returned last
#else
    YYLTYPE yylloc{};
#endif
$?}
$?}
$?l    yyInput yyinput{&yylval};  // token source
$?{L
    yyInput yyinput{&yylval, &yylloc};
    std::vector<YYLTYPE> yyls;   // location stack, parallel to the state stack
    YYLTYPE yyloc = yylloc;      // the location of the phrase being reduced
    YYLTYPE* yylpvt = nullptr;   // top of the location stack while an action runs
    YYLTYPE yyerange[3]{};       // error recovery: [1] where the error token starts, [2] ends
    size_t yyerrtop = 0;         // the entry of the error token shifted last, plus 1
$?}
    int yystate = YYS0;        // the state to push next
    int yym = 0, yylen = 0;
    size_t yyrec = 0;          // the state's (or rule's) record in yyrow (yyrule)
    int yyvalat = 0, yygobase = 0, yygodefault = 0; // the reduction's rule: where $$$$ is, where
                                                    // its goto is
    YYSTYPE* yypvt = nullptr;  // top of the value stack while an action runs
$A
    // the packed tables define the parser; the lookup reads its own, derived from them
    (void)yydef, (void)yyex, (void)yyact, (void)yypact, (void)yygo, (void)yypgo, (void)yyrlen;
    yys.resize(static_cast<size_t>(
        std::max(0L, std::min(static_cast<long>(YYINITDEPTH), static_cast<long>(YYSTACKLIMIT)))));
    yyv.reserve(YYINITDEPTH);
$?L    yyls.reserve(YYINITDEPTH);
    yychar = -1;
    yyerrflag = 0;
    yynerrs = 0;
    yyval = YYSTYPE();
$?Y$I
$?{X
    size_t yyrhs = 0; // while an action runs: its right side, still on the stacks
    // At every return, and when an exception leaves the parse, the values still held go to
    // their destructors: the lookahead's, the one read ahead and the stacks' (the start
    // symbol's after acceptance), but not the right side of the action that is running.
    auto yydiscard = [&] {
        if (yychar > 0) YYDESTROY(yychar, yylval, yylloc);
#ifdef YYLR2
        if (yyinput.yysaved > 0)
            YYDESTROY(yyinput.yysaved, yyinput.yysavedlval, yyinput.yysavedlloc);
#endif
        for (size_t yyi = yydepth - yyrhs; yyi-- > 0;)
            YYDESTROY(yydkey[yys[yyi]], yyv[yyi], yyls[yyi]);
    };
    struct yyGuard {
        decltype(yydiscard)& discard;
        ~yyGuard() { discard(); }
    } yyguard{yydiscard};
$?}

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

yytry: // the action of yystate, the state on top, for the waiting token
    yyrec = 8 * static_cast<size_t>(yystate);
    yym = yyrow[yyrec];
    if (yychar < 0) {
        if (yym == YYNOLOOK) goto yydefault; // it reduces without looking at the token
        yychar = yyinput.read($N);
    }
    {
        int yyk = YYKEY(yychar);
        size_t yyi = static_cast<unsigned>(yym) + static_cast<unsigned>(yyk);
        if (yyi < YYNCOMB && yycomb[2 * yyi] == yyk) {
            yym = yycomb[2 * yyi + 1];
            goto yylisted;
        }
    }
yydefault: // the state's default action, its rule's entries from the state's record
    yym = yyrow[yyrec + 1];
    yylen = yyrow[yyrec + 2];
    yyvalat = yyrow[yyrec + 3];
    yygobase = yyrow[yyrec + 4];
    yygodefault = yyrow[yyrec + 5];
    goto yyreduce;

yylisted: // an action of the state's row, or the one the two-token lookahead chose
    if (yym < 0) { // shift
$?y        YYTRACE("shift %s\n", yytokname(yychar));
$?Y        YYTRACESHIFT(yychar, yylval, yylloc);
        yystate = ~yym;
        yychar = -1;
        if (yyerrflag > 0) yyerrflag--;
        if (yydepth < yys.size()) { // room: the token's value goes straight onto the stack
            yyv.push_back(yylval);
$?L            yyls.push_back(yylloc);
            yys[yydepth++] = yystate;
            YYTRACE("state %d\n", yysmap[yystate]);
            goto yytry;
        }
        yyval = yylval;
$?L        yyloc = yylloc;
        goto yypush;
    }
    yyrec = 4 * static_cast<size_t>(yym); // the rule's record in yyrule
    yylen = yyrule[yyrec];
    yyvalat = yyrule[yyrec + 1];
    yygobase = yyrule[yyrec + 2];
    yygodefault = yyrule[yyrec + 3];

yyreduce: // reduce by mapped rule yym: pop its right side, run its action, take the goto
    if (yylen < 0) { // no rule: accepting, an error or the two-token lookahead, which read
                     // the token even as the default of a state that reduces without it
        if (yychar < 0) yychar = yyinput.read($N);
#ifdef YYLR2
        if (yym == YYrLR2) {
            yym = yyresolve(yys.data(), yydepth, yyinput, yychar$K);
            goto yylisted;
        }
#endif
        // accepting only at the end of the input, even as a state's default
        if (yym == YYrACCEPT && yychar == 0) return 0;
        goto yyerrlab;
    }
    YYTRACE("reduce by rule %d (%s)\n", yyrmap[yym], yylhsname(yym));
    yypvt = &yyv.back();
    yyval = yypvt[yyvalat];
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
    { // the goto from the uncovered state
        int yyuncovered = yys[yydepth - 1];
        size_t yyi = static_cast<unsigned>(yygobase) + static_cast<unsigned>(yyuncovered);
        yystate = yygodefault;
        if (yyi < YYNGOCOMB) {
            int yytarget = yygocomb[2 * yyi + 1];
            if (yygocomb[2 * yyi] == yyuncovered) yystate = yytarget;
        }
    }
    goto yypush;

yyerrlab: // a syntax error found by the tables; the offending token is read first, even in
          // a state that has no action at all, so that the message and yychar name it
    if (yychar < 0) yychar = yyinput.read($N);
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
        if (yychar < 0) yychar = yyinput.read($N); // after YYERROR: so each round moves on
        if (yychar == 0) return 1;
        YYTRACE("discard %s\n", yytokname(yychar));
$?{L
        if (yyerrtop == yyls.size()) { // the error token spans the tokens it discards
            yyerange[1] = yyls.back();
            yyerange[2] = yylloc;
            YYLLOC_DEFAULT(yyls.back(), yyerange, 2);
        }
$?}
$?X        YYDESTROY(yychar, yylval, yylloc);
        yychar = -1;
        yystate = yys[yydepth - 1];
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
$?{L
            yyerange[2] = yylloc;
            YYLLOC_DEFAULT(yyloc, yyerange, 2);
            yyerrtop = yydepth + 1;
$?}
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
