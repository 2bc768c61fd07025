// SPDX-License-Identifier: MIT
// LALR(1) lookaheads of the final items of inconsistent states, and their counters.
#include "grammar_fixture.h"

#include "automaton/automaton.h"
#include "base/settings.h"
#include "base/stats.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace vorg;
using vorg::fixture::build_automaton;
using vorg::fixture::sym;

// The lookahead set of a state's final item, as its set text ("" when there is none).
static std::string lookahead(int32_t state, int32_t item) {
    const uint16_t* set = find_lookahead(au, state, item);
    return set ? set_text(gr, const_cast<uint16_t*>(set)).text : "";
}

TEST(Lalr, EmptyRuleBeforeItsOwnLeftRecursion) {
    diag.tracelevel = 0;
    // Items: 0-2 rule 0; E -> : 3; E -> E a: 4-6; E -> b: 7-8.
    build_automaton("E : | E a | b ;");
    EXPECT_EQ(lookahead(0, 3), "[ $end a ]");
    EXPECT_EQ(stats.lalr_calls, 1u);
    EXPECT_EQ(stats.lalr_recurs, 0u);
    EXPECT_EQ(stats.lalr_trans, 0u);
    EXPECT_EQ(stats.lalr_epred, 0u);
    release_states(gr, au);
}

TEST(Lalr, NullableVariableAfterTheReducedOne) {
    diag.tracelevel = 0;
    // Items: 0-2; S -> A B t: 3-6; S -> x c: 7-9; A -> x: 10-11; B -> : 12; B -> b: 13-14.
    build_automaton("S : A B t | x c ; A : x ; B : | b ;");
    int32_t after_x = getgv(gr, au, 0, sym("x")), after_a = getgv(gr, au, 0, sym("A"));
    EXPECT_EQ(lookahead(after_x, 11), "[ t b ]"); // token order: $end error t x c b
    EXPECT_EQ(lookahead(after_a, 12), "[ t ]");
    // Consistent states have no lookahead entries.
    for (int s = 0; s < au.nstate; s++)
        if (!(au.states[s]->flags & (STATE_SR | STATE_RR))) {
            EXPECT_EQ(au.states[s]->lookaheads, nullptr);
        }
    EXPECT_EQ(stats.lalr_calls, 2u);
    EXPECT_EQ(stats.lalr_trans, 1u); // the goto on the nullable B, from the state after A
    EXPECT_EQ(stats.lalr_epred, 1u); // one step back over x
    release_states(gr, au);
}

TEST(Lalr, NullableTailsReachOuterContextsAndEntriesRunNewestItemFirst) {
    diag.tracelevel = 0;
    // Rules: 1 T -> S z, 2 S -> y A N, 3 S -> y B w, 4 A -> x, 5 B -> x, 6 N -> , 7 N -> n.
    // After y x, A -> x . and B -> x . conflict; A is followed only by the nullable N, so
    // what follows S (z) comes in through the recursion into the context of S.
    build_automaton("T : S z ; S : y A N | y B w ; A : x ; B : x ; N : | n ;");
    int32_t after_y = getgv(gr, au, 0, sym("y"));
    int32_t after_yx = getgv(gr, au, after_y, sym("x"));
    int32_t after_ya = getgv(gr, au, after_y, sym("A"));
    ASSERT_TRUE(au.states[after_yx]->flags & STATE_RR);
    const LookaheadEntry* e = au.states[after_yx]->lookaheads;
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->next, nullptr);
    EXPECT_EQ(e->item, au.rule_item[5] + 1); // B -> x . first: the higher item
    EXPECT_EQ(e->next->item, au.rule_item[4] + 1);
    EXPECT_EQ(lookahead(after_yx, au.rule_item[4] + 1), "[ z n ]");
    EXPECT_EQ(lookahead(after_yx, au.rule_item[5] + 1), "[ w ]");
    EXPECT_EQ(lookahead(after_ya, au.rule_item[6]), "[ z ]");
    EXPECT_EQ(stats.lalr_calls, 3u);
    EXPECT_EQ(stats.lalr_recurs, 2u); // one per search through S -> y A . N
    EXPECT_EQ(stats.lalr_trans, 1u);  // the goto on N after y A
    EXPECT_EQ(stats.lalr_epred, 5u);  // 1 + 1 for A, 1 for B, 0 + 2 for N
    release_states(gr, au);
}

