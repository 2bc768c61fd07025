// SPDX-License-Identifier: MIT
// The table contract, proven on real automata: grammars are built with the fixture, run
// through analysis, state generation, lookaheads and the table phases, and the parser text
// vorg writes is read back and interpreted on token sequences. Also the conflict counts, the
// -2 table, the prefix, the Turbo Pascal heads and the 32-bit tables.
#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/grammar.h"
#include "grammar_fixture.h"
#include "listing/listing.h"
#include "table_interpreter.h"
#include "tables/tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace vorg;
using vorg::fixture::build_grammar;
using vorg::fixture::sym;

namespace {

struct TableOptions {
    Language lang = LANG_C;
    int lr2 = 0;
    const char* prefix = "yy";
    int last_value = 0; // when set, the value of the last token
};

char lower_prefix[16], upper_prefix[16];

// Builds the grammar and returns the parser-file text of the tables. Tokens get values the
// way the reader gives them: a quoted character its code, any other token 257 on, in order.
std::string tables_for(const std::string& grammar, TableOptions o = {}) {
    build_grammar(grammar.c_str());
    int next = 257;
    for (int t = 2; t < gr.ntoken; t++)
        gr.tokens[t].value = gr.tokens[t].name[0] == '\''
                                 ? static_cast<unsigned char>(gr.tokens[t].name[1])
                                 : next++;
    if (o.last_value) gr.tokens[gr.ntoken - 1].value = o.last_value;
    gr.rin = 3;
    for (size_t at = grammar.find("{}"); at != std::string::npos; at = grammar.find("{}", at + 1))
        gr.rin++;
    std::snprintf(lower_prefix, sizeof lower_prefix, "%s", o.prefix);
    for (int i = 0; lower_prefix[i]; i++)
        upper_prefix[i] =
            static_cast<char>(std::toupper(static_cast<unsigned char>(lower_prefix[i]))),
        upper_prefix[i + 1] = 0;
    gr.prefix_lower = lower_prefix;
    gr.prefix_upper = upper_prefix;
    options.language = o.lang;
    options.lr2flag = o.lr2;
    fixture::run_to_lookaheads();
    stats.sr_conflicts = stats.rr_conflicts = 0;
    stats.exception_states = stats.exception_entries = stats.merge_saved = stats.simple_elim =
        stats.errdefault_elim = 0;
    stats.optimizer_in = stats.optimizer_out = stats.table_bytes = stats.action_entries =
        stats.goto_entries = 0;
    EXPECT_TRUE(tempname(cfg, cfg.files.tabletemp, "/tmp"));
    FILE* saved_list = cfg.files.listfile;
    cfg.files.listfile = nullptr;
    cfg.files.parserfile = std::tmpfile();
    write_tables(cfg, diag, gr, stats, au, tb, listing_reports(expl));
    topt(cfg, diag, gr, stats, au, tb);
    write_debug_tables(cfg, gr, au, tb);
    remove_temp(cfg.files.tabletemp);
    std::fflush(cfg.files.parserfile);
    std::rewind(cfg.files.parserfile);
    std::string text;
    int c;
    while ((c = std::getc(cfg.files.parserfile)) != EOF) text += static_cast<char>(c);
    std::fclose(cfg.files.parserfile);
    cfg.files.parserfile = nullptr;
    cfg.files.listfile = saved_list;
    options.language = LANG_C;
    options.lr2flag = 0;
    return text;
}

// Token values of a blank-separated sentence of token names (literals without quotes).
std::vector<long> sentence(const std::string& words) {
    std::vector<long> v;
    std::istringstream in(words);
    std::string w;
    while (in >> w) {
        SymbolId s = sym(w.c_str());
        if (s <= 0) s = sym(("'" + w + "'").c_str()); // a literal may be written bare
        EXPECT_GT(s, 0) << "unknown token " << w;
        v.push_back(gr.tokens[s].value);
    }
    return v;
}

struct Sentence {
    const char* input;
    std::vector<long> reductions; // expected rule numbers, when accepted
    int error_at;                 // -1 when accepted
};

void check_sentences(const std::string& grammar, const std::vector<Sentence>& cases) {
    interp::Tables t = interp::read_c_tables(tables_for(grammar));
    for (const Sentence& c : cases) {
        interp::Outcome o = interp::run(t, sentence(c.input));
        EXPECT_EQ(o.error_at(), c.error_at) << grammar << "\n  input: " << c.input;
        EXPECT_EQ(o.accepted, c.error_at < 0) << c.input;
        if (c.error_at < 0) {
            EXPECT_EQ(o.reductions, c.reductions) << c.input;
        }
    }
}

} // namespace

