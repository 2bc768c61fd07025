// SPDX-License-Identifier: MIT
// The search for an example of a conflict. A reading is found as a path of (state, item)
// configurations from the start item of state 0 to the competing item of the conflict state:
// a transition moves the dot over a symbol (one symbol of the prefix), a production step
// enters a rule of the variable after the dot in the same state. For a reduction the path
// also carries whether the lookahead token can follow the item in that context, so the
// prefix found really lets the token follow. Then both readings' continuations are expanded
// side by side, best first, until they derive one input (an ambiguity) or the step budget
// runs out. Reads the compact states, the item tables, the rules and nullable.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "explain/explain.h"
#include "tables/work.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <unordered_set>
#include <utility>

namespace vorg {

// Tables built once per run for the searches.

long example_budget() {
    const char* env = std::getenv("VORG_EXAMPLE_STEPS");
    long n = env ? std::atol(env) : 0;
    return n > 0 ? n : EXAMPLE_STEPS;
}

static const uint16_t* first_of(Grammar& gr, Explain& expl, int32_t var) {
    return expl.first_sets.data() + static_cast<size_t>(var) * gr.tokenset_words;
}

static bool is_nullable(Grammar& gr, SymbolId s) {
    return s < 0 && set_has(gr.nullable, -s);
}

// Whether the string from..to can start with the token.
static bool can_start(Grammar& gr, Explain& expl, const SymbolId* from, const SymbolId* to,
                      int32_t token) {
    for (const SymbolId* p = from; p != to; p++) {
        if (*p >= 0) return *p == token;
        if (set_has(first_of(gr, expl, -*p), token)) return true;
        if (!is_nullable(gr, *p)) return false;
    }
    return false;
}

static bool all_nullable(Grammar& gr, const SymbolId* from, const SymbolId* to) {
    for (const SymbolId* p = from; p != to; p++)
        if (!is_nullable(gr, *p)) return false;
    return true;
}

// The shortest token strings: each variable's length, by iterating the rules until nothing
// changes (every variable derives some string, useless ones having been rejected).
static void build_shortest(Grammar& gr, Explain& expl) {
    expl.shortest_len.assign(gr.nvar, INT32_MAX);
    expl.shortest_rule.assign(gr.nvar, -1);
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 1; r < gr.nrule - 3; r++) {
            int64_t sum = 0;
            for (const SymbolId* p = gr.rules[r].rhs; p && p != gr.rules[r].rhs_end; p++)
                sum += *p >= 0 ? 1 : expl.shortest_len[-*p];
            if (sum < expl.shortest_len[gr.rules[r].lhs]) {
                expl.shortest_len[gr.rules[r].lhs] = static_cast<int32_t>(sum);
                expl.shortest_rule[gr.rules[r].lhs] = r;
                changed = true;
            }
        }
    }
}

// The configuration numbers of the states' items, and the FIRST sets of the variables
// (iterated until nothing changes).
static void build_tables(Grammar& gr, Automaton& au, Explain& expl) {
    if (expl.tables_ready) return;
    expl.tables_ready = true;
    expl.item_base.assign(au.nstate + 1, 0);
    expl.item_count.assign(au.nstate, 0);
    for (int s = 0; s < au.nstate; s++) {
        int n = 0;
        while (au.states[s]->items[n] >= 0) n++;
        expl.item_count[s] = n;
        expl.item_base[s + 1] = expl.item_base[s] + n;
    }
    expl.pred_at.assign(au.nstate + 1, 0);
    for (int s = 0; s < au.nstate; s++)
        for (int i = 1; i <= goto_count(au.states[s]); i++)
            expl.pred_at[au.states[s]->gotos[i].target + 1]++;
    for (int s = 0; s < au.nstate; s++) expl.pred_at[s + 1] += expl.pred_at[s];
    expl.pred_list.assign(expl.pred_at[au.nstate], 0);
    vec<int32_t> fill(expl.pred_at.begin(), expl.pred_at.end() - 1);
    for (int s = 0; s < au.nstate; s++)
        for (int i = 1; i <= goto_count(au.states[s]); i++)
            expl.pred_list[fill[au.states[s]->gotos[i].target]++] = s;
    expl.first_sets.assign(static_cast<size_t>(gr.nvar) * gr.tokenset_words, 0);
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 1; r < gr.nrule; r++) {
            const RuleRecord& rule = gr.rules[r];
            uint16_t* set =
                expl.first_sets.data() + static_cast<size_t>(rule.lhs) * gr.tokenset_words;
            for (const SymbolId* p = rule.rhs; p && p != rule.rhs_end; p++) {
                if (*p >= 0) {
                    if (!set_has(set, *p)) {
                        set_add(set, *p);
                        changed = true;
                    }
                    break;
                }
                const uint16_t* other = first_of(gr, expl, -*p);
                for (int w = 0; w < gr.tokenset_words; w++)
                    if ((set[w] | other[w]) != set[w]) {
                        set[w] |= other[w];
                        changed = true;
                    }
                if (!is_nullable(gr, *p)) break;
            }
        }
    }
    build_shortest(gr, expl);
}

