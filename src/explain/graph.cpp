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
static void item_text(str& out, int32_t item) {
    const RuleRecord& r = rules[item_rule[item]];
    escaped(out, vars[r.lhs].name);
    out += ':';
    int32_t pos = item_pos[item];
    for (const SymbolId* p = r.rhs; p && p != r.rhs_end; p++) {
        if (p - r.rhs == pos) out += " \xE2\x80\xA2";
        out += ' ';
        escaped(out, symname(*p));
    }
    if (item_flags[item] & ITEM_FINAL) out += " \xE2\x80\xA2";
}

static bool conflict_on(int32_t state, int32_t token) {
    for (int i = 0; i < nconflicts; i++)
        if (conflicts[i].state == state && conflicts[i].token == token) return true;
    return false;
}

static bool conflict_state(int32_t state) {
    for (int i = 0; i < nconflicts; i++)
        if (conflicts[i].state == state) return true;
    return false;
}

// The example edges as sorted (from, to) keys, for a binary search per edge.
static vec<int64_t> example_keys;

static int64_t edge_key(int32_t from, int32_t to) {
    return (static_cast<int64_t>(from) << 32) | static_cast<uint32_t>(to);
}

static bool on_example(int32_t from, int32_t to) {
    return std::binary_search(example_keys.begin(), example_keys.end(), edge_key(from, to));
}

// The states the focus names: a state number, "conflicts", or a variable whose rules have
// items past the start in the state. Empty when the focus names nothing.
static void focus_states(vec<char>& shown) {
    shown.assign(nstate, graph_focus ? 0 : 1);
    if (!graph_focus) return;
    const char* f = graph_focus;
    bool number = *f != '\0' && std::strspn(f, "0123456789") == std::strlen(f);
    for (int32_t s = 0; s < nstate; s++) {
        if (number) {
            shown[s] = std::atol(f) == s;
        } else if (std::strcmp(f, "conflicts") == 0) {
            shown[s] = conflict_state(s);
        } else {
            for (const int32_t* p = states[s]->items; *p >= 0; p++)
                if (item_pos[*p] > 0 && std::strcmp(vars[rules[item_rule[*p]].lhs].name, f) == 0)
                    shown[s] = 1;
        }
    }
    // The neighbours: every state one transition before or after a named one.
    vec<char> named = shown;
    for (int32_t s = 0; s < nstate; s++) {
        const StateRecord* st = states[s];
        for (int i = 1; i <= goto_count(st); i++) {
            int32_t t = st->gotos[i].target;
            if (named[s]) shown[t] = 1;
            if (named[t]) shown[s] = 1;
        }
    }
}

static void state_node(FILE* out, int32_t s) {
    str label;
    char buf[64];
    std::snprintf(buf, sizeof buf, "<b>State %d</b><br align=\"left\"/>", s);
    label += buf;
    for (const int32_t* p = states[s]->items; *p >= 0; p++) {
        if (!(item_flags[*p] & ITEM_LISTED)) continue;
        item_text(label, *p);
        label += "<br align=\"left\"/>";
    }
    for (const int32_t* p = states[s]->items; *p >= 0; p++) {
        if (!(item_flags[*p] & ITEM_FINAL)) continue;
        std::snprintf(buf, sizeof buf, "reduce (%d)", item_rule[*p]);
        label += buf;
        if (const uint16_t* la = find_lookahead(s, *p)) {
            label += " on";
            for (int t = 0; t < ntoken; t++) {
                if (!set_has(la, t)) continue;
                bool hot = conflict_on(s, t);
                label += hot ? " <font color=\"red\">" : " ";
                escaped(label, tokens[t].name);
                if (hot) label += "</font>";
            }
        }
        label += "<br align=\"left\"/>";
    }
    std::fprintf(out, "  s%d [label=<%s>%s];\n", s, label.c_str(),
                 conflict_state(s) ? ", color=red, penwidth=2" : "");
}

void write_graph() {
    vec<char> shown;
    focus_states(shown);
    if (std::find(shown.begin(), shown.end(), 1) == shown.end()) {
        warn("Graph focus '%s' names no state or rule; the whole automaton is drawn", graph_focus);
        shown.assign(nstate, 1);
    }
    example_keys.clear();
    for (size_t i = 0; i + 1 < example_edges.size(); i += 2)
        example_keys.push_back(edge_key(example_edges[i], example_edges[i + 1]));
    std::sort(example_keys.begin(), example_keys.end());
    FILE* out = openfile(dotname, "w");
    std::fputs("digraph automaton {\n", out);
    std::fputs("  node [shape=box];\n", out);
    for (int32_t s = 0; s < nstate; s++)
        if (shown[s]) state_node(out, s);
    for (int32_t s = 0; s < nstate; s++) {
        if (!shown[s]) continue;
        const StateRecord* st = states[s];
        for (int i = 1; i <= goto_count(st); i++) {
            int32_t t = st->gotos[i].target;
            SymbolId x = st->gotos[i].symbol;
            if (!shown[t]) continue;
            str label;
            escaped(label, symname(x));
            str style;
            if (x < 0) style += ", style=dashed";
            if (on_example(s, t))
                style += ", color=blue, penwidth=2";
            else if (x >= 0 && conflict_on(s, x))
                style += ", color=red, fontcolor=red";
            std::fprintf(out, "  s%d -> s%d [label=<%s>%s];\n", s, t, label.c_str(), style.c_str());
        }
    }
    std::fputs("}\n", out);
    close_output(out, dotname);
    example_keys = vec<int64_t>();
}

} // namespace vorg
