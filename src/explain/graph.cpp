// SPDX-License-Identifier: MIT
// The automaton as a Graphviz graph (-g, -G): one node per state with its listed items and
// its reductions, shift edges (solid) and goto edges (dashed) labelled by their symbol,
// conflict states and tokens in red, the prefixes of the examples in blue. A focus (-n)
// keeps only the states named and their neighbours. Reads the compact states, the conflict
// records and the example paths; writes the file dotname.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "explain/explain.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vorg {

// Text for an HTML-like label: the characters with a meaning there are written as entities.
static void escaped(str& out, const char* text) {
    for (const char* p = text; *p; p++) {
        switch (*p) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += *p;
        }
    }
}

// An item as "lhs: a b • c", escaped.
static void item_text(Grammar& gr, Automaton& au, str& out, int32_t item) {
    const RuleRecord& r = gr.rules[au.item_rule[item]];
    escaped(out, gr.vars[r.lhs].name);
    out += ':';
    int32_t pos = au.item_pos[item];
    for (const SymbolId* p = r.rhs; p && p != r.rhs_end; p++) {
        if (p - r.rhs == pos) out += " \xE2\x80\xA2";
        out += ' ';
        escaped(out, symname(gr, *p));
    }
    if (au.item_flags[item] & ITEM_FINAL) out += " \xE2\x80\xA2";
}

static bool conflict_on(Tables& tb, int32_t state, int32_t token) {
    for (int i = 0; i < tb.nconflicts; i++)
        if (tb.conflicts[i].state == state && tb.conflicts[i].token == token) return true;
    return false;
}

static bool conflict_state(Tables& tb, int32_t state) {
    for (int i = 0; i < tb.nconflicts; i++)
        if (tb.conflicts[i].state == state) return true;
    return false;
}

// The example edges as sorted (from, to) keys, for a binary search per edge.

static int64_t edge_key(int32_t from, int32_t to) {
    return (static_cast<int64_t>(from) << 32) | static_cast<uint32_t>(to);
}

static bool on_example(Explain& expl, int32_t from, int32_t to) {
    return std::binary_search(expl.example_keys.begin(), expl.example_keys.end(),
                              edge_key(from, to));
}

// The states the focus names: a state number, "conflicts", or a variable whose rules have
// items past the start in the state. Empty when the focus names nothing.
static void focus_states(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb, vec<char>& shown) {
    shown.assign(au.nstate, cfg.opt.graph_focus ? 0 : 1);
    if (!cfg.opt.graph_focus) return;
    const char* f = cfg.opt.graph_focus;
    bool number = *f != '\0' && std::strspn(f, "0123456789") == std::strlen(f);
    for (int32_t s = 0; s < au.nstate; s++) {
        if (number) {
            shown[s] = std::atol(f) == s;
        } else if (std::strcmp(f, "conflicts") == 0) {
            shown[s] = conflict_state(tb, s);
        } else {
            for (const int32_t* p = au.states[s]->items; *p >= 0; p++)
                if (au.item_pos[*p] > 0 &&
                    std::strcmp(gr.vars[gr.rules[au.item_rule[*p]].lhs].name, f) == 0)
                    shown[s] = 1;
        }
    }
    // The neighbours: every state one transition before or after a named one.
    vec<char> named = shown;
    for (int32_t s = 0; s < au.nstate; s++) {
        const StateRecord* st = au.states[s];
        for (int i = 1; i <= goto_count(st); i++) {
            int32_t t = st->gotos[i].target;
            if (named[s]) shown[t] = 1;
            if (named[t]) shown[s] = 1;
        }
    }
}

static void state_node(Grammar& gr, Automaton& au, Tables& tb, FILE* out, int32_t s) {
    str label;
    char buf[64];
    std::snprintf(buf, sizeof buf, "<b>State %d</b><br align=\"left\"/>", s);
    label += buf;
    for (const int32_t* p = au.states[s]->items; *p >= 0; p++) {
        if (!(au.item_flags[*p] & ITEM_LISTED)) continue;
        item_text(gr, au, label, *p);
        label += "<br align=\"left\"/>";
    }
    ItemLookaheads sets;
    gather_lookaheads(au, s, sets);
    for (const int32_t* p = au.states[s]->items; *p >= 0; p++) {
        if (!(au.item_flags[*p] & ITEM_FINAL)) continue;
        std::snprintf(buf, sizeof buf, "reduce (%d)", au.item_rule[*p]);
        label += buf;
        if (const uint16_t* la = lookahead_of(sets, *p)) {
            label += " on";
            for (int t = 0; t < gr.ntoken; t++) {
                if (!set_has(la, t)) continue;
                bool hot = conflict_on(tb, s, t);
                label += hot ? " <font color=\"red\">" : " ";
                escaped(label, gr.tokens[t].name);
                if (hot) label += "</font>";
            }
        }
        label += "<br align=\"left\"/>";
    }
    std::fprintf(out, "  s%d [label=<%s>%s];\n", s, label.c_str(),
                 conflict_state(tb, s) ? ", color=red, penwidth=2" : "");
}

void write_graph(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au, Tables& tb,
                 Explain& expl) {
    vec<char> shown;
    focus_states(cfg, gr, au, tb, shown);
    if (std::find(shown.begin(), shown.end(), 1) == shown.end()) {
        warn(diag, "Graph focus '%s' names no state or rule; the whole automaton is drawn",
             cfg.opt.graph_focus);
        shown.assign(au.nstate, 1);
    }
    expl.example_keys.clear();
    for (size_t i = 0; i + 1 < expl.example_edges.size(); i += 2)
        expl.example_keys.push_back(edge_key(expl.example_edges[i], expl.example_edges[i + 1]));
    std::sort(expl.example_keys.begin(), expl.example_keys.end());
    FILE* out = openfile(cfg.opt.dotname, "w");
    std::fputs("digraph automaton {\n", out);
    std::fputs("  node [shape=box];\n", out);
    for (int32_t s = 0; s < au.nstate; s++)
        if (shown[s]) state_node(gr, au, tb, out, s);
    for (int32_t s = 0; s < au.nstate; s++) {
        if (!shown[s]) continue;
        const StateRecord* st = au.states[s];
        for (int i = 1; i <= goto_count(st); i++) {
            int32_t t = st->gotos[i].target;
            SymbolId x = st->gotos[i].symbol;
            if (!shown[t]) continue;
            str label;
            escaped(label, symname(gr, x));
            str style;
            if (x < 0) style += ", style=dashed";
            if (on_example(expl, s, t))
                style += ", color=blue, penwidth=2";
            else if (x >= 0 && conflict_on(tb, s, x))
                style += ", color=red, fontcolor=red";
            std::fprintf(out, "  s%d -> s%d [label=<%s>%s];\n", s, t, label.c_str(), style.c_str());
        }
    }
    std::fputs("}\n", out);
    close_output(out, cfg.opt.dotname);
    expl.example_keys = vec<int64_t>();
}

} // namespace vorg
