// SPDX-License-Identifier: MIT
// Item numbering and flags, and the bit-set word counts.
#include "grammar_fixture.h"

#include "automaton/automaton.h"
#include "base/settings.h"

#include <gtest/gtest.h>

using namespace vorg;
using vorg::fixture::build_grammar;
using vorg::fixture::number_items;

TEST(BitSet, WordCountsAndComplementOfTheLastWord) {
    EXPECT_EQ(set_words(0), 0);
    EXPECT_EQ(set_words(16), 1);
    EXPECT_EQ(set_words(17), 2);
    uint16_t set[2] = {0, 0};
    set_add(set, 3);
    set_complement(set, 2); // over 20 tokens: the 12 bits above token 19 are set too
    EXPECT_EQ(set[0], 0xfff7);
    EXPECT_EQ(set[1], 0xffff);
}

TEST(Items, NumberingOfRulesOfLengthsTwoOneThreeAndThreePlaceholders) {
    number_items("S : a ; T : b c d ;");
    EXPECT_EQ(gr.maxival, 12);
    EXPECT_EQ(gr.itemset_words, 1);
    EXPECT_EQ(au.rule_item[1], 3);
    EXPECT_EQ(au.item_rule[4], 1);
    EXPECT_EQ(au.item_pos[4], 1);
    EXPECT_TRUE(au.item_flags[4] & ITEM_FINAL);
    EXPECT_FALSE(au.item_flags[3] & ITEM_FINAL);
    EXPECT_EQ(au.item_symbol[3], 2); // a
    EXPECT_EQ(au.rule_item[2], 5);
    EXPECT_EQ(au.rule_length[2], 3);
    EXPECT_EQ(au.rule_item[3], 9);
    EXPECT_EQ(au.rule_item[5], 11);
    EXPECT_EQ(au.rule_length[5], 0);
}

TEST(Items, FlagsFollowTheDotAndTheNullableTail) {
    // Items: rule 0: 0-2; S -> A B C: 3-6; S -> A x: 7-9; S -> s: 10-11; A -> : 12;
    // B -> : 13; C -> c: 14-15.
    number_items("S : A B C | A x | s ; A : ; B : ; C : c ;");
    struct Case {
        int item;
        uint8_t flags;
    } cases[] = {
        {0, ITEM_LISTED}, // rule 0: listed though the dot is at the start
        {1, ITEM_LISTED}, // accept item
        {2, ITEM_LISTED | ITEM_FINAL},
        {3, 0},                           // A followed by B (nullable) and C (not)
        {4, ITEM_LISTED},                 // B followed by C: not nullable
        {5, ITEM_LISTED | ITEM_NULLTAIL}, // C followed by nothing
        {6, ITEM_LISTED | ITEM_FINAL},
        {7, 0},           // A followed by a token
        {8, ITEM_LISTED}, // dot before a token
        {10, 0},
        {12, ITEM_LISTED | ITEM_FINAL}, // the single item of an empty rule
        {14, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(au.item_flags[c.item], c.flags) << "item " << c.item;

    number_items("S : A B D ; A : a ; B : ; D : | d ;");
    EXPECT_EQ(au.item_flags[3], ITEM_NULLTAIL); // A, then only nullable B and D
    EXPECT_EQ(au.item_flags[0], ITEM_LISTED);   // S followed by the token $end
}

TEST(Items, LongRightSideKeepsItsLength) {
    std::string g = "S :";
    for (int i = 0; i < 300; i++) g += " x";
    g += " ;";
    number_items(g.c_str());
    EXPECT_EQ(au.rule_length[1], 300);
    EXPECT_EQ(gr.maxival, 3 + 301 + 3);
    EXPECT_TRUE(au.item_flags[3 + 300] & ITEM_FINAL);
    EXPECT_EQ(au.item_pos[3 + 300], 300);
}
