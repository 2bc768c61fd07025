// SPDX-License-Identifier: MIT
// LR(0) state generation: numbering, duplicates, transitions, predecessors and flags, and
// the compact form the later phases read.
#include "grammar_fixture.h"

#include "automaton/automaton.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/stats.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace vorg;
using vorg::fixture::build_automaton;
using vorg::fixture::sym;

static std::vector<int> items_of(int s) {
    std::vector<int> v;
    for (const int32_t* i = au.states[s]->items; *i >= 0; i++) v.push_back(*i);
    return v;
}

// (target, symbol) of every transition of a compact state, in vector order.
static std::vector<std::pair<int, int>> gotos_of(int s) {
    std::vector<std::pair<int, int>> v;
    for (int i = 1; i <= goto_count(au.states[s]); i++)
        v.push_back({au.states[s]->gotos[i].target, au.states[s]->gotos[i].symbol});
    return v;
}

static std::vector<int> preds_of(int s, SymbolId x) {
    std::vector<int> v;
    for (const int32_t* p = getpred(gr, au, s, x); *p >= 0; p++) v.push_back(*p);
    return v;
}

TEST(States, SixStatesOfTheBalancedGrammarWithTheirNumbers) {
    diag.tracelevel = 0;
    // Items: 0-2 rule 0; S -> a S b: 3-6; S -> c: 7-8.
    build_automaton("S : a S b | c ;");
    SymbolId S = sym("S"), a = sym("a"), b = sym("b"), c = sym("c");
    ASSERT_EQ(au.nstate, 6);
    EXPECT_TRUE(au.states_compacted);
    EXPECT_EQ(items_of(0), (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(items_of(1), (std::vector<int>{8}));
    EXPECT_EQ(items_of(2), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(items_of(3), (std::vector<int>{1}));
    EXPECT_EQ(items_of(4), (std::vector<int>{5}));
    EXPECT_EQ(items_of(5), (std::vector<int>{6}));
    // The symbol met first gets the highest new number.
    EXPECT_EQ(gotos_of(0), (std::vector<std::pair<int, int>>{{1, c}, {2, a}, {3, S}}));
    EXPECT_EQ(au.states[0]->gotos[0].symbol, 4);
    EXPECT_EQ(gotos_of(2), (std::vector<std::pair<int, int>>{{1, c}, {4, S}, {2, a}}));
    EXPECT_EQ(goto_count(au.states[1]), 0);
    EXPECT_EQ(au.states[1]->gotos[0].symbol, 0); // the shared empty header
    EXPECT_EQ(goto_count(au.states[3]), 0);      // no transition on $end
    EXPECT_EQ(gotos_of(4), (std::vector<std::pair<int, int>>{{5, b}}));
    EXPECT_EQ(getgv(gr, au, 2, S), 4);

    EXPECT_EQ(au.states[0]->preds, nullptr);
    EXPECT_EQ(preds_of(1, c), (std::vector<int>{2, 0}));
    EXPECT_EQ(preds_of(2, a), (std::vector<int>{2, 0}));
    EXPECT_EQ(preds_of(3, S), (std::vector<int>{0}));
    EXPECT_EQ(preds_of(4, S), (std::vector<int>{2}));
    EXPECT_EQ(preds_of(5, b), (std::vector<int>{4}));

    const uint8_t flags[] = {STATE_SHIFTS, STATE_REDUCES, STATE_SHIFTS, STATE_ACCEPT | STATE_SHIFTS,
                             STATE_SHIFTS, STATE_REDUCES};
    for (int s = 0; s < 6; s++) EXPECT_EQ(au.states[s]->flags, flags[s]) << "state " << s;
    EXPECT_FALSE(au.inconsistent_states);

    EXPECT_EQ(stats.state_resets, 2u); // state 2's targets on c and a
    EXPECT_EQ(stats.items_total, 10u);
    EXPECT_EQ(stats.kernel_items, 6u);  // one per state: item 0, then each advanced item
    EXPECT_EQ(stats.states_wasted, 3u); // 9 preallocated, 6 kept
    EXPECT_EQ(gr.stateset_words, 1);
    release_states(gr, au);
}

TEST(States, FlagsOfReducingStates) {
    diag.tracelevel = 0;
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
        EXPECT_EQ(au.states[getgv(gr, au, 0, sym("x"))]->flags, c.flags) << c.grammar;
        EXPECT_EQ(au.inconsistent_states, (c.flags & (STATE_SR | STATE_RR)) != 0) << c.grammar;
        release_states(gr, au);
    }
}

TEST(States, AcceptStateThatAlsoShiftsIsConsistent) {
    diag.tracelevel = 0;
    build_automaton("S : S x | y ;");
    int32_t accept = getgv(gr, au, 0, sym("S"));
    EXPECT_EQ(au.states[accept]->flags, STATE_ACCEPT | STATE_SHIFTS);
    EXPECT_FALSE(au.inconsistent_states);
    release_states(gr, au);
}

TEST(States, EmptyRuleInStateZeroWithAShiftIsInconsistent) {
    diag.tracelevel = 0;
    build_automaton("E : | E a | b ;");
    EXPECT_EQ(au.states[0]->flags, STATE_REDUCES | STATE_SHIFTS | STATE_SR);
    EXPECT_TRUE(au.inconsistent_states);
    release_states(gr, au);
}

TEST(States, DuplicateIsTracedAndCounted) {
    diag.tracelevel = 2;
    testing::internal::CaptureStdout();
    build_automaton("S : a S b | c ;");
    diag.tracelevel = 0;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" dumping copy of 1\n"), std::string::npos);
    EXPECT_NE(out.find(" dumping copy of 2\n"), std::string::npos);
    EXPECT_NE(out.find("States (6), 2 misses, mem = "), std::string::npos);
    EXPECT_NE(out.find("State hash table\n"), std::string::npos);
    release_states(gr, au);
}