void shortest_tokens(Grammar& gr, Automaton& au, Explain& expl, SymbolId s, vec<SymbolId>& out) {
    if (s >= 0) {
        out.push_back(s);
        return;
    }
    build_tables(gr, au, expl);
    int32_t r = expl.shortest_rule[-s];
    if (r < 0) return;
    for (const SymbolId* p = gr.rules[r].rhs; p && p != gr.rules[r].rhs_end; p++)
        shortest_tokens(gr, au, expl, *p, out);
}

void release_examples(Tables& tb, Explain& expl) {
    expl.item_base = vec<int32_t>();
    expl.item_count = vec<int32_t>();
    expl.pred_at = vec<int32_t>();
    expl.pred_list = vec<int32_t>();
    expl.first_sets = vec<uint16_t>();
    expl.shortest_len = vec<int32_t>();
    expl.shortest_rule = vec<int32_t>();
    tb.choices = vec<ChoiceRecord>();
    expl.example_edges = vec<int32_t>();
    expl.paths = PathStore();
    expl.tables_ready = false;
}

// The index of an item in a state's item list, or -1.
static int item_index(Automaton& au, Explain& expl, int32_t state, int32_t item) {
    const int32_t* list = au.states[state]->items;
    const int32_t* end = list + expl.item_count[state];
    const int32_t* p = std::lower_bound(list, end, item);
    return p != end && *p == item ? static_cast<int>(p - list) : -1;
}

// The target of a state's transition on the symbol, or -1.
static int32_t target_of(Automaton& au, int32_t state, SymbolId symbol) {
    const StateRecord* s = au.states[state];
    for (int i = 1; i <= goto_count(s); i++)
        if (s->gotos[i].symbol == symbol) return s->gotos[i].target;
    return -1;
}

// A configuration search. Layers are states (free search) or the positions along a fixed
// prefix (restricted search); a node is (layer, item index, follows) where follows says the
// lookahead token can come after the node's item in the context built so far.
struct PathSearch {
    int32_t token;                    // the lookahead token
    const vec<SymbolId>* fixed;       // the prefix to follow, or null for a free search
    const vec<int32_t>* fixed_states; // the states along that prefix
    PathStore& s;                     // layers, configurations and nodes (Explain's)
};

static int32_t layer_state(const PathSearch& ps, int32_t layer) {
    return ps.fixed ? (*ps.fixed_states)[layer] : layer;
}

// Numbers the configurations layer by layer; node n is configuration n / 2 with follows n & 1.
static void lay_out(Automaton& au, Explain& expl, PathSearch& ps) {
    int32_t layers = ps.fixed ? static_cast<int32_t>(ps.fixed_states->size()) : au.nstate;
    ps.s.bases.assign(layers + 1, 0);
    for (int32_t l = 0; l < layers; l++)
        ps.s.bases[l + 1] = ps.s.bases[l] + expl.item_count[layer_state(ps, l)];
    ps.s.layer_of.assign(ps.s.bases[layers], 0);
    for (int32_t l = 0; l < layers; l++)
        for (int32_t k = ps.s.bases[l]; k < ps.s.bases[l + 1]; k++) ps.s.layer_of[k] = l;
    ps.s.parent.assign(static_cast<size_t>(ps.s.bases[layers]) * 2, -1);
    ps.s.dist.assign(static_cast<size_t>(ps.s.bases[layers]) * 2, -1);
}

// The state and item of a node.
static void locate(Automaton& au, const PathSearch& ps, int32_t node, int32_t& state,
                   int32_t& item) {
    int32_t conf = node / 2, layer = ps.s.layer_of[conf];
    state = layer_state(ps, layer);
    item = au.states[state]->items[conf - ps.s.bases[layer]];
}
static constexpr int64_t SYMBOL_COST = int64_t(1) << 32;

