// LALR(1) lookaheads of the final items of inconsistent states, and their counters.
#include "grammar_fixture.h"

#include "automaton/automaton.h"
#include "driver/settings.h"
#include "driver/stats.h"

#include <gtest/gtest.h>
#include <string>

using namespace vorg;
using vorg::fixture::build_automaton;
using vorg::fixture::sym;

// The lookahead set of a state's final item, as its set text ("" when there is none).
static std::string lookahead(int32_t state, int32_t item) {
    const uint16_t* set = find_lookahead(state, item);
    return set ? set_text(const_cast<uint16_t*>(set)) : "";
}

TEST(Lalr, EmptyRuleBeforeItsOwnLeftRecursion) {
    tracelevel = 0;
    // Items: 0-2 rule 0; E -> : 3; E -> E a: 4-6; E -> b: 7-8.
    build_automaton("E : | E a | b ;");
    EXPECT_EQ(lookahead(0, 3), "[ $end a ]");
    EXPECT_EQ(lalr_calls, 1u);
    EXPECT_EQ(lalr_recurs, 0u);
    EXPECT_EQ(lalr_trans, 0u);
    EXPECT_EQ(lalr_epred, 0u);
    release_states();
}

TEST(Lalr, NullableVariableAfterTheReducedOne) {
    tracelevel = 0;
    // Items: 0-2; S -> A B t: 3-6; S -> x c: 7-9; A -> x: 10-11; B -> : 12; B -> b: 13-14.
    build_automaton("S : A B t | x c ; A : x ; B : | b ;");
    int32_t after_x = getgv(0, sym("x")), after_a = getgv(0, sym("A"));
    EXPECT_EQ(lookahead(after_x, 11), "[ t b ]"); // token order: $end error t x c b
    EXPECT_EQ(lookahead(after_a, 12), "[ t ]");
    // Consistent states have no lookahead entries.
    for (int s = 0; s < nstate; s++)
        if (!(states[s]->flags & (STATE_SR | STATE_RR))) {
            EXPECT_EQ(states[s]->lookaheads, nullptr);
        }
    EXPECT_EQ(lalr_calls, 2u);
    EXPECT_EQ(lalr_trans, 1u); // the goto on the nullable B, from the state after A
    EXPECT_EQ(lalr_epred, 1u); // one step back over x
    release_states();
}

TEST(Lalr, NullableTailsReachOuterContextsAndEntriesRunNewestItemFirst) {
    tracelevel = 0;
    // Rules: 1 T -> S z, 2 S -> y A N, 3 S -> y B w, 4 A -> x, 5 B -> x, 6 N -> , 7 N -> n.
    // After y x, A -> x . and B -> x . conflict; A is followed only by the nullable N, so
    // what follows S (z) comes in through the recursion into the context of S.
    build_automaton("T : S z ; S : y A N | y B w ; A : x ; B : x ; N : | n ;");
    int32_t after_y = getgv(0, sym("y"));
    int32_t after_yx = getgv(after_y, sym("x"));
    int32_t after_ya = getgv(after_y, sym("A"));
    ASSERT_TRUE(states[after_yx]->flags & STATE_RR);
    const LookaheadEntry* e = states[after_yx]->lookaheads;
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->next, nullptr);
    EXPECT_EQ(e->item, rule_item[5] + 1); // B -> x . first: the higher item
    EXPECT_EQ(e->next->item, rule_item[4] + 1);
    EXPECT_EQ(lookahead(after_yx, rule_item[4] + 1), "[ z n ]");
    EXPECT_EQ(lookahead(after_yx, rule_item[5] + 1), "[ w ]");
    EXPECT_EQ(lookahead(after_ya, rule_item[6]), "[ z ]");
    EXPECT_EQ(lalr_calls, 3u);
    EXPECT_EQ(lalr_recurs, 2u); // one per search through S -> y A . N
    EXPECT_EQ(lalr_trans, 1u);  // the goto on N after y A
    EXPECT_EQ(lalr_epred, 5u);  // 1 + 1 for A, 1 for B, 0 + 2 for N
    release_states();
}

TEST(Lalr, EverySearchStartsFromClearedMemoSets) {
    tracelevel = 0;
    // The reductions of A after x and after x y both go back to state 0 and read through
    // the goto on the nullable N: a search that saw the previous one's pairs or states
    // would lose tokens.
    build_automaton("S : A N t ; A : x | x y | x y z ; N : | n ;");
    int32_t after_x = getgv(0, sym("x"));
    int32_t after_xy = getgv(after_x, sym("y"));
    EXPECT_EQ(lookahead(after_x, rule_item[2] + 1), "[ t n ]");
    EXPECT_EQ(lookahead(after_xy, rule_item[3] + 2), "[ t n ]");
    EXPECT_EQ(lookahead(getgv(0, sym("A")), rule_item[5]), "[ t ]");
    release_states();
}

TEST(Lalr, CapacityLimitOfThePairMatrix) {
    tracelevel = 0;
    build_automaton("S : a S b | c ;");
    // 10,485,745 pairs need 40 full blocks; one pair fewer fits in 39 and a last block.
    int saved_nvar = nvar, saved_nstate = nstate;
    nvar = 5;
    nstate = 2097149; // 10,485,745 pairs
    EXPECT_EXIT(resolve_conflicts(), testing::ExitedWithCode(1),
                "^Too many variables and states \\(5, 2097149\\)\n");
    nvar = saved_nvar;
    nstate = saved_nstate;
    release_states();
}