TEST(TablesContract, ExpressionsWithPrecedenceAndAssociativity) {
    // 1 E+E, 2 E-E, 3 E*E, 4 (E), 5 n
    check_sentences("%left '+' '-' ; %left '*' ; E : E '+' E | E '-' E | E '*' E | '(' E ')' | n ;",
                    {
                        {"n", {5}, -1},
                        {"n + n * n", {5, 5, 5, 3, 1}, -1},
                        {"n * n + n", {5, 5, 3, 5, 1}, -1},
                        {"n - n - n", {5, 5, 2, 5, 2}, -1},
                        {"( n + n ) * n", {5, 5, 1, 4, 5, 3}, -1},
                        {"n + * n", {}, 2},
                        {"( n", {}, 2},
                        {"n n", {}, 1},
                        {"", {}, 0},
                    });
    EXPECT_EQ(stats.sr_conflicts, 0u) << "precedence decisions are silent";
    EXPECT_EQ(stats.rr_conflicts, 0u);
}

TEST(TablesContract, DanglingElseShiftsAndCountsOneConflict) {
    // 1 S: i S, 2 S: i S e S, 3 S: x
    check_sentences("S : i S | i S e S | x ;", {
                                                   {"i i x e x", {3, 3, 2, 1}, -1},
                                                   {"i x e x", {3, 3, 2}, -1},
                                                   {"i x e e", {}, 3},
                                                   {"e", {}, 0},
                                               });
    EXPECT_EQ(stats.sr_conflicts, 1u);
    EXPECT_EQ(stats.rr_conflicts, 0u);
}

TEST(TablesContract, EmptyRulesBeforeAToken) {
    // 1 S: A B c, 2 A:, 3 A: a, 4 B:, 5 B: b
    check_sentences("S : A B c ; A : | a ; B : | b ;", {
                                                           {"c", {2, 4, 1}, -1},
                                                           {"a c", {3, 4, 1}, -1},
                                                           {"a b c", {3, 5, 1}, -1},
                                                           {"b a c", {}, 1},
                                                           {"a", {}, 1},
                                                       });
}

TEST(TablesContract, LeftRecursiveListWithEmptyStart) {
    // 1 L: L x, 2 L:
    check_sentences("L : L x | ;", {{"", {2}, -1}, {"x x", {2, 1, 1}, -1}});
}

TEST(TablesContract, MidRulePlaceholder) {
    // The placeholder of a mid-rule action: 1 $1: (action), 2 S: a $1 b (action).
    check_sentences("%start S ; $1 : {} ; S : a $1 b {} ;",
                    {{"a b", {1, 2}, -1}, {"a", {}, 1}, {"b", {}, 0}});
}

TEST(TablesContract, NonassocGivesTheErrorAction) {
    // 1 E: E < E, 2 E: n
    check_sentences("%nonassoc '<' ; E : E '<' E | n ;",
                    {{"n < n", {2, 2, 1}, -1}, {"n < n < n", {}, 3}});
    EXPECT_EQ(stats.sr_conflicts, 0u);
}

TEST(TablesContract, ReduceReduceKeepsTheEarlierRule) {
    // 1 S: A x, 2 S: B y, 3 S: B x, 4 A: a, 5 B: a; on x rules 4 and 5 compete.
    check_sentences("S : A x | B y | B x ; A : a ; B : a ;",
                    {{"a x", {4, 1}, -1}, {"a y", {5, 2}, -1}, {"a a", {}, 1}});
    EXPECT_EQ(stats.rr_conflicts, 1u);
}

TEST(TablesContract, ErrorProductionsRecover) {
    // 1 S: S x ';', 2 S: S error ';', 3 S:
    std::string g = "S : S x ';' | S error ';' | ;";
    interp::Tables t = interp::read_c_tables(tables_for(g));
    interp::Outcome o = interp::run(t, sentence("x ';' x x ';' x ';'"), true);
    EXPECT_TRUE(o.accepted);
    EXPECT_EQ(o.errors, (std::vector<int>{3}));
    EXPECT_EQ(o.reductions, (std::vector<long>{3, 1, 2, 1}));
    EXPECT_EQ(stats.sr_conflicts, 0u) << "the shift on error is silent";
}

