// SPDX-License-Identifier: MIT
// The grammar fixture builds the rule store the way the end of reading leaves it.
#include "grammar_fixture.h"

#include <gtest/gtest.h>

using namespace vorg;
using vorg::fixture::build_grammar;
using vorg::fixture::sym;

TEST(GrammarFixture, NumbersSymbolsAndRulesAndCompletesRuleZero) {
    build_grammar("S : a S b | c ;");
    EXPECT_EQ(gr.ntoken, 5); // $end error a b c
    EXPECT_EQ(gr.nvar, 2);   // $accept S
    EXPECT_EQ(gr.nrule, 6);  // rule 0, two rules, three placeholders
    EXPECT_EQ(sym("S"), -1);
    EXPECT_EQ(sym("a"), 2);
    EXPECT_EQ(sym("c"), 4);
    EXPECT_EQ(gr.rules[0].rhs[0], -1);
    EXPECT_EQ(gr.rules[0].rhs[1], 0);
    ASSERT_EQ(gr.rules[1].rhs_end - gr.rules[1].rhs, 3);
    EXPECT_EQ(gr.rules[1].rhs[1], -1);
    EXPECT_EQ(gr.rules[4].rhs, gr.rules[4].rhs_end);
    EXPECT_EQ(gr.maxival, 3 + 4 + 2 + 3);
    // The rules list of S runs newest first.
    EXPECT_EQ(gr.vars[1].rules_list->value, 2);
    EXPECT_EQ(gr.vars[1].rules_list->next->value, 1);
    EXPECT_EQ(gr.tokenset_words, 1);
    EXPECT_EQ(gr.varset_words, 1);
}

TEST(GrammarFixture, MapsActionRulesFirstThenTheOthersInOrder) {
    build_grammar("A : x {} ; B : y ; C : z {} ;");
    const int expected[] = {5, 3, 6, 4, 0, 1, 2};
    ASSERT_EQ(gr.nrule, 7);
    for (int r = 0; r < gr.nrule; r++) EXPECT_EQ(gr.rmap[r], expected[r]) << "rule " << r;
}

TEST(GrammarFixture, LeftSidesAreVariablesAndDeclarationsFixOrderAndPrecedence) {
    build_grammar("%token '*' '+' ; %left '+' ; %left '*' ; "
                  "expr : expr '+' expr | expr '*' expr %prec '+' | n [^ n ] ;");
    EXPECT_EQ(sym("'*'"), 2);
    EXPECT_EQ(sym("'+'"), 3);
    EXPECT_EQ(sym("expr"), -1);
    EXPECT_EQ(gr.tokens[3].prec, 1);
    EXPECT_EQ(gr.tokens[2].prec, 2);
    EXPECT_EQ(gr.tokens[2].assoc, 1);
    EXPECT_EQ(gr.rules[1].prec, 0);
    EXPECT_EQ(gr.rules[2].prec, 1);
    ASSERT_NE(gr.rules[3].lookset, nullptr);
    EXPECT_FALSE(set_has(gr.rules[3].lookset, sym("n")));
    EXPECT_TRUE(set_has(gr.rules[3].lookset, 0));
    EXPECT_EQ(gr.rmap[3], 3); // a rule with a lookahead set comes before the plain ones
}