// Runs the search from the start item of state 0 to the item in the goal
// layer, with the follow condition when need_follow. Returns the goal node or -1.
static int32_t run_path_search(Grammar& gr, Automaton& au, Explain& expl, PathSearch& ps,
                               int32_t goal_layer, int32_t goal_item, bool need_follow) {
    lay_out(au, expl, ps);
    const vec<int32_t>& bases = ps.s.bases;
    int32_t layers = static_cast<int32_t>(bases.size()) - 1;
    // The symbols still needed from each layer to the goal's state at least: along a fixed
    // prefix its remaining length, otherwise the distance back from the goal over the
    // transitions (-1 where the goal cannot be reached).
    vec<int32_t>& togo = ps.s.togo;
    togo.assign(layers, -1);
    if (ps.fixed) {
        for (int32_t l = 0; l < layers; l++) togo[l] = layers - 1 - l;
    } else {
        vec<int32_t>& queue = ps.s.queue;
        queue.assign(1, goal_layer);
        togo[goal_layer] = 0;
        for (size_t q = 0; q < queue.size(); q++)
            for (int32_t k = expl.pred_at[queue[q]]; k < expl.pred_at[queue[q] + 1]; k++)
                if (togo[expl.pred_list[k]] < 0) {
                    togo[expl.pred_list[k]] = togo[queue[q]] + 1;
                    queue.push_back(expl.pred_list[k]);
                }
    }
    // Dijkstra's search: a symbol costs more than any number of production steps, so the
    // prefix is shortest and, among the shortest, the tree has the fewest rules. The queue
    // is ordered by the cost so far plus the symbols still needed, which never overestimates,
    // so the search heads for the goal and still finds the cheapest path.
    auto estimate = [&](int32_t node) { return togo[ps.s.layer_of[node / 2]] * SYMBOL_COST; };
    // The open nodes are a heap, cheapest first, in the store's vector.
    using Entry = std::pair<int64_t, int32_t>;
    vec<Entry>& work = ps.s.work;
    auto push = [&](Entry e) {
        work.push_back(e);
        std::push_heap(work.begin(), work.end(), std::greater<Entry>());
    };
    work.clear();
    if (togo[0] < 0) return -1;
    ps.s.dist[0] = 0; // item 0 of state 0 is $accept: . start $end; nothing follows it yet
    push({estimate(0), 0});
    while (!work.empty()) {
        std::pop_heap(work.begin(), work.end(), std::greater<Entry>());
        // Named copies: a lambda below captures node (clang 14 cannot capture a binding).
        int64_t key = work.back().first;
        int32_t node = work.back().second;
        work.pop_back();
        int64_t d = key - estimate(node);
        if (d != ps.s.dist[node]) continue;
        bool follows = node & 1;
        int32_t layer = ps.s.layer_of[node / 2], state, item;
        locate(au, ps, node, state, item);
        if (layer == goal_layer && item == goal_item && (follows || !need_follow)) return node;
        if (au.item_flags[item] & ITEM_FINAL) continue;
        SymbolId x = au.item_symbol[item];
        auto reach = [&](int32_t next, int64_t cost) {
            if (ps.s.dist[next] >= 0 && ps.s.dist[next] <= d + cost) return;
            if (togo[ps.s.layer_of[next / 2]] < 0) return;
            ps.s.dist[next] = d + cost;
            ps.s.parent[next] = node;
            push({d + cost + estimate(next), next});
        };
        // Transition: the dot moves over x.
        int32_t next_layer = -1;
        if (ps.fixed) {
            if (layer + 1 < layers && (*ps.fixed)[layer] == x) next_layer = layer + 1;
        } else {
            next_layer = target_of(au, state, x);
        }
        if (next_layer >= 0) {
            int k = item_index(au, expl, layer_state(ps, next_layer), item + 1);
            if (k >= 0) reach((bases[next_layer] + k) * 2 + follows, SYMBOL_COST);
        }
        // Production: a rule of the variable after the dot, in the same state.
        if (x < 0) {
            const RuleRecord& here = gr.rules[au.item_rule[item]];
            const SymbolId* rest = here.rhs + au.item_pos[item] + 1;
            bool f = can_start(gr, expl, rest, here.rhs_end, ps.token) ||
                     (follows && all_nullable(gr, rest, here.rhs_end));
            const VariableRecord& v = gr.vars[-x];
            for (const int32_t* r = v.rules; r && r != v.rules_end; r++) {
                int k = item_index(au, expl, state, au.rule_item[*r]);
                if (k >= 0) reach((bases[layer] + k) * 2 + f, 1);
            }
        }
    }
    return -1;
}

