// SPDX-License-Identifier: MIT
// Conflicts explained by example inputs (-x), and the automaton as a Graphviz graph (-g).
// The records of one example: the shortest symbol prefix from state 0 to a conflict state,
// and for each of two competing actions a partial parse tree that reads the prefix and goes
// on under that action; when one input has both readings, the two complete trees.
// The table phase notes every resolved cell with the step that decided it (Tables::choices); the
// conflict report asks for the examples (explain_cell, explain_resolved), whose readings are
// written as derivation trees (derivation.cpp) or, with -X, on one line in brackets; the graph
// is written before the states go.
#pragma once

#include "base/memory.h"
#include "grammar/grammar.h"
#include "tables/tables.h"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace vorg {

// The working storage of the path searches, kept from one search to the next: on a large
// automaton a search needs megabytes, which are then not obtained and cleared anew for every
// example (nor handed back to the system and faulted in again).
struct PathStore {
    vec<int32_t> bases;    // per layer: its first configuration (one more entry at the end)
    vec<int32_t> layer_of; // per configuration: its layer
    vec<int32_t> parent;   // per node: the node it was reached from, -1 for none
    vec<int64_t> dist;     // per node: cost of reaching it, -1 unreached
    vec<int32_t> togo;     // per layer: the symbols still needed to reach the goal, -1 never
    vec<int32_t> queue;    // the layers whose togo is known, in the order found
    vec<std::pair<int64_t, int32_t>> work; // the search's open nodes (cost, node) as a heap
};

// The dot of the examples, a bullet in UTF-8.
inline constexpr const char* BULLET = "\xE2\x80\xA2";

// The explanation's working tables of one run.
struct Explain {
    vec<int32_t> example_edges; // the states and edges of the examples shown so far, for the
                                // graph: pairs (from state, to state)
    vec<int64_t> example_keys;  // the graph's edge keys
    // The search tables, built once on the first example.
    vec<int32_t> item_base;     // per state: number of the configuration of its first item
    vec<int32_t> item_count;    // per state: its items
    vec<int32_t> pred_at;       // per state: where its predecessors start in pred_list
    vec<int32_t> pred_list;     // the states with a transition into each state
    vec<uint16_t> first_sets;   // per variable: the tokens its strings can start with
    vec<int32_t> shortest_len;  // per variable: length of the shortest token string it derives
    vec<int32_t> shortest_rule; // per variable: the rule that starts that string
    bool tables_ready = false;
    PathStore paths; // the path searches' storage
};

// One node of a parse tree. Children of a node are consecutive entries of the node array.
struct TreeNode {
    SymbolId symbol; // the node's symbol (the root's is $accept, written as 0)
    int32_t rule;    // the rule the node is expanded by, -1 for a leaf
    int32_t first;   // index of its first child when expanded
};

// One way of reading the input at the conflict: a tree from $accept whose leaves are the
// prefix and then the continuation under one of the competing actions.
struct Reading {
    ActionCode action;     // the competing action it stands for (shift or reduce code)
    int32_t item;          // the item of the conflict state behind that action
    vec<TreeNode> nodes;   // node 0 is the root ($accept by rule 0)
    int32_t conflict_node; // the node of the item's rule, ending or crossing the dot
    int32_t dot;           // children of that node before the dot (the item's position)
    vec<SymbolId> prefix;  // the symbols that lead from state 0 to the conflict state
    vec<int32_t> path;     // the states the prefix passes through, state 0 first
};

enum Unification {
    UNIFY_FOUND,    // one input, two trees: the grammar is ambiguous here
    UNIFY_BUDGET,   // the step budget ran out before one was found
    UNIFY_NONE,     // every continuation was tried: the readings part for good
    UNIFY_PREFIXES, // the two reductions need different prefixes (merged lookahead contexts)
};

struct Example {
    int32_t state;   // the conflict state
    int32_t token;   // the lookahead token
    Reading one;     // the first competing action (shift, or the lower rule)
    Reading two;     // the second (a reduction)
    int unification; // a Unification
    long steps;      // configurations the unifying search made
};

// Step budget of one unifying search, a step being one new configuration of the two
// continuations: VORG_EXAMPLE_STEPS, or this default.
constexpr long EXAMPLE_STEPS = 20000;
long example_budget();

// Finds the example of a competition between action a and reduce action b in the state on
// the token. False when the state holds no item for one of the actions.
bool find_example(Grammar& gr, Automaton& au, Explain& expl, int32_t state, int32_t token,
                  ActionCode a, ActionCode b, Example& ex);
// What is wrong with an example (prefix not leading to the state, a tree that is no
// derivation, readings that do not share their input), or null when it is sound.
const char* check_example(Grammar& gr, Automaton& au, const Example& ex);
// The shortest token string the symbol derives, appended to out.
void shortest_tokens(Grammar& gr, Automaton& au, Explain& expl, SymbolId s, vec<SymbolId>& out);
// The leaves of a reading's tree in input order.
void tree_leaves(Automaton& au, const Reading& r, vec<SymbolId>& out);
// The leaves of the subtree at node n appended in input order, with their nodes when ids is
// given.
void leaves_of(Automaton& au, const Reading& r, int32_t n, vec<SymbolId>& out, vec<int32_t>* ids);
// Whether the subtree at node na of a and the one at nb of b are the same tree.
bool same_tree(Automaton& au, const Reading& a, int32_t na, const Reading& b, int32_t nb);

// The derivation trees (derivation.cpp).
// The node of the reading that is the conflict token itself, the first leaf after the prefix
// (past leaves of nullable variables), or -1 when a variable's expansion would hold it.
int32_t token_leaf(Grammar& gr, Automaton& au, const Reading& r, int32_t token);
// The nodes of ex.one and ex.two from which their derivations are shown: the deepest node the
// two trees share, reached through nodes expanded alike, that holds every difference, the
// competing item and the conflict token of both.
void derivation_roots(Grammar& gr, Automaton& au, const Example& ex, int32_t roots[2]);
// The reading's subtree at root, one line per expanded node: "lhs : rhs" with the dot of the
// competing item and the conflict token in guillemets, each expanded child under its parent two
// columns further in. The first line starts where the caller left off, the others after indent
// blanks.
void write_derivation(Grammar& gr, Automaton& au, FILE* out, const Reading& r, int32_t root,
                      int32_t token, size_t indent);
// Releases the search tables built for the run's examples.
void release_examples(Tables& tb, Explain& expl);

// "State %d token \"%s\"", the heading of a cell's examples; a token named by a string literal
// is written with its own quotes only.
void cell_heading(Grammar& gr, FILE* out, int32_t state, int32_t token);
// The example blocks of one reported conflict cell, and of every cell resolved silently by
// precedence, associativity or lookahead sets; written to out.
void explain_cell(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au, Tables& tb,
                  Explain& expl, FILE* out, int32_t state, int32_t token);
void explain_resolved(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au, Tables& tb,
                      Explain& expl, FILE* out);

// Writes the automaton as a Graphviz graph to dotname (the focus cuts it to a neighbourhood).
void write_graph(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au, Tables& tb,
                 Explain& expl);

} // namespace vorg
