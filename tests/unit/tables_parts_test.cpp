// SPDX-License-Identifier: MIT
// The table routines one at a time, on hand-made inputs: the temp-file lists, conflict
// ordering, default choice, renumbering, the packer on a hand-written temp file, and the
// array format of every language.
#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/grammar.h"
#include "grammar_fixture.h"
#include "tables/work.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace vorg;
using vorg::fixture::build_grammar;
using vorg::fixture::sym;

namespace {

std::string file_text(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF) s += static_cast<char>(c);
    return s;
}

// A scratch stream for the routines that write the parser file.
struct ParserFile {
    FILE* saved = cfg.files.parserfile;
    ParserFile() { cfg.files.parserfile = std::tmpfile(); }
    ~ParserFile() {
        std::fclose(cfg.files.parserfile);
        cfg.files.parserfile = saved;
    }
    std::string text() { return file_text(cfg.files.parserfile); }
};

char yy[] = "yy", YY[] = "YY";

// The helpers' view of the fixture's records.
const TableRecords records{cfg, diag, stats, gr, au, tb};

// Right-side lengths as seti leaves them, in storage the fixture releases with the grammar.
void set_rule_lengths(std::initializer_list<int32_t> lengths) {
    au.rule_length = xnew<int32_t>(gr.nrule);
    std::copy(lengths.begin(), lengths.end(), au.rule_length);
}

} // namespace

TEST(TablesLists, OutlistWritesPairsAndReadlistReadsThemBack) {
    build_grammar("%token p q ; S : p q ;");
    gr.tokens[sym("p")].value = 40;
    gr.tokens[sym("q")].value = 43;
    tb.list_stream = std::tmpfile();
    tb.list_total = 0;
    int32_t r[4] = {0, 0, 7, 9};
    EXPECT_EQ(outlist(records, r, 4, 21, ACTION_ROW), 6);
    EXPECT_EQ(r[2], 0) << "outlist clears what it consumes";
    EXPECT_EQ(r[3], 0);
    // A goto row leaves out the entries equal to the default.
    int32_t g[5] = {0, 12, 12, 20, 0};
    EXPECT_EQ(outlist(records, g, 5, 12, GOTO_ROW), 4);
    EXPECT_EQ(tb.list_total, 10);
    EXPECT_EQ(file_text(tb.list_stream), "40,7 43,9 21,-1\n3,20 12,-1\n");
    std::rewind(tb.list_stream);
    int32_t buf[10];
    uint32_t in = stats.optimizer_in;
    readlist(records, buf, 10);
    EXPECT_EQ(std::vector<int32_t>(buf, buf + 7), (std::vector<int32_t>{6, 40, 7, 43, 9, 21, -1}));
    readlist(records, buf, 10);
    EXPECT_EQ(std::vector<int32_t>(buf, buf + 5), (std::vector<int32_t>{4, 3, 20, 12, -1}));
    EXPECT_EQ(stats.optimizer_in - in, 5u + 3u);
    std::fclose(tb.list_stream);
    tb.list_stream = nullptr;
}

TEST(TablesLists, MalformedPairsAreInternalErrors) {
    for (const char* text : {"40;7 1,-1\n", "40,x\n", "-,3\n", "", "4,\n"}) {
        fixture::Ended e = fixture::ends_run([&] {
            tb.list_stream = std::tmpfile();
            std::fputs(text, tb.list_stream);
            std::rewind(tb.list_stream);
            int32_t buf[10];
            readlist(records, buf, 10);
        });
        EXPECT_EQ(e.status, 1) << text;
        EXPECT_EQ(e.err, "\nBug:  Bad temp file (read)\n") << text;
    }
}