// Builds the reading's tree, prefix and path from the search's nodes, goal back to start.
static void build_reading(Grammar& gr, Automaton& au, const PathSearch& ps, int32_t goal,
                          Reading& rd) {
    vec<int32_t> chain;
    for (int32_t n = goal; n >= 0; n = ps.s.parent[n]) chain.push_back(n);
    std::reverse(chain.begin(), chain.end());

    rd.nodes.clear();
    rd.prefix.clear();
    rd.path.assign(1, 0);
    rd.nodes.push_back(TreeNode{0, 0, 1});
    for (const SymbolId* p = gr.rules[0].rhs; p != gr.rules[0].rhs_end; p++)
        rd.nodes.push_back(TreeNode{*p, -1, 0});
    int32_t cur = 0, dot = 0;
    for (size_t i = 1; i < chain.size(); i++) {
        int32_t s0, i0, s1, i1;
        locate(au, ps, chain[i - 1], s0, i0);
        locate(au, ps, chain[i], s1, i1);
        if (au.item_pos[i1] > 0) {
            // A transition: the dot moves over the symbol after it in the item before.
            rd.prefix.push_back(au.item_symbol[i0]);
            rd.path.push_back(s1);
            dot++;
        } else {
            // A production step: the child at the dot is expanded by the item's rule.
            int32_t child = rd.nodes[cur].first + dot;
            int32_t r = au.item_rule[i1];
            rd.nodes[child].rule = r;
            rd.nodes[child].first = static_cast<int32_t>(rd.nodes.size());
            for (const SymbolId* p = gr.rules[r].rhs; p && p != gr.rules[r].rhs_end; p++)
                rd.nodes.push_back(TreeNode{*p, -1, 0});
            cur = child;
            dot = 0;
        }
    }
    rd.conflict_node = cur;
    rd.dot = dot;
}

// The reading of the item in the conflict state: free, or along the given prefix.
static bool find_reading(Grammar& gr, Automaton& au, Explain& expl, int32_t state, int32_t token,
                         bool need_follow, const Reading* along, Reading& rd) {
    PathSearch ps{token, along ? &along->prefix : nullptr, along ? &along->path : nullptr,
                  expl.paths};
    int32_t goal_layer = along ? static_cast<int32_t>(along->path.size()) - 1 : state;
    int32_t goal = run_path_search(gr, au, expl, ps, goal_layer, rd.item, need_follow);
    if (goal < 0) return false;
    build_reading(gr, au, ps, goal, rd);
    return true;
}

// The item of the state that stands for an action on the token: for a reduction its final
// item, for a shift the first item with the token after the dot, for accept the accept item.
static int32_t action_item(Grammar& gr, Automaton& au, int32_t state, int32_t token, ActionCode a) {
    for (const int32_t* p = au.states[state]->items; *p >= 0; p++) {
        int32_t i = *p;
        bool final = au.item_flags[i] & ITEM_FINAL;
        if (a == accept_code(gr)) {
            if (!final && au.item_rule[i] == 0 && au.item_symbol[i] == 0) return i;
        } else if (is_reduce(a)) {
            if (final && au.item_rule[i] == action_target(a)) return i;
        } else if (!final && au.item_symbol[i] == token) {
            return i;
        }
    }
    return -1;
}

// Leaves of the subtree at node n, appended in order (prefix of the reading included).
void leaves_of(Automaton& au, const Reading& r, int32_t n, vec<SymbolId>& out, vec<int32_t>* ids) {
    const TreeNode& t = r.nodes[n];
    if (t.rule < 0) {
        out.push_back(t.symbol);
        if (ids) ids->push_back(n);
        return;
    }
    int32_t len = au.rule_length[t.rule];
    for (int32_t k = 0; k < len; k++) leaves_of(au, r, t.first + k, out, ids);
}

void tree_leaves(Automaton& au, const Reading& r, vec<SymbolId>& out) {
    out.clear();
    leaves_of(au, r, 0, out, nullptr);
}

