// SPDX-License-Identifier: MIT
// Texts of items, lookahead sets and states.
#include "grammar_fixture.h"

#include "automaton/automaton.h"
#include "base/memory.h"
#include "base/settings.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

using namespace vorg;
using vorg::fixture::build_automaton;
using vorg::fixture::build_grammar;
using vorg::fixture::number_items;
using vorg::fixture::sym;

TEST(Texts, PadGivesAtMostTwentyBlanks) {
    EXPECT_STREQ(pad(3), "   ");
    EXPECT_EQ(std::string(pad(25)), std::string(20, ' '));
    EXPECT_STREQ(pad(0), "");
}

TEST(Texts, ItemTextPutsTheDotInPlaceOfTheBlank) {
    // Items: 0-2; expr -> expr PLUS term: 3-6; expr -> : 7.
    number_items("expr : expr PLUS term | ;");
    gr.maxvarlen = 4; // as if $accept were not the longest name
    EXPECT_STREQ(pitem(gr, au, 4), "expr:  expr.PLUS term");
    EXPECT_STREQ(pitem(gr, au, 3), "expr: .expr PLUS term");
    EXPECT_STREQ(pitem(gr, au, 6), "expr:  expr PLUS term.");
    EXPECT_STREQ(pitem(gr, au, 7), "expr: .");
    gr.maxvarlen = 7;
    EXPECT_STREQ(pitem(gr, au, 0), "$accept: .expr $end");
}

TEST(Texts, OverlongItemIsReplaced) {
    std::string g = "S :";
    for (int i = 0; i < 60; i++) g += " abcdefghi"; // 600 characters of right side
    g += " ;";
    number_items(g.c_str());
    EXPECT_STREQ(pitem(gr, au, 3), "ITEM TOO BIG!");
}

// A token set over the tokens given by index.
static std::string text_of(std::initializer_list<int> members) {
    uint16_t set[16] = {};
    for (int t : members) set_add(set, t);
    uint16_t copy[16];
    std::copy(set, set + 16, copy);
    std::string text = set_text(gr, set).text;
    EXPECT_TRUE(std::equal(set, set + 16, copy)); // complemented back
    return text;
}

TEST(Texts, SetTextsWithAndWithoutTheCaret) {
    number_items("S : a b c ;"); // 5 tokens: $end error a b c
    EXPECT_EQ(text_of({0, 2}), "[ $end a ]");
    EXPECT_EQ(text_of({1, 2, 3, 4}), "[ error a b c ]");
    EXPECT_EQ(text_of({}), "");
    number_items("S : a b c d ;"); // 6 tokens
    EXPECT_EQ(text_of({2, 3, 4, 5}), "[ ^ $end error ]");
    EXPECT_EQ(text_of({0, 1, 2}), "[ $end error a ]");
    EXPECT_EQ(text_of({0, 1, 2, 3, 4, 5}), "[ ^ ]");
    number_items("S : a b c d e f g h ;"); // 10 tokens, 8 members
    EXPECT_EQ(text_of({0, 1, 2, 3, 5, 6, 8, 9}), "[ ^ c f ]");
}

TEST(Texts, LongSetTextIsCutWithDots) {
    std::string g = "S :";
    char name[16];
    for (int i = 0; i < 140; i++) {
        std::snprintf(name, sizeof name, " tk%03d", i);
        g += name;
    }
    g += " ;";
    number_items(g.c_str());
    uint16_t* set = set_new(gr.tokenset_words);
    std::string expected = "[ ";
    for (int t = 2; t < 72; t++) {
        set_add(set, t);
        if (t < 66) expected += std::string(gr.tokens[t].name) + " ";
    }
    expected += "... ... ]";
    EXPECT_EQ(set_text(gr, set).text, expected);
    set_free(set, gr.tokenset_words);
}

static std::string wrapped(const std::string& text) {
    testing::internal::CaptureStdout();
    print_wrapped(text.c_str());
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(Texts, PrintWrappedBreaksAtTheLastBlankFromPosition41) {
    std::string a50(50, 'a'), b24(24, 'b');
    EXPECT_EQ(wrapped(a50 + " " + b24), "\t" + a50 + "\n\t\t\t" + b24);
    std::string x61(61, 'x');
    EXPECT_EQ(wrapped(x61), "\t" + x61.substr(0, 41) + "\n\t\t\t" + x61.substr(41));
    std::string early = std::string(30, 'c') + " " + std::string(40, 'd'); // blank before 41
    EXPECT_EQ(wrapped(early), "\t" + early.substr(0, 41) + "\n\t\t\t" + early.substr(41));
    EXPECT_EQ(wrapped(std::string(60, 'e')), "\t" + std::string(60, 'e'));
    // The break is at the last blank of the whole remaining text, not the first that fits.
    std::string two =
        std::string(45, 'f') + " " + std::string(54, 'g') + " " + std::string(29, 'h');
    EXPECT_EQ(wrapped(two), "\t" + two.substr(0, 100) + "\n\t\t\t" + std::string(29, 'h'));
}

TEST(Texts, StateDumpWithItsLookaheadSet) {
    diag.tracelevel = 0;
    build_automaton("E : | E a | b ;");
    testing::internal::CaptureStdout();
    print_state(gr, au, 0);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "state 0\t(s/r conflict)\n"
                                                      "\t$accept: .E $end\n"
                                                      "\tE:       .\t[ $end a ]\t(1)\n"
                                                      "\n"
                                                      "\tb\tshift 1\n"
                                                      "\n"
                                                      "\tE\tgoto 2\n"
                                                      "\n"
                                                      "\n");
    // A final item with an empty lookahead set: the item text and a tab.
    LookaheadEntry* e = xnew<LookaheadEntry>(1);
    *e = LookaheadEntry{3, set_new(gr.tokenset_words), nullptr};
    LookaheadEntry* saved = au.states[0]->lookaheads;
    au.states[0]->lookaheads = e;
    EXPECT_EQ(std::string(pitem_la(gr, au, 3, find_lookahead(au, 0, 3))),
              std::string(pitem(gr, au, 3)) + "\t");
    au.states[0]->lookaheads = saved;
    set_free(e->set, gr.tokenset_words);
    xdelete(e, 1);
    // A consistent state shows no set.
    testing::internal::CaptureStdout();
    print_state(gr, au, 2);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "state 2\n"
                                                      "\t$accept:  E.$end\n"
                                                      "\tE:        E.a\n"
                                                      "\n"
                                                      "\t$end\taccept\n"
                                                      "\ta\tshift 3\n"
                                                      "\n"
                                                      "\n"
                                                      "\tE\tfrom  0\n"
                                                      "\n");
    release_states(gr, au);
}