TEST(TablesConflicts, RecordsStayOrderedByStateTokenThenReduction) {
    build_grammar("S : a | b | c ;");
    release_conflicts(tb);
    // As action selection notes them: state by state, in each the cells as its items meet them.
    note_conflict(gr, tb, 1, 4, 4 * 5); // a shift
    note_conflict(gr, tb, 1, 4, 4 * 3 + 1);
    note_conflict(gr, tb, 1, 2, 4 * 1 + 1);          // a smaller token goes before
    note_conflict(gr, tb, 1, 4, 4 * 1 + 1);          // before the larger reduction, after the shift
    note_conflict(gr, tb, 1, 4, lookahead_code(gr)); // never recorded
    note_conflict(gr, tb, 3, 2, 4 * 2 + 1);
    note_conflict(gr, tb, 3, 2, 4 * 1 + 1); // smaller reduction of the same cell goes before
    order_conflicts(tb);
    const ConflictRecord expected[] = {{1, 2, 5},  {1, 4, 20}, {1, 4, 5},
                                       {1, 4, 13}, {3, 2, 5},  {3, 2, 9}};
    ASSERT_EQ(tb.nconflicts, 6);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(tb.conflicts[i].state, expected[i].state) << i;
        EXPECT_EQ(tb.conflicts[i].token, expected[i].token) << i;
        EXPECT_EQ(tb.conflicts[i].action, expected[i].action) << i;
    }
    release_conflicts(tb);
}

TEST(TablesBest, ChoosesTheDefaultOfActionAndGotoRows) {
    build_grammar("%start S ; E : ; S : E b | a | a a ;");
    // Rules: 1 E: (empty), 2 S:E b, 3 S:a, 4 S:a a, 5..7 placeholders.
    set_rule_lengths({2, 0, 2, 1, 2, 0, 0, 0});
    ActionCode e = 5, r3 = 13, r4 = 17;
    struct Case {
        std::vector<int32_t> row;
        int32_t expected;
    } cases[] = {
        {{r3, r3, r3}, error_code(gr)},           // three cells are not enough
        {{r3, 0, r3, r3, r3}, r3},                // four are
        {{r4, r4, r4, r4, r3, r3, r3, r3}, r3},   // equal runs: the smaller rule
        {{8, 8, 8, 8, 8, 8, 4}, error_code(gr)},  // shifts never become the default
        {{e, e, e, e, e}, e},                     // an empty rule may serve
        {{e, e, e, e, e, e, r4, r4, r4, r4}, r4}, // but a shorter real run displaces it
    };
    for (auto& c : cases)
        EXPECT_EQ(best(records, c.row.data(), static_cast<int>(c.row.size()), ACTION_ROW),
                  c.expected);
    std::vector<int32_t> gotos = {0, 9, 4, 9, 4, 7};
    EXPECT_EQ(best(records, gotos.data(), 6, GOTO_ROW), 4) << "ties go to the smallest state";
    gotos = {0, 9, 4, 9, 4, 9};
    EXPECT_EQ(best(records, gotos.data(), 6, GOTO_ROW), 9);
}