// The unifying search. A configuration holds the two readings' remaining leaves as lists of
// cells; expanding a variable cell by a rule puts the rule's symbols in its place.
struct Cell {
    SymbolId symbol; // the leaf's symbol
    int32_t next;    // the next cell, -1 at the end
};
struct Expansion {
    int32_t prev;  // the expansion before it on this configuration's way, -1 for none
    int32_t side;  // 0 or 1: which reading
    int32_t cell;  // the cell expanded
    int32_t rule;  // by this rule
    int32_t first; // its first new cell (consecutive), -1 for an empty rule
};
struct Config {
    int32_t list[2]; // first remaining cell of each reading
    int32_t len[2];  // their lengths
    int32_t last;    // last expansion, -1 for none
    int32_t cost;    // expansions made
};

static constexpr int32_t MAX_PENDING = 64; // a continuation growing past this is given up
// (the search then ends as if out of steps: it was not complete)

// Whether expanding by the rule can still meet the other side's leading token.
static bool rule_fits(Grammar& gr, Explain& expl, int32_t rule, const Cell* cells, int32_t rest,
                      SymbolId other) {
    if (other < 0) return true;
    const RuleRecord& r = gr.rules[rule];
    if (can_start(gr, expl, r.rhs, r.rhs_end, other)) return true;
    if (!all_nullable(gr, r.rhs, r.rhs_end)) return false;
    for (int32_t c = rest; c >= 0; c = cells[c].next) {
        SymbolId s = cells[c].symbol;
        if (s >= 0) return s == other;
        if (set_has(first_of(gr, expl, -s), other)) return true;
        if (!is_nullable(gr, s)) return false;
    }
    return false;
}

bool same_tree(Automaton& au, const Reading& a, int32_t na, const Reading& b, int32_t nb) {
    const TreeNode &x = a.nodes[na], &y = b.nodes[nb];
    if (x.symbol != y.symbol || x.rule != y.rule) return false;
    if (x.rule < 0) return true;
    for (int32_t k = 0; k < au.rule_length[x.rule]; k++)
        if (!same_tree(au, a, x.first + k, b, y.first + k)) return false;
    return true;
}

// Applies the expansions of a found configuration to copies of the readings; true when the
// two trees differ (they always share their leaves).
static bool apply_expansions(Grammar& gr, Automaton& au, const vec<Expansion>& exps, int32_t last,
                             const vec<int32_t> (&leaf)[2], Example& ex,
                             vec<int32_t> (&node_of)[2]) {
    vec<int32_t> order;
    for (int32_t e = last; e >= 0; e = exps[e].prev) order.push_back(e);
    std::reverse(order.begin(), order.end());
    Reading* rd[2] = {&ex.one, &ex.two};
    for (int side = 0; side < 2; side++) {
        for (size_t k = 0; k < leaf[side].size(); k++) node_of[side][k] = leaf[side][k];
    }
    for (int32_t e : order) {
        const Expansion& x = exps[e];
        Reading& r = *rd[x.side];
        int32_t n = node_of[x.side][x.cell];
        r.nodes[n].rule = x.rule;
        r.nodes[n].first = static_cast<int32_t>(r.nodes.size());
        int32_t len = au.rule_length[x.rule];
        for (int32_t k = 0; k < len; k++) {
            r.nodes.push_back(TreeNode{gr.rules[x.rule].rhs[k], -1, 0});
            node_of[x.side][x.first + k] = r.nodes[n].first + k;
        }
    }
    return !same_tree(au, ex.one, 0, ex.two, 0);
}

