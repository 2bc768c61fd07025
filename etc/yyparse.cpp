$L#line 2 "$P"
// Table-driven LALR(1) parser (C++17). The generator copies this prototype into the parser
// file in three stages: this first stage comes before the user's declarations, the second
// after the parse tables (it holds the actions), the third ends the file. The header file
// is the parser's interface: the grammar's first code block includes it.
#include <cstdio>
#include <cstdlib>
#include <vector>
#ifndef YYDEBUG
#define YYDEBUG $Y
#endif
#if defined(__GNUC__)
// The debugging name tables are plain char* arrays initialised from string literals.
#pragma GCC diagnostic ignored "-Wwrite-strings"
#endif
int yyparse();
int yylex();
void yyerror(const char* message);
$H#ifndef YYPARSE_HEADER_INCLUDED
#define YYPARSE_HEADER_INCLUDED
int yyparse();                 // 0 when the input was accepted, 1 otherwise
int yylex();                   // supplied by the user: the next token, 0 or less at the end
void yyerror(const char* message); // supplied by the user: reports a syntax error
extern int yychar, yyerrflag, yynerrs, yydebug;
$E$@
$L#line 27 "$P"
// ---- the parser proper: settings, state, stacks ----
#ifndef YYMAXDEPTH
#define YYMAXDEPTH 10000 // most entries the stacks may grow to
#endif
#ifndef YYINITDEPTH
#define YYINITDEPTH 200 // entries reserved at the start of a parse
#endif
#define yyerrok (yyerrflag = 0)
#define yyclearin (yychar = -1)
#define YYACCEPT return 0
#define YYABORT return 1
#define YYERROR                                                                              \
    do { /* the rule's right side goes, then recovery as after a syntax error */            \
        yys.resize(yys.size() - yylen);                                                      \
        yyv.resize(yyv.size() - yylen);                                                      \
        goto yyrecover;                                                                      \
    } while (0)
#define YYRECOVERING() (yyerrflag != 0)

int yychar = -1; // the lookahead token, -1 when none is waiting
int yyerrflag;   // 3 after an error, counted down by each shifted token
int yynerrs;     // syntax errors reported in this parse
int yydebug;     // with YYDEBUG, non-zero writes a trace to standard error
YYSTYPE yylval;  // the value of the token the scanner returned last
YYSTYPE yyval;   // the value of the phrase being reduced