TEST(TablesRenumber, SimpleStatesGoLastErrorDefaultsBeforeThem) {
    build_grammar("S : A {} | B {} ; A : a ; B : b ;");
    // Rules 1 S:A, 2 S:B (actions: mapped 3, 4), 3 A:a, 4 B:b, 5..7 placeholders.
    gr.rin = 5;
    static int32_t inv[8], cls[6];
    tb.rinverse = inv;
    for (int i = 0; i < gr.nrule; i++) tb.rinverse[gr.rmap[i]] = i;
    // Rule 2 (mapped 4, below rin) and rule 4 (from rin on) have simple states 4 and 2.
    tb.rinverse[gr.rmap[2]] = ~2;
    tb.rinverse[gr.rmap[4]] = ~4;
    au.nstate = 6;
    tb.state_class = cls;
    int32_t classes[6] = {error_code(gr), 4 * 1 + 1, ~4, exception_marker(gr), ~2, error_code(gr)};
    std::copy(classes, classes + 6, cls);
    renumber(records);
    EXPECT_EQ(tb.Lo, 4);
    EXPECT_EQ(tb.Hi, 6);
    // Mapped order: the placeholders and rule 1, then the simple rules 2 and 4, then the
    // rules from rin on without a simple state in reverse order.
    const int32_t expected_rinverse[8] = {5, 6, 7, 1, 2, 4, 3, 0};
    for (int i = 0; i < gr.nrule; i++) EXPECT_EQ(tb.rinverse[i], expected_rinverse[i]) << i;
    for (int i = 0; i < gr.nrule; i++) EXPECT_EQ(gr.rmap[tb.rinverse[i]], i);
    const int32_t expected_smap[6] = {3, 0, 5, 1, 4, 2};
    for (int s = 0; s < 6; s++) EXPECT_EQ(tb.smap[s], expected_smap[s]) << "state " << s;
    EXPECT_EQ(tb.NDEF, 2);
    int32_t delta = au.nstate - tb.Hi;
    EXPECT_EQ(tb.smap[4], delta + gr.rmap[2]) << "state DELTA+m reduces by mapped rule m";
    EXPECT_EQ(tb.smap[2], delta + gr.rmap[4]);
    EXPECT_EQ(stats.errdefault_elim, 4u);
    tb.rinverse = nullptr;
    tb.smap = tb.state_class = nullptr;
}

TEST(TablesPacking, LayoutMirrorsActionsAboutTheKeys) {
    static int32_t ident[10];
    for (int i = 0; i < 10; i++) ident[i] = i;
    tb.smap = ident;
    const int32_t pairs[] = {40, 7, 43, 9};
    int32_t out[4];
    layout(tb, pairs, 4, out);
    EXPECT_EQ(std::vector<int32_t>(out, out + 4), (std::vector<int32_t>{-8, -10, 43, 40}));
    tb.smap = nullptr;
}

namespace {

// A hand-written temp file for 21 states without simple states, packed by topt: states 0
// and 1 share their shifts but not their defaults, the others shift nothing; variable S has
// gotos from 3 and 5 to 12 and from 8 to 20.
std::string pack_by_hand(Language lang, const char* goto_part = "\nGoto Table:\n8,20 12,-1\n",
                         const char* simple_list = nullptr) {
    build_grammar("S : p q ;");
    squeeze(diag, gr); // the rule lists become arrays before the packer reuses the node pool
    options.language = lang;
    gr.prefix_lower = yy;
    gr.prefix_upper = YY;
    gr.rin = 3;
    au.nstate = 21;
    static int32_t ident[21], inv[5];
    set_rule_lengths({2, 2, 0, 0, 0});
    for (int i = 0; i < 21; i++) ident[i] = i;
    tb.smap = ident;
    for (int i = 0; i < gr.nrule; i++) inv[gr.rmap[i]] = i;
    tb.rinverse = inv;
    tb.Lo = tb.Hi = gr.rin;
    tb.NDEF = 21;
    tb.pending = PendingTables();
    std::string lists = "40,7 43,9 21,-1\n40,7 43,9 25,-1\n";
    for (int s = 2; s < 21; s++) lists += s == 20 && simple_list ? simple_list : "9,-1\n";
    lists += goto_part;
    if (simple_list) {
        tb.Lo = 2; // the last state is the simple state of the rule with mapped index 2
        tb.NDEF = 20;
    }
    drop_temps();
    EXPECT_TRUE(tempname(cfg, cfg.files.tabletemp, "/tmp"));
    FILE* f = open_temp(cfg.files.tabletemp, "w");
    std::fputs(lists.c_str(), f);
    close_temp(cfg.files.tabletemp);
    tb.max_action_list = 6;
    tb.max_goto_list = 4;
    tb.list_total = 50;
    stats.merge_saved = 0;
    ParserFile pf;
    topt(cfg, diag, gr, stats, au, tb);
    remove_temp(cfg.files.tabletemp);
    std::string text = pf.text();
    tb.smap = nullptr;
    tb.rinverse = nullptr;
    options.language = LANG_C;
    return text;
}

} // namespace

