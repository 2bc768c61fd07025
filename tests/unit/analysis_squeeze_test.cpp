// SPDX-License-Identifier: MIT
// Squeezing turns the rules lists into arrays; rules without a precedence take their
// rightmost token's; the checks reject undefined and useless variables.
#include "grammar_fixture.h"

#include "analysis/analysis.h"
#include "base/settings.h"

#include <gtest/gtest.h>

using namespace vorg;
using vorg::fixture::build_grammar;
using vorg::fixture::sym;

TEST(Squeeze, RuleArraysRunFromTheNewestRuleAndTablesFitTheirCounts) {
    // A is defined by rules 1, 2 and 4.
    build_grammar("A : x B | y ; B : z ; A : w ;");
    squeeze(diag, gr);
    int32_t* a = gr.vars[-sym("A")].rules;
    ASSERT_EQ(gr.vars[-sym("A")].rules_end - a, 3);
    EXPECT_EQ(a[0], 4);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(a[2], 1);
    ASSERT_EQ(gr.vars[0].rules_end - gr.vars[0].rules, 1);
    EXPECT_EQ(gr.vars[0].rules[0], 0);
    EXPECT_EQ(gr.rule_capacity, gr.nrule);
    EXPECT_EQ(gr.token_capacity, gr.ntoken);
    EXPECT_EQ(gr.var_capacity, gr.nvar);
}

TEST(Squeeze, UsedButUndefinedVariableHasNoArray) {
    build_grammar("S : a U ;");
    squeeze(diag, gr);
    EXPECT_EQ(gr.vars[-sym("U")].rules, nullptr);
    EXPECT_EQ(gr.vars[-sym("U")].rules_end, nullptr);
}

TEST(RulePrecedence, RightmostTokenOtherThanEndDecides) {
    build_grammar("%left '+' ; %left '*' ; %token x ; "
                  "E : E '+' E '*' E | E '*' E '+' E | E '+' E "
                  "| E '*' E %prec '+' | | x E | E ;");
    squeeze(diag, gr);
    set_rule_precedence(gr);
    const int expected[] = {0, 2, 1, 1, 1, 0, 0, 0};
    for (int r = 0; r < 8; r++) EXPECT_EQ(gr.rules[r].prec, expected[r]) << "rule " << r;
}

static void no_traces() {
    diag.tracelevel = 0;
}

TEST(GrammarChecks, UndefinedNonterminalsAreListedInIndexOrderAndStopTheRun) {
    no_traces();
    build_grammar("S : A B | C ; C : c ;");
    squeeze(diag, gr);
    fixture::Ended e = fixture::ends_run([] { check_undefined(diag, gr); });
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err,
              "Undefined nonterminal 'A'\nUndefined nonterminal 'B'\n\nNo parser produced\n");
}

TEST(GrammarChecks, UndefinedStartSymbolIsReported) {
    no_traces();
    build_grammar("%var S ; %start S ; T : t ;");
    squeeze(diag, gr);
    fixture::Ended e = fixture::ends_run([] { check_undefined(diag, gr); });
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err.rfind("Undefined nonterminal 'S'\n", 0), 0u) << e.err;
}

TEST(GrammarChecks, UselessVariablesAreListedOnOneLine) {
    struct Case {
        const char* grammar;
        const char* message;
    } cases[] = {
        // defined but unreachable
        {"S : s ; U : u ;", "Useless variables:  U\nNo parser produced\n"},
        // left recursion without a base case, and what only it reaches
        {"S : s | L ; L : L x | M ; M : L ;", "Useless variables:  L M\nNo parser produced\n"},
        // reachable only through an ungrounded variable's rule
        {"S : s | L ; L : L R ; R : r ;", "Useless variables:  L R\nNo parser produced\n"},
    };
    no_traces();
    for (const Case& c : cases) {
        build_grammar(c.grammar);
        squeeze(diag, gr);
        check_undefined(diag, gr);
        fixture::Ended e = fixture::ends_run([] { check_useless(diag, gr); });
        EXPECT_EQ(e.status, 1) << c.grammar;
        EXPECT_EQ(e.err, c.message) << c.grammar;
    }
}

TEST(GrammarChecks, SoundGrammarPassesSilently) {
    no_traces();
    build_grammar("S : A S | ; A : a | S b ;");
    squeeze(diag, gr);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    check_undefined(diag, gr);
    check_useless(diag, gr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(GrammarChecks, TraceShowsGroundingAndAccessWithTheirPasses) {
    build_grammar("S : A b ; A : a ;");
    squeeze(diag, gr);
    diag.tracelevel = 2;
    testing::internal::CaptureStdout();
    check_useless(diag, gr);
    diag.tracelevel = 0;
    // Grounding runs from the last rule (a placeholder of $accept) down.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "grounding:  $accept A S  (2 passes)\naccess:  S $end A b a  (2 passes)\n");
}