namespace {

// The action of a state on a token, from the packed tables: v < 0 shift to state ~v,
// v >= 0 reduce by mapped rule v.
int yyaction(int state, int token) {
    if (state >= YYNPACT) return state - YYDELTA;
    int m = yypact[state];
    for (int j = 0; yyact[m + j] >= 0 && yyact[m + j] >= token; j++)
        if (yyact[m + j] == token) return yyact[m - 1 - j];
    if (state >= YYNDEF) return YYrERROR;
    int d = yydef[state];
    if (d >= 0) return d;
    int j = ~d;
    while (yyex[j] >= 0 && yyex[j] != token) j += 2;
    return yyex[j + 1];
}

// The state entered on the left side of mapped rule r from the uncovered state.
int yygoto(int r, int state) {
    int m = yypgo[r];
    for (int j = 0; yygo[m + 1 + j] >= 0 && yygo[m + 1 + j] >= state; j++)
        if (yygo[m + 1 + j] == state) return ~yygo[m - 1 - j];
    return ~yygo[m];
}

// Whether the state reduces without looking at the token (no shifts, a plain default).
bool yynolook(int state) {
    if (state >= YYNPACT) return true;
    if (yyact[yypact[state]] >= 0 || state >= YYNDEF) return false;
    return yydef[state] >= 0;
}

#if YYDEBUG
// The name of a token value for the trace: $end, a character, or a declared name.
const char* yytokname(int token) {
    static char buffer[32];
    if (token == 0) return "$end";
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
// and the three placeholder rules belong to $accept).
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
#else
#define YYTRACE(...) ((void)0)
#endif

// The scanner side of the parser: the token read ahead by the two-token lookahead, if any.
struct yyInput {
    int saved = -1;     // token put aside, -1 when none
    YYSTYPE savedlval{}; // its value

    int read() {
        if (saved >= 0) {
            int token = saved;
            yylval = savedlval;
            saved = -1;
            return token;
        }
        int token = yylex();
        return token < 0 ? 0 : token;
    }
};

#ifdef YYLR2
// Runs the tables on a copy of the state stack: the action, then the tokens t1 and t2.
// Succeeds when both tokens are shifted (or the input is accepted) without an error.
bool yytrial(std::vector<int> s, int action, int t1, int t2) {
    int used = 0;
    for (int steps = 0; steps < 10000; steps++) {
        int token = used == 0 ? t1 : t2;
        if (action == YYrACCEPT) return token == 0;
        if (action == YYrERROR) return false;
        if (action == YYrLR2) { // a nested cell: follow its first competing action
            int i = 0;
            while (yylr2[i] >= 0 && !(yylr2[i] == s.back() && yylr2[i + 1] == token)) i += 3;
            action = yylr2[i] >= 0 ? yylr2[i + 2] : YYrERROR;
            continue;
        }
        if (action < 0) {
            s.push_back(~action);
            if (++used == 2) return true;
        } else {
            int len = yyrlen[action];
            if (len >= static_cast<int>(s.size())) return false;
            s.resize(s.size() - len);
            s.push_back(yygoto(action, s.back()));
        }
        action = yyaction(s.back(), used == 0 ? t1 : t2);
    }
    return false;
}

// The action for a cell with competing actions: the first of them, in table order (shift
// first), with which the token after the lookahead can be parsed too; else the first.
int yyresolve(const std::vector<int>& stack, yyInput& input) {
    if (input.saved < 0) {
        YYSTYPE keep = yylval;
        input.saved = input.read();
        input.savedlval = yylval;
        yylval = keep;
    }
    int first = -1;
    for (int i = 0; yylr2[i] >= 0; i += 3) {
        if (yylr2[i] != stack.back() || yylr2[i + 1] != yychar) continue;
        if (first < 0) first = i;
        if (yytrial(stack, yylr2[i + 2], yychar, input.saved)) {
            YYTRACE("lookahead %s resolves the conflict\n", yytokname(input.saved));
            return yylr2[i + 2];
        }
    }
    return first >= 0 ? yylr2[first + 2] : YYrERROR;
}
#endif

} // namespace

// Parses the input; 0 when it was accepted, 1 on an unrecoverable error.
int yyparse() {
    std::vector<int> yys;      // state stack
    std::vector<YYSTYPE> yyv;  // value stack, parallel to the state stack
    yyInput yyinput;           // token source
    int yystate = YYS0;        // the state to push next
    int yym = 0, yylen = 0;
    YYSTYPE* yypvt = nullptr;  // top of the value stack while an action runs
$A
    yys.reserve(YYINITDEPTH);
    yyv.reserve(YYINITDEPTH);
    yychar = -1;
    yyerrflag = 0;
    yynerrs = 0;
    yyval = YYSTYPE();

yypush: // push yystate with yyval; the stacks grow up to YYMAXDEPTH
    if (yys.size() >= static_cast<size_t>(YYMAXDEPTH)) {
        yyerror("parser stack overflow");
        return 1;
    }
    yys.push_back(yystate);
    yyv.push_back(yyval);
    YYTRACE("state %d\n", yysmap[yystate]);

yytry: // the action of the state on top for the waiting token
    yystate = yys.back();
    if (yychar < 0 && !yynolook(yystate)) {
        yychar = yyinput.read();
        YYTRACE("read %s\n", yytokname(yychar));
    }
    yym = yyaction(yystate, yychar < 0 ? 0 : yychar);
#ifdef YYLR2
    if (yym == YYrLR2) {
        if (yychar < 0) yychar = yyinput.read();
        yym = yyresolve(yys, yyinput);
    }
#endif
    if (yym < 0) { // shift
        YYTRACE("shift %s\n", yytokname(yychar));
        yystate = ~yym;
        yyval = yylval;
        yychar = -1;
        if (yyerrflag > 0) yyerrflag--;
        goto yypush;
    }
    if (yym == YYrACCEPT) { // only at the end of the input, even as a state's default
        if (yychar < 0) yychar = yyinput.read();
        if (yychar == 0) return 0;
        yym = YYrERROR;
    }
    if (yym == YYrERROR) goto yyerrlab;

    // reduce by mapped rule yym: pop its right side, run its action, take the goto
    yylen = yyrlen[yym];
    YYTRACE("reduce by rule %d (%s)\n", yyrmap[yym], yylhsname(yym));
    yypvt = &yyv.back();
    yyval = yylen ? yypvt[1 - yylen] : *yypvt;
    switch (yym) {
$A
$L#line 254 "$P"
    }
    yys.resize(yys.size() - yylen);
    yyv.resize(yyv.size() - yylen);
    yystate = yygoto(yym, yys.back());
    goto yypush;

yyerrlab: // a syntax error found by the tables
    if (yyerrflag == 0) {
        yyerror("syntax error");
        yynerrs++;
    }
    goto yyrecover;
yyrecover: // also the target of YYERROR, which writes no message
    if (yyerrflag == 3) { // nothing shifted since the last error: drop the token
        if (yychar < 0) yychar = yyinput.read(); // after YYERROR: so each round moves on
        if (yychar == 0) return 1;
        YYTRACE("discard %s\n", yytokname(yychar));
        yychar = -1;
        goto yytry;
    }
    yyerrflag = 3;
    while (!yys.empty()) { // pop to a state that shifts the error token
        yym = yyaction(yys.back(), 256);
        if (yym < 0) {
            YYTRACE("shift error in state %d\n", yysmap[yys.back()]);
            yystate = ~yym;
            goto yypush;
        }
        YYTRACE("error recovery pops state %d\n", yysmap[yys.back()]);
        yys.pop_back();
        yyv.pop_back();
    }
    return 1;
}
$@$H
#endif
$E