TEST(TablesPacking, SharedShiftListsAndTheGotoLayout) {
    std::string text = pack_by_hand(LANG_C);
    EXPECT_NE(text.find("static short yyact[] = {\n\t  -8,  -10,   43,   40,   -1\n};\n"),
              std::string::npos)
        << text;
    // pact: both sharing states point at 43; the rest at the end of what was written.
    EXPECT_NE(text.find("static short yypact[] = {\n\t   2,    2,    4,    4,"), std::string::npos)
        << text;
    EXPECT_NE(text.find("static short yygo[] = {\n\t -21,  -13,    8,   -1\n};\n"),
              std::string::npos)
        << text;
    // Rules of S (mapped 4: rule 1) point at the default -13; rules of $accept at 0.
    EXPECT_NE(text.find("static short yypgo[] = {\n\t   0,    0,    0,    0,    1\n};\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(stats.merge_saved, 4u) << "the second state's shifts were not stored again";
    EXPECT_NE(text.find("#define YYS0\t0\n#define YYDELTA\t18\n#define YYNPACT\t21\n"
                        "#define YYNDEF\t21\n\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#define YYrACCEPT\tYYr2\n#define YYrERROR\tYYr3\n#define YYrLR2\tYYr4\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("yylr2"), std::string::npos) << "no lr2 table without -2";
    EXPECT_EQ(text.find("#define YYLR2"), std::string::npos);
}

TEST(TablesEmission, TenElementsToALineAndTheLastClosesTheArray) {
    ParserFile pf;
    options.language = LANG_C;
    gr.prefix_lower = yy;
    tb.pending.wide = false;
    std::vector<int32_t> v;
    for (int i = 1; i <= 12; i++) v.push_back(i);
    write_table(cfg, gr, tb, "t", v.data(), 11, true);
    write_table(cfg, gr, tb, "u", v.data(), 12, false);
    write_table(cfg, gr, tb, "e", v.data(), 0, true);
    EXPECT_EQ(pf.text(), "static short yyt[] = {\n"
                         "\t   1,    2,    3,    4,    5,    6,    7,    8,    9,   10,   11\n};\n"
                         "short yyu[] = {\n"
                         "\t   1,    2,    3,    4,    5,    6,    7,    8,    9,   10, \n"
                         "\t  11,   12\n};\n"
                         "static short yye[] = {   0\n};\n");
}

TEST(TablesEmission, PascalHeadsCarryTheTrueBound) {
    std::string text = pack_by_hand(LANG_PASCAL);
    EXPECT_NE(text.find("const\n\tyyact: array[0..4] of integer = (\n"
                        "\t  -8,  -10,   43,   40,   -1\n);\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("const\n\tyypact: array[0..20] of integer = (\n"), std::string::npos);
    EXPECT_NE(text.find("const\n\tYYS0 = 0;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tYYrACCEPT = YYr2;\n"), std::string::npos) << text;
}

TEST(TablesPacking, BrokenTempFilesAndOverflowsStopTheRun) {
    struct Case {
        fixture::Ended ended;
        const char* message;
    } cases[] = {
        {fixture::ends_run([] { pack_by_hand(LANG_C, "\nGoto Tables\n8,20 12,-1\n"); }),
         "\nBug:  Bad goto mark in temp file"},
        {fixture::ends_run(
             [] { pack_by_hand(LANG_C, "\nGoto Table:\n8,20 12,-1\n", "3,4 9,-1\n"); }),
         "\nBug:  topt: state 20->20 len 3"},
        {fixture::ends_run([] { checked32(1LL << 32, "action table entries"); }),
         "Too many action table entries for the parse tables: 4294967296 does not fit in 32 "
         "bits"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.ended.status, 1) << c.message;
        EXPECT_EQ(c.ended.err.rfind(c.message, 0), 0u) << c.ended.err;
    }
}