TEST(TablesContract, EqualShiftsWithDifferentDefaultsShareOneActList) {
    // After a: A: a . E and A: a . (default: reduce A: a); after b: B: b . E (default: error).
    // Both shift c to the state of E: c . -- one stored list serves both.
    std::string g = "S : A | B ; A : a E | a ; B : b E ; E : c ;";
    check_sentences(
        g, {{"a c", {6, 3, 1}, -1}, {"a", {4, 1}, -1}, {"b c", {6, 5, 2}, -1}, {"b", {}, 1}});
    EXPECT_EQ(stats.merge_saved, 2u);
}

TEST(TablesContract, NoLookaheadTableWithoutTheOption) {
    std::string plain = tables_for("S : i S | i S e S | x ;");
    EXPECT_EQ(plain.find("lr2"), std::string::npos);
    EXPECT_EQ(plain.find("LR2\n"), std::string::npos);
}

TEST(TablesContract, LookaheadTableListsTheCompetingActions) {
    TableOptions o;
    o.lr2 = 1;
    std::string text = tables_for("S : i S | i S e S | x ;", o);
    size_t at = text.find("#define YYLR2\nstatic short yylr2[] = {\n");
    ASSERT_NE(at, std::string::npos) << text;
    interp::Tables t = interp::read_c_tables(text);
    const std::vector<long>& lr2 = t.arrays.at("lr2");
    // One cell, two competing actions: the shift first, then the reduction; then -1.
    ASSERT_EQ(lr2.size(), 7u);
    EXPECT_EQ(lr2[0], lr2[3]) << "same state";
    EXPECT_EQ(lr2[1], gr.tokens[sym("e")].value) << "the token's value, as the parser sees it";
    EXPECT_EQ(lr2[4], gr.tokens[sym("e")].value);
    EXPECT_LT(lr2[2], 0) << "shift";
    EXPECT_EQ(t.arrays.at("rmap").at(lr2[5]), 1) << "reduce by rule 1";
    EXPECT_EQ(lr2[6], -1);
    char expected[100];
    std::snprintf(expected, sizeof expected,
                  "yylr2[] = {\n%4ld,%4ld,%4ld, %4ld,%4ld,%4ld,  -1\n};\n", lr2[0], lr2[1], lr2[2],
                  lr2[3], lr2[4], lr2[5]);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // The unresolved cell holds the lookahead pseudo-action.
    interp::Outcome o2 = interp::run(t, sentence("i i x e x"));
    EXPECT_EQ(o2.error_at(), 3);
}

TEST(TablesContract, PrefixRenamesEveryTableAndConstant) {
    TableOptions o;
    o.prefix = "zz";
    std::string text = tables_for("%left '+' ; E : E '+' E {} | n ;", o);
    for (const char* name :
         {"static short zzdef[]",  "static short zzex[]",    "static short zzact[]",
          "static short zzpact[]", "static short zzgo[]",    "static short zzpgo[]",
          "static short zzrlen[]", "char * zzstoken[]",      "char * zzsvar[]",
          "short zzrmap[]",        "short zzsmap[]",         "#define ZZS0\t",
          "#define ZZDELTA\t",     "#define ZZNPACT\t",      "#define ZZNDEF\t",
          "#define ZZr1\t3\n",     "#define ZZrACCEPT\tZZr", "#define ZZrERROR\tZZr",
          "#define ZZrLR2\tZZr",   "#if ZZDEBUG\n",          "int zzntoken = ",
          "int zznvar = ",         "int zznstate = ",        "int zznrule = "})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_EQ(text.find("yy"), std::string::npos);
    EXPECT_EQ(text.find("YY"), std::string::npos);
    interp::Tables t = interp::read_c_tables(text, "zz", "ZZ");
    EXPECT_TRUE(interp::run(t, sentence("n + n")).accepted);
}

