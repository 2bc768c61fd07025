// LR(0) state generation: numbering, duplicates, transitions, predecessors and flags, and
// the compact form the later phases read.
#include "grammar_fixture.h"

#include "automaton/automaton.h"
#include "driver/memory.h"
#include "driver/settings.h"
#include "driver/stats.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vorg;
using vorg::fixture::build_automaton;
using vorg::fixture::sym;

static std::vector<int> items_of(int s) {
    std::vector<int> v;
    for (const int32_t* i = states[s]->items; *i >= 0; i++) v.push_back(*i);
    return v;
}

// (target, symbol) of every transition of a compact state, in vector order.
static std::vector<std::pair<int, int>> gotos_of(int s) {
    std::vector<std::pair<int, int>> v;
    for (int i = 1; i <= goto_count(states[s]); i++)
        v.push_back({states[s]->gotos[i].target, states[s]->gotos[i].symbol});
    return v;
}

static std::vector<int> preds_of(int s, SymbolId x) {
    std::vector<int> v;
    for (const int32_t* p = getpred(s, x); *p >= 0; p++) v.push_back(*p);
    return v;
}

TEST(States, SixStatesOfTheBalancedGrammarWithTheirNumbers) {
    tracelevel = 0;
    // Items: 0-2 rule 0; S -> a S b: 3-6; S -> c: 7-8.
    build_automaton("S : a S b | c ;");
    SymbolId S = sym("S"), a = sym("a"), b = sym("b"), c = sym("c");
    ASSERT_EQ(nstate, 6);
    EXPECT_TRUE(states_compacted);
    EXPECT_EQ(items_of(0), (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(items_of(1), (std::vector<int>{8}));
    EXPECT_EQ(items_of(2), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(items_of(3), (std::vector<int>{1}));
    EXPECT_EQ(items_of(4), (std::vector<int>{5}));
    EXPECT_EQ(items_of(5), (std::vector<int>{6}));
    // The symbol met first gets the highest new number.
    EXPECT_EQ(gotos_of(0), (std::vector<std::pair<int, int>>{{1, c}, {2, a}, {3, S}}));
    EXPECT_EQ(states[0]->gotos[0].symbol, 4);
    EXPECT_EQ(gotos_of(2), (std::vector<std::pair<int, int>>{{1, c}, {4, S}, {2, a}}));
    EXPECT_EQ(goto_count(states[1]), 0);
    EXPECT_EQ(states[1]->gotos[0].symbol, 0); // the shared empty header
    EXPECT_EQ(goto_count(states[3]), 0);      // no transition on $end
    EXPECT_EQ(gotos_of(4), (std::vector<std::pair<int, int>>{{5, b}}));
    EXPECT_EQ(getgv(2, S), 4);

    EXPECT_EQ(states[0]->preds, nullptr);
    EXPECT_EQ(preds_of(1, c), (std::vector<int>{2, 0}));
    EXPECT_EQ(preds_of(2, a), (std::vector<int>{2, 0}));
    EXPECT_EQ(preds_of(3, S), (std::vector<int>{0}));
    EXPECT_EQ(preds_of(4, S), (std::vector<int>{2}));
    EXPECT_EQ(preds_of(5, b), (std::vector<int>{4}));

    const uint8_t flags[] = {STATE_SHIFTS, STATE_REDUCES, STATE_SHIFTS, STATE_ACCEPT | STATE_SHIFTS,
                             STATE_SHIFTS, STATE_REDUCES};
    for (int s = 0; s < 6; s++) EXPECT_EQ(states[s]->flags, flags[s]) << "state " << s;
    EXPECT_FALSE(inconsistent_states);

    EXPECT_EQ(state_resets, 2u); // state 2's targets on c and a
    EXPECT_EQ(items_total, 10u);
    EXPECT_EQ(kernel_items, 6u);  // one per state: item 0, then each advanced item
    EXPECT_EQ(states_wasted, 3u); // 9 preallocated, 6 kept
    EXPECT_EQ(stateset_words, 1);
    release_states();
}

TEST(States, FlagsOfReducingStates) {
    tracelevel = 0;
    struct Case {
        const char* grammar;
        uint8_t flags; // of the state after x in state 0
    } cases[] = {
        {"S : A | B ; A : x ; B : x ;", STATE_REDUCES | STATE_RR},  // two final items
        {"S : x | x y ;", STATE_REDUCES | STATE_SHIFTS | STATE_SR}, // reduce and shift
        {"S : x y | x A ; A : a ;", STATE_SHIFTS},                  // shifts only
        {"S : x ;", STATE_REDUCES},                                 // one reduction
    };
    for (const Case& c : cases) {
        build_automaton(c.grammar);
        EXPECT_EQ(states[getgv(0, sym("x"))]->flags, c.flags) << c.grammar;
        EXPECT_EQ(inconsistent_states, (c.flags & (STATE_SR | STATE_RR)) != 0) << c.grammar;
        release_states();
    }
}

TEST(States, AcceptStateThatAlsoShiftsIsConsistent) {
    tracelevel = 0;
    build_automaton("S : S x | y ;");
    int32_t accept = getgv(0, sym("S"));
    EXPECT_EQ(states[accept]->flags, STATE_ACCEPT | STATE_SHIFTS);
    EXPECT_FALSE(inconsistent_states);
    release_states();
}

TEST(States, EmptyRuleInStateZeroWithAShiftIsInconsistent) {
    tracelevel = 0;
    build_automaton("E : | E a | b ;");
    EXPECT_EQ(states[0]->flags, STATE_REDUCES | STATE_SHIFTS | STATE_SR);
    EXPECT_TRUE(inconsistent_states);
    release_states();
}

TEST(States, DuplicateIsTracedAndCounted) {
    tracelevel = 2;
    testing::internal::CaptureStdout();
    build_automaton("S : a S b | c ;");
    tracelevel = 0;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" dumping copy of 1\n"), std::string::npos);
    EXPECT_NE(out.find(" dumping copy of 2\n"), std::string::npos);
    EXPECT_NE(out.find("States (6), 2 misses, mem = "), std::string::npos);
    EXPECT_NE(out.find("State hash table\n"), std::string::npos);
    release_states();
}

TEST(States, ReleaseReturnsTheStateStorage) {
    tracelevel = 0;
    build_automaton("S : A B t | x c ; A : x ; B : | b ;");
    uint32_t before = mem_current;
    int n = nstate;
    release_states();
    EXPECT_LT(mem_current, before);
    EXPECT_EQ(states, nullptr);
    EXPECT_EQ(nstate, n); // the count stays for the statistics
}