TEST(Lalr, EverySearchStartsFromClearedMemoSets) {
    diag.tracelevel = 0;
    // The reductions of A after x and after x y both go back to state 0 and read through
    // the goto on the nullable N: a search that saw the previous one's pairs or states
    // would lose tokens.
    build_automaton("S : A N t ; A : x | x y | x y z ; N : | n ;");
    int32_t after_x = getgv(gr, au, 0, sym("x"));
    int32_t after_xy = getgv(gr, au, after_x, sym("y"));
    EXPECT_EQ(lookahead(after_x, au.rule_item[2] + 1), "[ t n ]");
    EXPECT_EQ(lookahead(after_xy, au.rule_item[3] + 2), "[ t n ]");
    EXPECT_EQ(lookahead(getgv(gr, au, 0, sym("A")), au.rule_item[5]), "[ t ]");
    release_states(gr, au);
}

TEST(Lalr, CapacityLimitOfThePairMatrix) {
    diag.tracelevel = 0;
    build_automaton("S : a S b | c ;");
    // 10,485,745 pairs need 40 full blocks; one pair fewer fits in 39 and a last block.
    int saved_nvar = gr.nvar, saved_nstate = au.nstate;
    gr.nvar = 5;
    au.nstate = 2097149; // 10,485,745 pairs
    fixture::Ended e = fixture::ends_run([] { resolve_conflicts(diag, gr, stats, au); });
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err.rfind("Too many variables and states (5, 2097149)\n", 0), 0u) << e.err;
    gr.nvar = saved_nvar;
    au.nstate = saved_nstate;
    release_states(gr, au);
}

// An independent reference: the canonical LR(1) states of the grammar in the rule store,
// whose lookaheads, merged by LR(0) core, are the LALR(1) lookaheads.
namespace {

using Core = std::vector<int32_t>;                 // item numbers, ascending
using Lr1 = std::set<std::pair<int32_t, int32_t>>; // (item, lookahead token)

struct Reference {
    std::vector<std::set<int32_t>> first; // per variable: tokens that begin its strings
    std::map<Core, std::map<int32_t, std::set<int32_t>>> lookaheads; // core -> final item -> tokens

    bool nullable_var(int v) const { return set_has(gr.nullable, v); }

    // FIRST of the symbols of rule r from position pos, then the token la.
    std::set<int32_t> first_of(int32_t r, int32_t pos, int32_t la) const {
        std::set<int32_t> out;
        for (const SymbolId* p = gr.rules[r].rhs + pos; p < gr.rules[r].rhs_end; p++) {
            if (*p >= 0) return out.insert(*p), out;
            out.insert(first[-*p].begin(), first[-*p].end());
            if (!nullable_var(-*p)) return out;
        }
        out.insert(la);
        return out;
    }

    Lr1 closure(Lr1 set) const {
        std::vector<std::pair<int32_t, int32_t>> work(set.begin(), set.end());
        while (!work.empty()) {
            auto [item, la] = work.back();
            work.pop_back();
            if (au.item_flags[item] & ITEM_FINAL) continue;
            SymbolId x = au.item_symbol[item];
            if (x >= 0) continue;
            for (int32_t b : first_of(au.item_rule[item], au.item_pos[item] + 1, la))
                for (const int32_t* r = gr.vars[-x].rules; r < gr.vars[-x].rules_end; r++)
                    if (set.insert({au.rule_item[*r], b}).second)
                        work.push_back({au.rule_item[*r], b});
        }
        return set;
    }

