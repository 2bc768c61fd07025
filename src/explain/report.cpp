// SPDX-License-Identifier: MIT
// The example blocks of the conflict report (-x): for a conflict cell, the prefix that leads
// to its state, how the input goes on under each competing action, the two trees when one
// input has both, the rules involved with their grammar lines, and which action won and why.
// Reads the choices noted by action selection, the rules, tokens and the search results.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "explain/explain.h"
#include "tables/work.h"

#include <algorithm>
#include <cstring>

namespace vorg {

// A piece gets a space before it unless the text is empty or ends in '['. Closing brackets are
// appended directly by the callers, so a marked rule comes out as "a [b c •]" with no padding
// inside.
static void add(str& text, const char* piece) {
    if (!text.empty() && text.back() != '[') text += ' ';
    text += piece;
}

// Whatever is neither accept nor shift is spelled as a reduction, so a caller must deal with the
// error and lookahead codes before asking for a label. The text is returned by value and owns its
// characters, so one label does not overwrite another.
static FixedText<40> label(Grammar& gr, ActionCode a) {
    if (a == accept_code(gr)) return {"accept"};
    if (is_shift(a)) return {"shift"};
    FixedText<40> name;
    std::snprintf(name.text, sizeof name.text, "reduce (%d)", action_target(a));
    return name;
}

// A line "  <label>  <text>" with the label in a column of twelve.
static void line(FILE* out, const char* name, const str& text) {
    char head[48];
    std::snprintf(head, sizeof head, "%s:", name);
    // The name with its colon is padded to eleven characters and a space follows. "reduce (5):"
    // just fits, while "reduce (12):" is one longer and moves its text one column right.
    std::fprintf(out, "  %-11s %s\n", head, text.c_str());
}

// The leaves of the reading in order, with brackets around the competing item's rule and the
// dot after the prefix (inside the bracket when the rule ends there); $end is left out.
struct Spelling {
    str text;    // the text so far
    // Counts $end too, although that leaf is not written, so it stays comparable with the length
    // of the prefix.
    size_t seen; // leaves written
    bool placed; // the dot is written
};

// Called before each leaf and again before the closing bracket. When the bracket takes the dot,
// the next leaf still finds seen equal to the prefix length, and only the placed flag prevents a
// second dot.
static void place_dot(const Reading& r, Spelling& sp) {
    if (!sp.placed && sp.seen == r.prefix.size()) {
        add(sp.text, BULLET);
        sp.placed = true;
    }
}

static void spell(Grammar& gr, Automaton& au, const Reading& r, int32_t n, Spelling& sp) {
    const TreeNode& t = r.nodes[n];
    if (t.rule < 0) {
        place_dot(r, sp);
        if (t.symbol != 0) add(sp.text, symname(gr, t.symbol));
        sp.seen++;
        return;
    }
    // The root is left unmarked even when it holds the competing item, as it does for accept:
    // brackets around the whole input would tell nothing.
    bool mark = n == r.conflict_node && n != 0;
    if (mark) add(sp.text, "[");
    for (int32_t k = 0; k < au.rule_length[t.rule]; k++) spell(gr, au, r, t.first + k, sp);
    if (mark) {
        // For a reduction the dot belongs after the last child, before the bracket closes. An
        // empty rule has no children to visit, so this call alone gives "[•]".
        place_dot(r, sp);
        sp.text += ']';
    }
}

static void continuation(Grammar& gr, Automaton& au, const Reading& r, str& text) {
    Spelling sp{str(), 0, false};
    spell(gr, au, r, 0, sp);
    // Replaces the old contents, unlike tree_text, which appends; callers can reuse one string
    // here without clearing it.
    text = sp.text;
}

// The tree as nested brackets, each expanded node written as its name and its children.
static void tree_text(Grammar& gr, Automaton& au, const Reading& r, int32_t n, str& text) {
    const TreeNode& t = r.nodes[n];
    if (t.rule < 0) {
        if (t.symbol != 0) add(text, symname(gr, t.symbol));
        return;
    }
    // The root contributes only its children, so the line starts with the start symbol. A variable
    // expanded by e: e + e reads "e[e + e]", and one expanded by an empty rule reads "x[]".
    if (n != 0) {
        add(text, symname(gr, t.symbol));
        text += '[';
    }
    for (int32_t k = 0; k < au.rule_length[t.rule]; k++) tree_text(gr, au, r, t.first + k, text);
    if (n != 0) text += ']';
}

static void rule_line(Diagnostics& diag, Grammar& gr, FILE* out, int32_t rule) {
    // Rule 0 and the last three entries of the rule table get no line; build_shortest leaves out
    // the same ones.
    if (rule <= 0 || rule >= gr.nrule - 3) return;
    const RuleRecord& r = gr.rules[rule];
    std::fprintf(out, "  %s:%d: rule %d  %s :", diag.grammarname, r.line, rule,
                 gr.vars[r.lhs].name);
    for (const SymbolId* p = r.rhs; p && p != r.rhs_end; p++)
        std::fprintf(out, " %s", symname(gr, *p));
    if (r.rhs == r.rhs_end) std::fputs(" /* empty */", out);
    std::fputc('\n', out);
}

// Whether the competition is a counted conflict, which the conflict report lists.
static bool counted(const ChoiceRecord& c) {
    return c.reason == CHOSEN_SHIFT || c.reason == CHOSEN_EARLIER_RULE ||
           c.reason == CHOSEN_AT_RUN_TIME;
}

// Why the cell holds what it holds: the step of action selection noted in the choice.
static void reason(Grammar& gr, const ChoiceRecord& c, str& text) {
    char buf[320];
    const char* tok = gr.tokens[c.token].name;
    int32_t r = c.rule, won = action_target(c.result);
    int tp = gr.tokens[c.token].prec, rp = gr.rules[r].prec;
    switch (c.reason) {
    case CHOSEN_LOOKSET_HOLDS:
        std::snprintf(buf, sizeof buf, "reduce (%d): its lookahead set holds %s", won, tok);
        break;
    case CHOSEN_LOOKSET_LACKS:
        if (is_reduce(c.existing)) {
            int32_t e = action_target(c.existing);
            std::snprintf(buf, sizeof buf, "reduce (%d): the lookahead set of rule %d lacks %s",
                          won, won == e ? r : e, tok);
        } else {
            std::snprintf(buf, sizeof buf, "shift: the lookahead set of rule %d lacks %s", r, tok);
        }
        break;
    case CHOSEN_TOKEN_TIGHTER:
        std::snprintf(buf, sizeof buf,
                      "shift: %s (precedence %d) binds tighter than rule %d (precedence %d)", tok,
                      tp, r, rp);
        break;
    case CHOSEN_RULE_TIGHTER:
        std::snprintf(buf, sizeof buf,
                      "reduce (%d): rule %d (precedence %d) binds tighter than %s (precedence %d)",
                      r, r, rp, tok, tp);
        break;
    case CHOSEN_ASSOCIATIVITY: {
        // Indexed by Assoc.
        static const char* const assoc[] = {"has no associativity", "is %left", "is %right",
                                            "is %nonassoc"};
        std::snprintf(buf, sizeof buf, "%s: %s and rule %d share precedence %d and %s %s",
                      c.result == error_code(gr) ? "error" : label(gr, c.result).text, tok, r, tp,
                      tok, assoc[gr.tokens[c.token].assoc & 3]);
        break;
    }
    case CHOSEN_ERROR_TOKEN:
        std::snprintf(buf, sizeof buf, "shift: the error token is shifted before any reduction");
        break;
    case CHOSEN_SHIFT:
        std::snprintf(buf, sizeof buf,
                      "shift: a shift/reduce conflict left unresolved takes the shift");
        break;
    case CHOSEN_EARLIER_RULE:
        std::snprintf(buf, sizeof buf,
                      "reduce (%d): of two reductions left unresolved the earlier rule wins", won);
        break;
    case CHOSEN_AT_RUN_TIME:
        std::snprintf(buf, sizeof buf,
                      "lookahead: the token after %s decides when the parser runs (-2)", tok);
        break;
    }
    text = buf;
}

// Remembers the example's prefix for the graph.
static void note_path(Explain& expl, const Reading& r) {
    // Edges are stored flat, two entries each: the path 0, 3, 7 adds 0, 3, 3, 7, and write_graph
    // reads them back in pairs. A path of one state adds nothing. Repeated edges do no harm, since
    // they are only looked up.
    for (size_t k = 0; k + 1 < r.path.size(); k++) {
        expl.example_edges.push_back(r.path[k]);
        expl.example_edges.push_back(r.path[k + 1]);
    }
}

static void prefix_lines(Grammar& gr, Automaton& au, Explain& expl, FILE* out, const Reading& r,
                         int32_t token, const char* name) {
    str text, input;
    bool variables = false;
    for (SymbolId s : r.prefix) {
        add(text, symname(gr, s));
        // A fresh list for each symbol, because shortest_tokens appends. A variable whose shortest
        // string is empty adds nothing to the input line.
        vec<SymbolId> tokens_of;
        shortest_tokens(gr, au, expl, s, tokens_of);
        for (SymbolId t : tokens_of) add(input, symname(gr, t));
        variables = variables || s < 0;
    }
    add(text, BULLET);
    add(text, gr.tokens[token].name);
    add(input, BULLET);
    add(input, gr.tokens[token].name);
    line(out, name, text);
    // Without a variable in the prefix both lines would be identical, so the second is left out.
    if (variables) line(out, "Input", input);
}

// The line that says whether one input has both readings; for an ambiguity the input.
static void verdict(Grammar& gr, Automaton& au, FILE* out, const Example& ex) {
    switch (ex.unification) {
    case UNIFY_FOUND: {
        str text;
        vec<SymbolId> leaves;
        tree_leaves(au, ex.one, leaves);
        for (SymbolId s : leaves)
            if (s != 0) add(text, symname(gr, s));
        line(out, "Ambiguous", text);
        break;
    }
    case UNIFY_BUDGET:
        std::fprintf(out,
                     "  Not unified: no input with both readings within %ld step%s (see "
                     "VORG_EXAMPLE_STEPS)\n",
                     ex.steps, ex.steps == 1 ? "" : "s");
        break;
    case UNIFY_NONE:
        std::fputs(
            "  Not ambiguous here: after this prefix the continuations derive no common input\n",
            out);
        break;
    default:
        std::fputs("  Not ambiguous here: the readings need different prefixes, whose\n"
                   "  lookaheads meet only in this merged state\n",
                   out);
    }
}

// The readings in the one-line bracket form (-X): how the input goes on under each, the
// verdict, and for an ambiguity the two trees as nested brackets.
static void bracket_readings(Grammar& gr, Automaton& au, FILE* out, const Example& ex) {
    str text;
    const Reading* rd[2] = {&ex.one, &ex.two};
    for (const Reading* r : rd) {
        continuation(gr, au, *r, text);
        line(out, label(gr, r->action).text, text);
    }
    verdict(gr, au, out, ex);
    if (ex.unification != UNIFY_FOUND) return;
    for (const Reading* r : rd) {
        text.clear();
        tree_text(gr, au, *r, 0, text);
        line(out, label(gr, r->action).text, text);
    }
}

// The readings as derivation trees (-x): the verdict, then each reading's tree from the node
// in which the two part, under the reading's label.
static void derivation_readings(Grammar& gr, Automaton& au, FILE* out, const Example& ex) {
    verdict(gr, au, out, ex);
    int32_t roots[2];
    derivation_roots(gr, au, ex, roots);
    const Reading* rd[2] = {&ex.one, &ex.two};
    for (int side = 0; side < 2; side++) {
        char head[48];
        std::snprintf(head, sizeof head, "%s:", label(gr, rd[side]->action).text);
        std::fprintf(out, "  %-11s ", head);
        size_t column = 2 + std::max<size_t>(11, std::strlen(head)) + 1;
        write_derivation(gr, au, out, *rd[side], roots[side], ex.token, column);
    }
}

// One competition of the cell: the example and the reason.
static void example_block(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au,
                          Explain& expl, FILE* out, const ChoiceRecord& c) {
    ActionCode b = reduce_code(c.rule);
    if (c.existing == error_code(gr) || c.existing == lookahead_code(gr)) return;
    Example ex;
    if (!find_example(gr, au, expl, c.state, c.token, c.existing, b, ex)) {
        std::fputs("  Example:    none (no path of items reaches the competing items)\n", out);
        return;
    }
    if (const char* fault = check_example(gr, au, ex))
        internal_error("example of state %d: %s", c.state, fault);
    note_path(expl, ex.one);
    if (ex.unification == UNIFY_PREFIXES) note_path(expl, ex.two);

    if (ex.unification == UNIFY_PREFIXES) {
        for (const Reading* r : {&ex.one, &ex.two})
            prefix_lines(gr, au, expl, out, *r, c.token, "Example");
    } else {
        prefix_lines(gr, au, expl, out, ex.one, c.token, "Example");
    }
    if (cfg.opt.xbrackets)
        bracket_readings(gr, au, out, ex);
    else
        derivation_readings(gr, au, out, ex);
    int32_t rule_one = au.item_rule[ex.one.item], rule_two = au.item_rule[ex.two.item];
    rule_line(diag, gr, out, std::min(rule_one, rule_two));
    if (rule_two != rule_one) rule_line(diag, gr, out, std::max(rule_one, rule_two));
    str text;
    reason(gr, c, text);
    line(out, "Chosen", text);
}

void cell_heading(Grammar& gr, FILE* out, int32_t state, int32_t token) {
    const char* name = gr.tokens[token].name;
    if (name[0] == '"')
        std::fprintf(out, "State %d token %s\n", state, name);
    else
        std::fprintf(out, "State %d token \"%s\"\n", state, name);
}

// With -2 a third reduction meets the lookahead pseudo-action: its example is shown against
// the first action of the cell instead.
void explain_cell(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au, Tables& tb,
                  Explain& expl, FILE* out, int32_t state, int32_t token) {
    ActionCode first = 0;
    for (const ChoiceRecord& c : tb.choices) {
        if (c.state != state || c.token != token) continue;
        if (first == 0) first = c.existing;
        if (!counted(c)) continue;
        ChoiceRecord shown = c;
        if (c.existing == lookahead_code(gr)) shown.existing = first;
        example_block(cfg, diag, gr, au, expl, out, shown);
    }
}

void explain_resolved(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au, Tables& tb,
                      Explain& expl, FILE* out) {
    const ChoiceRecord* shown = nullptr; // the last choice shown
    for (const ChoiceRecord& c : tb.choices) {
        if (c.token == 1 || counted(c)) continue;
        if (!shown) std::fputs("Resolved:\n", out);
        if (!shown || shown->state != c.state || shown->token != c.token)
            cell_heading(gr, out, c.state, c.token);
        shown = &c;
        example_block(cfg, diag, gr, au, expl, out, c);
    }
}

} // namespace vorg