TEST(States, ReleaseReturnsTheStateStorage) {
    diag.tracelevel = 0;
    build_automaton("S : A B t | x c ; A : x ; B : | b ;");
    uint32_t before = mem_current;
    int n = au.nstate;
    release_states(gr, au);
    EXPECT_LT(mem_current, before);
    EXPECT_EQ(au.states, nullptr);
    EXPECT_EQ(au.nstate, n); // the count stays for the statistics
}

// Checks the whole automaton against its definition: every state's items are its kernel and
// the closure of that kernel, no two states are equal, and every transition leads to the
// state whose kernel is the advanced items of its symbol.
static void expect_lr0_automaton(const char* grammar) {
    std::vector<std::set<int>> kernels(au.nstate);
    std::map<std::set<int>, int> by_kernel;
    for (int s = 0; s < au.nstate; s++) {
        std::vector<int> items = items_of(s);
        for (size_t i = 1; i < items.size(); i++)
            ASSERT_LT(items[i - 1], items[i]) << grammar << " state " << s;
        for (int i : items)
            if (au.item_pos[i] > 0 || i == 0) kernels[s].insert(i);
        std::set<int> closed = kernels[s];
        std::vector<int> work(closed.begin(), closed.end());
        while (!work.empty()) {
            int i = work.back();
            work.pop_back();
            if ((au.item_flags[i] & ITEM_FINAL) || au.item_symbol[i] >= 0) continue;
            const VariableRecord& v = gr.vars[-au.item_symbol[i]];
            for (const int32_t* r = v.rules; r < v.rules_end; r++)
                if (closed.insert(au.rule_item[*r]).second) work.push_back(au.rule_item[*r]);
        }
        EXPECT_EQ(std::vector<int>(closed.begin(), closed.end()), items)
            << grammar << " state " << s;
        EXPECT_TRUE(by_kernel.emplace(kernels[s], s).second) << grammar << " state " << s;
    }
    for (int s = 0; s < au.nstate; s++) {
        std::map<SymbolId, std::set<int>> next;
        for (int i : items_of(s))
            if (!(au.item_flags[i] & ITEM_FINAL) && i != 1) next[au.item_symbol[i]].insert(i + 1);
        EXPECT_EQ(static_cast<size_t>(goto_count(au.states[s])), next.size())
            << grammar << " " << s;
        for (auto& [x, kernel] : next) {
            ASSERT_TRUE(by_kernel.count(kernel)) << grammar << " state " << s;
            EXPECT_EQ(getgv(gr, au, s, x), by_kernel[kernel]) << grammar << " state " << s;
        }
    }
}

TEST(States, EveryStateIsTheClosureOfItsKernelAcrossManyItemSetWords) {
    diag.tracelevel = 0;
    // Chains of variables whose rules span many words of an item set: X0 ... X3, each with
    // 30 rules t<k> c X<next> and X<v> : a, the last leading back to X0; each state after
    // "t<k> c" holds a whole variable's rules, and its targets almost all exist already.
    auto chain_grammar = [](int variables, int tokens, const char* start = "S : a X0 ; ") {
        std::string g = start;
        for (int v = 0; v < variables; v++) {
            g += "X" + std::to_string(v) + " :";
            for (int k = 0; k < tokens; k++)
                g += " t" + std::to_string(k) + " c X" + std::to_string((v + 1) % variables) + " |";
            g += " a ; ";
        }
        return g;
    };
    std::string chains = chain_grammar(4, 30);
    const std::string grammars[] = {
        chains,
        chain_grammar(3, 29), // other word boundaries
        chain_grammar(5, 27),
        chain_grammar(3, 30, "S : a X0 | b | b b X1 ; "),
        chain_grammar(3, 30, "S : a X0 | b b X2 | b b b ; "),
        "S : A B t | x c ; A : x ; B : | b ;",
        "E : E p T | T ; T : T m F | F ; F : l E r | i ;",
        "S : L q R | R ; L : s R | i ; R : L ;",
    };
    for (const std::string& g : grammars) {
        build_automaton(g.c_str());
        expect_lr0_automaton(g.c_str());
        release_states(gr, au);
    }
    // The chains: per variable 30 states after t<k>, 30 after "t<k> c", 30 after the whole
    // rule, one after a; then state 0, the state after the start and the two after a and
    // "a X0". Every transition but those to the 367 new states finds an existing state: 2
    // from state 0, 32 after a, and per variable 30 on c and 30 times 32 after "t<k> c".
    build_automaton(chains.c_str());
    EXPECT_GT(gr.itemset_words, 30);
    EXPECT_EQ(au.nstate, 4 * 91 + 4);
    EXPECT_EQ(stats.state_resets, static_cast<uint32_t>(2 + 32 + 4 * 30 * 33 - (au.nstate - 1)));
    release_states(gr, au);
}
