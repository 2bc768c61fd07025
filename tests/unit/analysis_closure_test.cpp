// SPDX-License-Identifier: MIT
// Nullable variables and variable closures, with their fixed points.
#include "grammar_fixture.h"

#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/settings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vorg;
using vorg::fixture::build_grammar;
using vorg::fixture::sym;

static void analyse(const char* grammar) {
    diag.tracelevel = 0;
    build_grammar(grammar);
    squeeze(diag, gr);
    set_rule_precedence(gr);
    mark_nulls(diag, gr);
    seti(diag, gr, au);
}

// The items of a variable's closure, in increasing order.
static std::vector<int> closure_of(const char* name) {
    std::vector<int> items;
    for (int i = 0; i < gr.maxival; i++)
        if (set_has(gr.vars[-sym(name)].closure, i)) items.push_back(i);
    return items;
}

TEST(Nullable, EmptyRulesAndChainsOfNullableVariables) {
    // C is found nullable only after B and D, in a later pass.
    analyse("S : x C ; C : B D | c ; D : B B ; B : | b ; T : t ;");
    EXPECT_TRUE(set_has(gr.nullable, -sym("B")));
    EXPECT_TRUE(set_has(gr.nullable, -sym("D")));
    EXPECT_TRUE(set_has(gr.nullable, -sym("C")));
    EXPECT_FALSE(set_has(gr.nullable, -sym("S")));
    EXPECT_FALSE(set_has(gr.nullable, -sym("T")));
    EXPECT_TRUE(set_has(gr.nullable, 0)); // $accept, through the placeholder rules
}

TEST(Closure, ChainIsCompletedOneVariablePerPass) {
    // Items: rule 0: 0-2; A -> B x: 3-5; B -> C y: 6-8; C -> z: 9-10.
    analyse("A : B x ; B : C y ; C : z ;");
    diag.tracelevel = 1;
    testing::internal::CaptureStdout();
    close_variables(diag, gr, au);
    diag.tracelevel = 0;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(closure_of("A"), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(closure_of("B"), (std::vector<int>{6, 9}));
    EXPECT_EQ(closure_of("C"), (std::vector<int>{9}));
    // The calls of each pass show which variables were still incomplete: C is complete
    // after pass 1, B after pass 2, A after pass 3.
    std::string calls;
    for (size_t at = 0; (at = out.find("do_closure(", at)) != std::string::npos; at++)
        calls += out.substr(at + 11, out.find(')', at) - at - 11) + " ";
    EXPECT_EQ(calls, "$accept A B C $accept A B $accept A $accept ");
    EXPECT_NE(out.find("4 vars left to complete\n"), std::string::npos);
    EXPECT_NE(out.find(" adding closure of C\n"), std::string::npos);
    EXPECT_NE(out.find("Closure (4 passes):\n"), std::string::npos);
}

TEST(Closure, CycleNeverCompletesButStillConverges) {
    // A -> B x: items 3-5; B -> A y: 6-8.
    analyse("A : B x ; B : A y ;");
    diag.tracelevel = 2;
    testing::internal::CaptureStdout();
    close_variables(diag, gr, au);
    diag.tracelevel = 0;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(closure_of("A"), (std::vector<int>{3, 6}));
    EXPECT_EQ(closure_of("B"), (std::vector<int>{3, 6}));
    EXPECT_NE(out.find("closure of A is now\n"), std::string::npos);
    EXPECT_NE(out.find("Closure (3 passes):\n"), std::string::npos);
}

TEST(Closure, OnlyFirstVariablesContribute) {
    // A -> A x | B C | a with B nullable: C's rule is not in A's closure; the left recursion
    // adds nothing.
    analyse("A : A x | B C | a ; B : | b ; C : c ; E : ;");
    close_variables(diag, gr, au);
    int a1 = au.rule_item[1], a2 = au.rule_item[2], a3 = au.rule_item[3];
    int b1 = au.rule_item[4], b2 = au.rule_item[5], c1 = au.rule_item[6], e1 = au.rule_item[7];
    EXPECT_EQ(closure_of("A"), (std::vector<int>{a1, a2, a3, b1, b2}));
    EXPECT_FALSE(set_has(gr.vars[-sym("A")].closure, c1));
    EXPECT_EQ(closure_of("C"), (std::vector<int>{c1}));
    EXPECT_EQ(closure_of("E"), (std::vector<int>{e1})); // the single, final item
    EXPECT_TRUE(au.item_flags[e1] & ITEM_FINAL);
}