// Expands the continuations of both readings until they derive one string. The readings
// are extended in place when one is found.
static int unify(Grammar& gr, Automaton& au, Explain& expl, Example& ex, long budget) {
    vec<Cell> cells;
    vec<Expansion> exps;
    vec<Config> configs;
    vec<int32_t> leaf[2]; // cell -> node of the initial leaves
    Reading* rd[2] = {&ex.one, &ex.two};
    Config start{{-1, -1}, {0, 0}, -1, 0};
    for (int side = 0; side < 2; side++) {
        const Reading& r = *rd[side];
        vec<SymbolId> syms;
        vec<int32_t> ids;
        leaves_of(au, r, 0, syms, &ids);
        // The leaves after the dot: the prefix takes the first r.prefix.size() of them.
        size_t from = r.prefix.size();
        int32_t head = -1;
        for (size_t k = syms.size(); k-- > from;) {
            cells.push_back(Cell{syms[k], head});
            head = static_cast<int32_t>(cells.size()) - 1;
            leaf[side].resize(cells.size(), -1);
            leaf[side][head] = ids[k];
            start.len[side]++;
        }
        start.list[side] = head;
    }
    using Entry = std::pair<int64_t, int32_t>; // (cost, order) and the configuration
    std::priority_queue<std::pair<int64_t, int32_t>, vec<Entry>, std::greater<Entry>> open;
    int64_t order = 0;
    // Configurations reached again (expansions of the two sides in the other order, or other
    // ways to the same remaining symbols) are dropped: they are told by a hash of both lists.
    std::unordered_set<uint64_t, std::hash<uint64_t>, std::equal_to<uint64_t>,
                       CountingAllocator<uint64_t>>
        seen;
    bool out_of_steps = false; // a configuration was refused for the budget
    auto fingerprint = [&](const Config& c) {
        uint64_t h = 1469598103934665603ull;
        for (int side = 0; side < 2; side++) {
            for (int32_t k = c.list[side]; k >= 0; k = cells[k].next)
                h = (h ^ static_cast<uint32_t>(cells[k].symbol)) * 1099511628211ull;
            h = (h ^ 0x9e3779b9u) * 1099511628211ull;
        }
        return h;
    };
    auto push = [&](Config c) {
        // Equal tokens at both heads can only be matched: that is no choice, so no step.
        while (c.list[0] >= 0 && c.list[1] >= 0 && cells[c.list[0]].symbol >= 0 &&
               cells[c.list[0]].symbol == cells[c.list[1]].symbol) {
            c.list[0] = cells[c.list[0]].next;
            c.list[1] = cells[c.list[1]].next;
            c.len[0]--;
            c.len[1]--;
        }
        if (ex.steps >= budget) {
            out_of_steps = true;
            return;
        }
        if (!seen.insert(fingerprint(c)).second) return;
        ex.steps++; // a step is one new configuration
        configs.push_back(c);
        // Best first: fewest expansions plus symbols still to match, then the oldest.
        open.push({(static_cast<int64_t>(c.cost + c.len[0] + c.len[1]) << 32) + order++,
                   static_cast<int32_t>(configs.size()) - 1});
    };
    ex.steps = 0;
    push(start);
    bool cut = false; // a continuation was given up for its length: the search is incomplete
    while (!open.empty()) {
        if (out_of_steps) return UNIFY_BUDGET;
        Config c = configs[open.top().second];
        open.pop();
        int32_t h0 = c.list[0], h1 = c.list[1];
        if (h0 < 0 || h1 < 0) {
            if (h0 >= 0 || h1 >= 0) continue;
            // Both continuations are used up at once: one string, two trees.
            vec<int32_t> node_of[2];
            node_of[0].assign(cells.size() + 1, -1);
            node_of[1].assign(cells.size() + 1, -1);
            Example trial = ex;
            if (apply_expansions(gr, au, exps, c.last, leaf, trial, node_of)) {
                trial.steps = ex.steps;
                ex = trial;
                return UNIFY_FOUND;
            }
            continue;
        }
        SymbolId a = cells[h0].symbol, b = cells[h1].symbol;
        if (a == b) {
            Config m = c;
            m.list[0] = cells[h0].next;
            m.list[1] = cells[h1].next;
            m.len[0]--;
            m.len[1]--;
            push(m);
            if (a >= 0) continue;
        } else if (a >= 0 && b >= 0) {
            continue;
        }
        for (int side = 0; side < 2; side++) {
            int32_t h = c.list[side];
            SymbolId s = cells[h].symbol;
            if (s >= 0) continue;
            SymbolId other = cells[c.list[1 - side]].symbol;
            const VariableRecord& v = gr.vars[-s];
            for (const int32_t* r = v.rules; r && r != v.rules_end; r++) {
                int32_t len = au.rule_length[*r];
                if (c.len[side] - 1 + len > MAX_PENDING) {
                    cut = true;
                    continue;
                }
                if (!rule_fits(gr, expl, *r, cells.data(), cells[h].next, other)) continue;
                int32_t first = len > 0 ? static_cast<int32_t>(cells.size()) : -1;
                for (int32_t k = 0; k < len; k++)
                    cells.push_back(
                        Cell{gr.rules[*r].rhs[k], k + 1 < len ? first + k + 1 : cells[h].next});
                exps.push_back(Expansion{c.last, side, h, *r, first});
                Config n = c;
                n.list[side] = len > 0 ? first : cells[h].next;
                n.len[side] += len - 1;
                n.last = static_cast<int32_t>(exps.size()) - 1;
                n.cost++;
                push(n);
            }
        }
    }
    return cut || out_of_steps ? UNIFY_BUDGET : UNIFY_NONE;
}