TEST(TablesContract, PascalActHeadCarriesTheTrueBound) {
    TableOptions o;
    o.lang = LANG_PASCAL;
    std::string text = tables_for(
        "%left '+' '-' ; %left '*' ; E : E '+' E | E '-' E | E '*' E | '(' E ')' | n ;", o);
    for (const char* name : {"act", "go"}) {
        std::string head = std::string("const\n\tyy") + name + ": array[0..";
        size_t at = text.find(head);
        ASSERT_NE(at, std::string::npos) << text;
        long bound = std::strtol(text.c_str() + at + head.size(), nullptr, 10);
        size_t open = text.find("] of integer = (\n\t", at);
        ASSERT_NE(open, std::string::npos);
        size_t close = text.find(");", open);
        std::string body = text.substr(open + 18, close - open - 18);
        long elements = 0;
        for (char c : body) elements += c == ',';
        EXPECT_EQ(elements + 1, bound + 1) << name << ": " << body;
        if (std::string(name) == "act") {
            EXPECT_GT(bound + 1, 10);
        }
    }
    EXPECT_NE(text.find("{$IFDEF YYDEBUG}\n"), std::string::npos);
    EXPECT_NE(text.find("const\tyyntoken = "), std::string::npos);
}

// The bytes the statistics count for the tables: every element of the packed tables, at the
// element width.
uint32_t counted_bytes(const interp::Tables& t, uint32_t width) {
    size_t n = 0;
    for (const char* name : {"def", "ex", "act", "pact", "go", "pgo", "rlen"})
        n += t.arrays.at(name).size();
    return static_cast<uint32_t>(n) * width;
}

TEST(TablesContract, SixteenBitTablesWhileEveryValueFits) {
    TableOptions o;
    o.last_value = 32767;
    std::string narrow = tables_for("S : a b ;", o);
    EXPECT_NE(narrow.find("static short yyact[]"), std::string::npos);
    EXPECT_NE(narrow.find("static short yydef[]"), std::string::npos);
    EXPECT_NE(narrow.find("short yyrmap[]"), std::string::npos);
    EXPECT_EQ(narrow.find(" int yy"), std::string::npos);
    interp::Tables t = interp::read_c_tables(narrow);
    EXPECT_EQ(stats.table_bytes, counted_bytes(t, 2));
    EXPECT_TRUE(interp::run(t, {257, 32767}).accepted);
}

TEST(TablesContract, ThirtyTwoBitTablesWhenAValueDoesNotFit) {
    TableOptions o;
    o.last_value = 32768;
    std::string wide = tables_for("S : a b ;", o);
    for (const char* head : {"static int yydef[]", "static int yyex[]", "static int yyact[]",
                             "static int yypact[]", "static int yygo[]", "static int yypgo[]",
                             "static int yyrlen[]", "int yyrmap[]", "int yysmap[]"})
        EXPECT_NE(wide.find(head), std::string::npos) << head;
    EXPECT_EQ(wide.find("short"), std::string::npos);
    interp::Tables t = interp::read_c_tables(wide);
    EXPECT_EQ(stats.table_bytes, counted_bytes(t, 4)) << "4 bytes per element";
    EXPECT_TRUE(interp::run(t, {257, 32768}).accepted);
    EXPECT_EQ(interp::run(t, {257, 32767}).error_at(), 1);
}

TEST(TablesContract, ThirtyTwoBitPascalTablesAreLongint) {
    TableOptions o;
    o.last_value = 32768;
    o.lang = LANG_PASCAL;
    std::string pascal = tables_for("S : a b ;", o);
    EXPECT_NE(pascal.find("\tyyact: array[0..4] of longint = ("), std::string::npos) << pascal;
    EXPECT_NE(pascal.find("\tyyrlen: array[0..4] of longint = ("), std::string::npos) << pascal;
    EXPECT_EQ(pascal.find("integer"), std::string::npos);
}

// S : x x ... x gives one state per position; every shift list differs, so act holds two
// values per state and its indices pass 32767 beyond about 16400 states.
class ManyStates : public testing::TestWithParam<int> {};

TEST_P(ManyStates, WidenExactlyWhenSomeValueOutgrowsSixteenBits) {
    int n = GetParam();
    std::string g = "S :";
    for (int i = 0; i < n; i++) g += " x";
    g += " ;";
    interp::Tables t = interp::read_c_tables(tables_for(g));
    long biggest = 0;
    for (auto& [name, values] : t.arrays)
        for (long v : values) biggest = std::max(biggest, std::labs(v));
    bool wide = t.types.at("act") == "static int";
    EXPECT_EQ(wide, biggest > 32767) << n << " states, largest value " << biggest;
    EXPECT_EQ(wide, n == 17000);
    std::vector<long> input(n, 257);
    EXPECT_TRUE(interp::run(t, input).accepted) << n;
    input.pop_back();
    EXPECT_EQ(interp::run(t, input).error_at(), n - 1);
}

INSTANTIATE_TEST_SUITE_P(TablesContract, ManyStates, testing::Values(16000, 17000));
