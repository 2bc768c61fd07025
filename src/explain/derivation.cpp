// SPDX-License-Identifier: MIT
// The readings of a conflict example as indented derivation trees: each reading's tree from
// the smallest node in which the two readings part, one line per expanded node with its rule,
// the dot where the competing item stands and the conflict token marked, each expansion of a
// child two columns under its parent. Reads the example's trees, the rules and nullable.
#include "automaton/automaton.h"
#include "explain/explain.h"

namespace vorg {

static const char* const TOKEN_OPEN = "\xC2\xAB"; // the conflict token's guillemets
static const char* const TOKEN_CLOSE = "\xC2\xBB";

int32_t token_leaf(Grammar& gr, Automaton& au, const Reading& r, int32_t token) {
    vec<SymbolId> symbols;
    vec<int32_t> nodes;
    leaves_of(au, r, 0, symbols, &nodes);
    for (size_t k = r.prefix.size(); k < symbols.size(); k++) {
        if (symbols[k] >= 0) return symbols[k] == token ? nodes[k] : -1;
        if (!set_has(gr.nullable, -symbols[k])) return -1; // the token comes from within it
    }
    return -1;
}

// Per node of the reading: the expanded node it is a child of, -1 for the root.
static vec<int32_t> parents(Automaton& au, const Reading& r) {
    vec<int32_t> up(r.nodes.size(), -1);
    for (size_t n = 0; n < r.nodes.size(); n++)
        if (r.nodes[n].rule >= 0)
            for (int32_t k = 0; k < au.rule_length[r.nodes[n].rule]; k++)
                up[r.nodes[n].first + k] = static_cast<int32_t>(n);
    return up;
}

// Whether node lies in the subtree at top.
static bool within(const vec<int32_t>& up, int32_t node, int32_t top) {
    for (int32_t n = node; n >= 0; n = up[n])
        if (n == top) return true;
    return false;
}

// What a reading's tree marks: the node of the competing item and the conflict token's leaf.
struct Marks {
    vec<int32_t> up;    // parents of the tree's nodes
    int32_t item_node;  // the node of the competing item's rule
    int32_t token_node; // the conflict token's leaf, -1 when the token is not a leaf
};

static bool marks_within(const Marks& m, int32_t top) {
    return within(m.up, m.item_node, top) || (m.token_node >= 0 && within(m.up, m.token_node, top));
}

void derivation_roots(Grammar& gr, Automaton& au, const Example& ex, int32_t roots[2]) {
    const Reading* rd[2] = {&ex.one, &ex.two};
    Marks marks[2];
    for (int side = 0; side < 2; side++) {
        marks[side].up = parents(au, *rd[side]);
        marks[side].item_node = rd[side]->conflict_node;
        marks[side].token_node = token_leaf(gr, au, *rd[side], ex.token);
    }
    // Down from the root while both trees expand the node by the same rule and exactly one
    // child, expanded in both, holds every difference and every mark.
    int32_t a = 0, b = 0;
    for (;;) {
        const TreeNode &x = ex.one.nodes[a], &y = ex.two.nodes[b];
        if (x.rule < 0 || x.rule != y.rule) break;
        int32_t next = -1, parting = 0;
        for (int32_t k = 0; k < au.rule_length[x.rule]; k++) {
            int32_t ca = x.first + k, cb = y.first + k;
            if (same_tree(au, ex.one, ca, ex.two, cb) && !marks_within(marks[0], ca) &&
                !marks_within(marks[1], cb))
                continue;
            parting++;
            next = k;
        }
        if (parting != 1 || ex.one.nodes[x.first + next].rule < 0 ||
            ex.two.nodes[y.first + next].rule < 0)
            break;
        a = x.first + next;
        b = y.first + next;
    }
    roots[0] = a;
    roots[1] = b;
}

static void add_word(str& text, const char* word) {
    text += ' ';
    text += word;
}

// The line of one expanded node and, below it, those of its expanded children.
static void node_lines(Grammar& gr, Automaton& au, FILE* out, const Reading& r, int32_t n,
                       int32_t token_node, size_t indent, int depth, bool first_line) {
    const TreeNode& t = r.nodes[n];
    int32_t len = au.rule_length[t.rule];
    str text(first_line ? 0 : indent + 2 * static_cast<size_t>(depth), ' ');
    text += gr.vars[gr.rules[t.rule].lhs].name;
    text += " :";
    bool item = n == r.conflict_node;
    for (int32_t k = 0; k < len; k++) {
        if (item && k == r.dot) add_word(text, BULLET);
        int32_t c = t.first + k;
        const char* name = symname(gr, r.nodes[c].symbol);
        if (c == token_node) {
            add_word(text, TOKEN_OPEN);
            text += name;
            text += TOKEN_CLOSE;
        } else {
            add_word(text, name);
        }
    }
    if (item && r.dot == len) add_word(text, BULLET);
    if (len == 0 && !item) text += " /* empty */";
    std::fprintf(out, "%s\n", text.c_str());
    for (int32_t k = 0; k < len; k++)
        if (r.nodes[t.first + k].rule >= 0)
            node_lines(gr, au, out, r, t.first + k, token_node, indent, depth + 1, false);
}

void write_derivation(Grammar& gr, Automaton& au, FILE* out, const Reading& r, int32_t root,
                      int32_t token, size_t indent) {
    node_lines(gr, au, out, r, root, token_leaf(gr, au, r, token), indent, 0, true);
}

} // namespace vorg