    void build() {
        first.assign(gr.nvar, {});
        for (bool changed = true; changed;) {
            changed = false;
            for (int r = 0; r < gr.nrule; r++)
                for (int32_t t : first_of(r, 0, -1))
                    if (t >= 0 && first[gr.rules[r].lhs].insert(t).second) changed = true;
        }
        std::set<Lr1> seen;
        std::vector<Lr1> work{closure({{0, 0}})};
        while (!work.empty()) {
            Lr1 st = work.back();
            work.pop_back();
            if (!seen.insert(st).second) continue;
            Core core;
            for (auto& [item, la] : st)
                if (core.empty() || core.back() != item) core.push_back(item);
            std::map<SymbolId, Lr1> next;
            for (auto& [item, la] : st) {
                if (au.item_flags[item] & ITEM_FINAL) {
                    lookaheads[core][item].insert(la);
                } else if (item != 1) {
                    next[au.item_symbol[item]].insert({item + 1, la});
                }
            }
            for (auto& [x, kernel] : next) work.push_back(closure(kernel));
        }
    }
};

} // namespace

TEST(Lalr, RandomGrammarsAgreeWithMergedCanonicalStates) {
    diag.tracelevel = 0;
    std::mt19937 rng(4711);
    const char* names[] = {"A", "B", "C", "D", "a", "b", "c"};
    int checked = 0;
    for (int round = 0; round < 300; round++) {
        // Four variables, three tokens; one to three alternatives of length 0 to 3 each.
        std::string g;
        std::vector<std::vector<std::vector<int>>> alts(4);
        for (int v = 0; v < 4; v++) {
            int n = 1 + rng() % 3;
            for (int k = 0; k < n; k++) {
                std::vector<int> rhs;
                for (int len = rng() % 4; len > 0; len--) rhs.push_back(rng() % 7);
                alts[v].push_back(rhs);
            }
        }
        // Keep grammars whose variables are all grounded and reachable from A.
        std::set<int> grounded, reached{0};
        for (bool changed = true; changed;) {
            changed = false;
            for (int v = 0; v < 4; v++)
                for (auto& rhs : alts[v]) {
                    bool ok = true;
                    for (int s : rhs) ok = ok && (s >= 4 || grounded.count(s));
                    if (ok && grounded.insert(v).second) changed = true;
                }
        }
        for (bool changed = true; changed;) {
            changed = false;
            for (int v : std::set<int>(reached))
                if (grounded.count(v))
                    for (auto& rhs : alts[v])
                        for (int s : rhs)
                            if (s < 4 && reached.insert(s).second) changed = true;
        }
        if (grounded.size() < 4 || reached.size() < 4) continue;
        g = "%token a b c ; ";
        for (int v = 0; v < 4; v++) {
            g += std::string(names[v]) + " :";
            for (size_t k = 0; k < alts[v].size(); k++) {
                if (k) g += " |";
                for (int s : alts[v][k]) g += std::string(" ") + names[s];
            }
            g += " ; ";
        }
        build_automaton(g.c_str());
        Reference ref;
        ref.build();
        for (int s = 0; s < au.nstate; s++) {
            if (!(au.states[s]->flags & (STATE_SR | STATE_RR))) continue;
            Core core;
            for (const int32_t* i = au.states[s]->items; *i >= 0; i++) core.push_back(*i);
            ASSERT_TRUE(ref.lookaheads.count(core)) << g << " state " << s;
            for (const int32_t* i = au.states[s]->items; *i >= 0; i++) {
                if (!(au.item_flags[*i] & ITEM_FINAL)) continue;
                std::set<int32_t> mine;
                if (const uint16_t* set = find_lookahead(au, s, *i))
                    for (int t = 0; t < gr.ntoken; t++)
                        if (set_has(set, t)) mine.insert(t);
                EXPECT_EQ(mine, ref.lookaheads[core][*i]) << g << " state " << s << " item " << *i;
            }
        }
        checked++;
        release_states(gr, au);
    }
    EXPECT_GT(checked, 50);
}
