// SPDX-License-Identifier: MIT
// Conflict examples: for every competing pair of actions of every state of a table of
// grammars, the example found must be sound (its prefix, replayed on the automaton, leads to
// the state; each tree is a derivation of the grammar; unified trees share their input and
// differ), and the kind of result must be the expected one. Corrupted examples are caught.
#include "explain/explain.h"
#include "grammar_fixture.h"
#include "tables/work.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace vorg {
namespace {

using fixture::build_automaton;

// Every pair (shift or earlier reduction, later reduction) that competes for a token.
struct Pair {
    int32_t state, token;
    ActionCode a, b;
};

vec<Pair> competing_pairs() {
    vec<Pair> pairs;
    for (int32_t s = 0; s < au.nstate; s++) {
        const StateRecord* st = au.states[s];
        if (!(st->flags & (STATE_SR | STATE_RR))) continue;
        for (int32_t t = 0; t < gr.ntoken; t++) {
            ActionCode first = 0;
            for (const int32_t* p = st->items; *p >= 0; p++)
                if (!(au.item_flags[*p] & ITEM_FINAL) && au.item_symbol[*p] == t)
                    first = 4 * getgv(gr, au, s, t);
            for (const int32_t* p = st->items; *p >= 0; p++) {
                if (!(au.item_flags[*p] & ITEM_FINAL)) continue;
                const uint16_t* la = find_lookahead(au, s, *p);
                if (!la || !set_has(la, t)) continue;
                ActionCode r = 4 * au.item_rule[*p] + 1;
                if (first != 0) pairs.push_back(Pair{s, t, first, r});
                if (first == 0 || !is_shift(first)) first = r;
            }
        }
    }
    return pairs;
}

// The leaf nodes of a tree in input order.
vec<int32_t> leaf_nodes(const Reading& r, int32_t n) {
    vec<int32_t> out;
    const TreeNode& t = r.nodes[n];
    if (t.rule < 0) {
        out.push_back(n);
        return out;
    }
    for (int32_t k = 0; k < au.rule_length[t.rule]; k++) {
        vec<int32_t> sub = leaf_nodes(r, t.first + k);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

struct Case {
    const char* grammar;
    int unification; // expected for every pair
};

TEST(Explain, EveryExampleIsSound) {
    const Case cases[] = {
        {"S : if x then S | if x then S else S | x ;", UNIFY_FOUND},
        {"E : E '+' E | E '*' E | '(' E ')' | n ;", UNIFY_FOUND},
        {"S : A x y | B x z ; A : p ; B : p ;", UNIFY_NONE},
        {"S : a A d | b B d | a B e | b A e ; A : c ; B : c ;", UNIFY_PREFIXES},
        {"S : A | B ; A : p ; B : p ;", UNIFY_FOUND},
        {"S : L ; L : L L | y | ;", UNIFY_FOUND},
        {"S : T x | U x x ; T : V ; U : V ; V : y ;", UNIFY_NONE},
        {"%left '+' ; E : E '+' E | n ;", UNIFY_FOUND},
        {"S : X ; X : X a | a | X ;", UNIFY_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grammar);
        build_automaton(c.grammar);
        vec<Pair> pairs = competing_pairs();
        EXPECT_FALSE(pairs.empty());
        for (const Pair& p : pairs) {
            Example ex;
            ASSERT_TRUE(find_example(gr, au, expl, p.state, p.token, p.a, p.b, ex));
            const char* fault = check_example(gr, au, ex);
            EXPECT_EQ(fault, nullptr) << fault << " in state " << p.state;
            EXPECT_EQ(ex.unification, c.unification) << "state " << p.state << " token " << p.token;
        }
        release_examples(tb, expl);
    }
}

TEST(Explain, CorruptedExamplesAreCaught) {
    build_automaton("S : if x then S | if x then S else S | x ;");
    vec<Pair> pairs = competing_pairs();
    ASSERT_EQ(pairs.size(), 1u);
    Example good;
    ASSERT_TRUE(
        find_example(gr, au, expl, pairs[0].state, pairs[0].token, pairs[0].a, pairs[0].b, good));
    ASSERT_EQ(check_example(gr, au, good), nullptr);

    Example ex = good; // a prefix symbol changed: it no longer leads to the state
    ex.one.prefix[0] = fixture::sym("x");
    EXPECT_STREQ(check_example(gr, au, ex), "the prefix does not lead to the state");

    ex = good; // a child that is not the rule's symbol
    for (TreeNode& n : ex.two.nodes)
        if (n.rule < 0 && n.symbol == fixture::sym("else")) n.symbol = fixture::sym("then");
    EXPECT_STREQ(check_example(gr, au, ex), "a tree is not a derivation of the grammar");

    ex = good; // both readings the same tree
    ex.two = ex.one;
    EXPECT_STREQ(check_example(gr, au, ex), "the two trees are the same");

    ex = good; // the dot moved off the competing item
    ex.one.dot--;
    EXPECT_STREQ(check_example(gr, au, ex), "the tree does not hold the competing item");

    ex = good; // one tree grows a leaf by a rule: still a derivation, but of another input
    vec<int32_t> leaves = leaf_nodes(ex.two, 0);
    int32_t last = leaves[leaves.size() - 2]; // the S after "else" ($end is the last leaf)
    ASSERT_EQ(ex.two.nodes[last].symbol, fixture::sym("S"));
    ex.two.nodes[last].rule = 3; // S : x
    ex.two.nodes[last].first = static_cast<int32_t>(ex.two.nodes.size());
    ex.two.nodes.push_back(TreeNode{fixture::sym("x"), -1, 0});
    EXPECT_STREQ(check_example(gr, au, ex), "the two trees read different inputs");
    release_examples(tb, expl);
}

// The derivation trees of the first example of each grammar: from the node where the readings
// part (not above it, and low enough to hold the conflict token), the dot at the competing
// item, the token marked (also past a nullable variable left unexpanded), empty expansions
// spelt out.
TEST(Explain, DerivationsStartWhereTheReadingsPart) {
    struct Tree {
        const char* grammar;
        const char* one; // the first reading's tree, then the second's
        const char* two;
    };
    const Tree cases[] = {
        {"S : if x then S | if x then S else S | x ;",
         "S : if x then S\n  S : if x then S \u2022 \u00abelse\u00bb S\n",
         "S : if x then S \u00abelse\u00bb S\n  S : if x then S \u2022\n"},
        {"S : x T ; T : A z | B z ; A : p ; B : p ;", "T : A \u00abz\u00bb\n  A : p \u2022\n",
         "T : B \u00abz\u00bb\n  B : p \u2022\n"},
        {"S : A | B ; A : p ; B : p ;", "$accept : S \u00ab$end\u00bb\n  S : A\n    A : p \u2022\n",
         "$accept : S \u00ab$end\u00bb\n  S : B\n    B : p \u2022\n"},
        {"S : A N c | p c ; A : p ; N : ;", "S : p \u2022 \u00abc\u00bb\n",
         "S : A N \u00abc\u00bb\n  A : p \u2022\n  N : /* empty */\n"},
        {"S : A N c d | p c e ; A : p ; N : ;", "S : p \u2022 \u00abc\u00bb e\n",
         "S : A N \u00abc\u00bb d\n  A : p \u2022\n"},
    };
    for (const Tree& c : cases) {
        SCOPED_TRACE(c.grammar);
        build_automaton(c.grammar);
        vec<Pair> pairs = competing_pairs();
        ASSERT_FALSE(pairs.empty());
        Example ex;
        ASSERT_TRUE(
            find_example(gr, au, expl, pairs[0].state, pairs[0].token, pairs[0].a, pairs[0].b, ex));
        int32_t roots[2];
        derivation_roots(gr, au, ex, roots);
        const Reading* rd[2] = {&ex.one, &ex.two};
        const char* expected[2] = {c.one, c.two};
        for (int side = 0; side < 2; side++) {
            char* text = nullptr;
            size_t size = 0;
            FILE* out = open_memstream(&text, &size);
            write_derivation(gr, au, out, *rd[side], roots[side], ex.token, 0);
            std::fclose(out);
            EXPECT_STREQ(text, expected[side]);
            std::free(text);
        }
        release_examples(tb, expl);
    }
}

TEST(Explain, BudgetIsCountedInSteps) {
    build_automaton("S : if x then S | if x then S else S | x ;");
    vec<Pair> pairs = competing_pairs();
    ASSERT_EQ(pairs.size(), 1u);
    setenv("VORG_EXAMPLE_STEPS", "1", 1);
    Example ex;
    ASSERT_TRUE(
        find_example(gr, au, expl, pairs[0].state, pairs[0].token, pairs[0].a, pairs[0].b, ex));
    EXPECT_EQ(ex.unification, UNIFY_BUDGET);
    EXPECT_EQ(ex.steps, 1);
    EXPECT_EQ(check_example(gr, au, ex), nullptr);
    unsetenv("VORG_EXAMPLE_STEPS");
    EXPECT_EQ(example_budget(), EXAMPLE_STEPS);
    release_examples(tb, expl);
}

} // namespace
} // namespace vorg