bool find_example(Grammar& gr, Automaton& au, Explain& expl, int32_t state, int32_t token,
                  ActionCode a, ActionCode b, Example& ex) {
    build_tables(gr, au, expl);
    ex.state = state;
    ex.token = token;
    ex.one.action = a;
    ex.two.action = b;
    ex.one.item = action_item(gr, au, state, token, a);
    ex.two.item = action_item(gr, au, state, token, b);
    ex.steps = 0;
    if (ex.one.item < 0 || ex.two.item < 0) return false;
    bool one_reduces = (au.item_flags[ex.one.item] & ITEM_FINAL) != 0;
    // The reduction (or the first of two) fixes the prefix, since only some prefixes let the
    // token follow it; the other reading follows the same prefix when it can.
    Reading& lead = one_reduces ? ex.one : ex.two;
    Reading& other = one_reduces ? ex.two : ex.one;
    if (!find_reading(gr, au, expl, state, token, true, nullptr, lead)) return false;
    bool other_reduces = (au.item_flags[other.item] & ITEM_FINAL) != 0;
    if (!find_reading(gr, au, expl, state, token, other_reduces, &lead, other)) {
        if (!find_reading(gr, au, expl, state, token, other_reduces, nullptr, other)) return false;
        ex.unification = UNIFY_PREFIXES;
        return true;
    }
    ex.unification = unify(gr, au, expl, ex, example_budget());
    return true;
}

// Follows the prefix from state 0 on the transitions; the state reached, or -1.
static int32_t replay(Automaton& au, const vec<SymbolId>& prefix, const vec<int32_t>& path) {
    int32_t s = 0;
    if (path.empty() || path[0] != 0 || path.size() != prefix.size() + 1) return -1;
    for (size_t k = 0; k < prefix.size(); k++) {
        s = target_of(au, s, prefix[k]);
        if (s < 0 || s != path[k + 1]) return -1;
    }
    return s;
}

// Whether every expanded node of the tree has the children its rule says.
static bool is_derivation(Grammar& gr, Automaton& au, const Reading& r) {
    if (r.nodes.empty() || r.nodes[0].rule != 0) return false;
    for (const TreeNode& n : r.nodes) {
        if (n.rule < 0) continue;
        if (n.rule >= gr.nrule) return false;
        if (&n != &r.nodes[0] && (n.symbol >= 0 || gr.rules[n.rule].lhs != -n.symbol)) return false;
        int32_t len = au.rule_length[n.rule];
        if (n.first <= 0 || n.first + len > static_cast<int32_t>(r.nodes.size())) return false;
        for (int32_t k = 0; k < len; k++)
            if (r.nodes[n.first + k].symbol != gr.rules[n.rule].rhs[k]) return false;
    }
    return true;
}

const char* check_example(Grammar& gr, Automaton& au, const Example& ex) {
    const Reading* rd[2] = {&ex.one, &ex.two};
    for (const Reading* r : rd) {
        if (replay(au, r->prefix, r->path) != ex.state)
            return "the prefix does not lead to the state";
        if (!is_derivation(gr, au, *r)) return "a tree is not a derivation of the grammar";
        const TreeNode& c = r->nodes[r->conflict_node];
        if (c.rule != au.item_rule[r->item] || r->dot != au.item_pos[r->item])
            return "the tree does not hold the competing item";
        vec<SymbolId> leaves;
        tree_leaves(au, *r, leaves);
        if (leaves.size() < r->prefix.size() ||
            !std::equal(r->prefix.begin(), r->prefix.end(), leaves.begin()))
            return "the tree does not read the prefix";
    }
    if (ex.unification != UNIFY_PREFIXES && ex.one.prefix != ex.two.prefix)
        return "the readings have different prefixes";
    if (ex.unification == UNIFY_FOUND) {
        vec<SymbolId> a, b;
        tree_leaves(au, ex.one, a);
        tree_leaves(au, ex.two, b);
        if (a != b) return "the two trees read different inputs";
        if (same_tree(au, ex.one, 0, ex.two, 0)) return "the two trees are the same";
    }
    return nullptr;
}

} // namespace vorg
