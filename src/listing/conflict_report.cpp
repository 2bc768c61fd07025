// SPDX-License-Identifier: MIT
// The conflicts after the last state (a table in the listing, or a report on standard output
// naming the items involved) and the rules never reduced, after which the states and the rule
// data no later step reads are released. Reads conflicts, reduced_rules, the states and rules.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/stats.h"
#include "explain/explain.h"
#include "grammar/grammar.h"
#include "listing/listing.h"

#include <cstdio>

namespace vorg {

// Whether a right side that starts with symbol can start with token. Only the first symbol of
// each right side is followed, so a nullable first symbol does not let the test look further;
// visited keeps a recursion through left-recursive variables finite.
static bool can_begin(Grammar& gr, SymbolId symbol, SymbolId token, uint16_t* visited) {
    if (symbol == token) return true;
    if (symbol >= 0) return false;
    int v = -symbol;
    if (set_has(visited, v)) return false;
    set_add(visited, v);
    for (const int32_t* r = gr.vars[v].rules; r && r != gr.vars[v].rules_end; r++) {
        const RuleRecord& rule = gr.rules[*r];
        if (rule.rhs != rule.rhs_end && can_begin(gr, rule.rhs[0], token, visited)) return true;
    }
    return false;
}

// The table of every recorded competing action, one line each, in the listing.
static void conflict_table(Settings& cfg, Grammar& gr, Tables& tb) {
    std::fputs("Conflicts:\n", cfg.files.listfile);
    std::fputs("\tState  Token      Action\n", cfg.files.listfile);
    for (int i = 0; i < tb.nconflicts; i++) {
        const ConflictRecord& c = tb.conflicts[i];
        std::fprintf(cfg.files.listfile, "\t%5d  %-10s %s\n", c.state, gr.tokens[c.token].name,
                     action_name(gr, c.action).text);
    }
    std::fputc('\n', cfg.files.listfile);
}

// One conflict cell on standard output: the items of the state that can shift the token and
// the final items whose lookahead set holds it (la: the state's lookahead sets).
static void report_cell(Settings& cfg, Diagnostics& diag, Grammar& gr, Automaton& au, Tables& tb,
                        Explain& expl, int32_t state, int32_t token, const ItemLookaheads& la) {
    if (diag.warnings && cfg.opt.xflag)
        cell_heading(gr, stdout, state, token);
    else if (diag.warnings)
        std::printf("State %d token \"%s\"\n", state, gr.tokens[token].name);
    const int32_t* items = au.states[state]->items;
    uint16_t* visited = set_new(gr.varset_words);
    for (const int32_t* p = items; *p >= 0; p++) {
        if (au.item_flags[*p] & ITEM_FINAL) continue;
        for (int w = 0; w < gr.varset_words; w++) visited[w] = 0;
        if (can_begin(gr, au.item_symbol[*p], token, visited) && diag.warnings)
            std::printf(" shift  %s\n", pitem(gr, au, *p));
    }
    set_free(visited, gr.varset_words);
    for (const int32_t* p = items; *p >= 0; p++) {
        if (!(au.item_flags[*p] & ITEM_FINAL)) continue;
        const uint16_t* set = lookahead_of(la, *p);
        if (set && set_has(set, token) && diag.warnings)
            std::printf(" reduce %s\n", pitem(gr, au, *p));
    }
    if (cfg.opt.xflag && diag.warnings)
        explain_cell(cfg, diag, gr, au, tb, expl, stdout, state, token);
}

// After the last state: the conflict table when a listing is open, otherwise the report on
// standard output, one group per (state, token) cell (none when the grammar's %expect and
// %expect-rr name the counts). "Conflicts:" is written even under -q.
static void conflict_report(Settings& cfg, Diagnostics& diag, Grammar& gr, Stats& stats,
                            Automaton& au, Tables& tb, Explain& expl) {
    if (tb.nconflicts == 0) return;
    if (cfg.files.listfile) {
        conflict_table(cfg, gr, tb);
        return;
    }
    if (conflicts_expected(cfg, stats))
        return; // %expect names them: standard output leaves them out
    std::fputs("Conflicts:\n", stdout);
    ItemLookaheads la; // of the state of the cells being reported (they go by state)
    for (int i = 0; i < tb.nconflicts; i++) {
        const ConflictRecord& c = tb.conflicts[i];
        if (i > 0 && tb.conflicts[i - 1].state == c.state && tb.conflicts[i - 1].token == c.token)
            continue;
        if (i == 0 || tb.conflicts[i - 1].state != c.state) gather_lookaheads(au, c.state, la);
        report_cell(cfg, diag, gr, au, tb, expl, c.state, c.token, la);
    }
}

// The report, then with -x the examples (in the listing after its table, one block per cell)
// and the cells resolved by precedence or lookahead sets, and with -g the graph.
void report_conflicts(Settings& cfg, Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au,
                      Tables& tb, Explain& expl) {
    conflict_report(cfg, diag, gr, stats, au, tb, expl);
    if (cfg.opt.xflag && cfg.files.listfile) {
        for (int i = 0; i < tb.nconflicts; i++) {
            const ConflictRecord& c = tb.conflicts[i];
            if (i > 0 && tb.conflicts[i - 1].state == c.state &&
                tb.conflicts[i - 1].token == c.token)
                continue;
            cell_heading(gr, cfg.files.listfile, c.state, c.token);
            explain_cell(cfg, diag, gr, au, tb, expl, cfg.files.listfile, c.state, c.token);
        }
    }
    if (cfg.opt.xflag && (cfg.files.listfile || diag.warnings))
        explain_resolved(cfg, diag, gr, au, tb, expl,
                         cfg.files.listfile ? cfg.files.listfile : stdout);
    if (cfg.opt.dotname) write_graph(cfg, diag, gr, au, tb, expl);
    release_examples(tb, expl);
}

// Releases the states, the right sides of the rules and the variables' rule arrays and
// closures: nothing after the goto lists reads them.
static void release_rule_data(Grammar& gr, Automaton& au) {
    release_states(gr, au);
    for (int r = 0; r < gr.nrule; r++) {
        RuleRecord& rule = gr.rules[r];
        xdelete(rule.rhs, static_cast<size_t>(rule.rhs_end - rule.rhs));
        rule.rhs = rule.rhs_end = nullptr;
    }
    for (int v = 0; v < gr.nvar; v++) {
        VariableRecord& var = gr.vars[v];
        xdelete(var.rules, static_cast<size_t>(var.rules_end - var.rules));
        var.rules = var.rules_end = nullptr;
        if (var.closure) set_free(var.closure, gr.itemset_words);
        var.closure = nullptr;
    }
}

// Every user rule that no table entry reduces by, to the listing or standard output; with a
// listing the count goes to standard output as well.
void rules_not_reduced(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb) {
    FILE* out = cfg.files.listfile ? cfg.files.listfile : stdout;
    int count = 0;
    for (int r = 1; r <= gr.nrule - 4; r++) {
        if (set_has(tb.reduced_rules, r)) continue;
        if (count++ == 0) std::fputs("Rules not reduced:\n", out);
        std::fprintf(out, "%s%s :  ", rule_tag(r).text, gr.vars[gr.rules[r].lhs].name);
        for (const SymbolId* p = gr.rules[r].rhs; p && p != gr.rules[r].rhs_end; p++)
            std::fprintf(out, " %s", symname(gr, *p));
        std::fputc('\n', out);
    }
    if (cfg.files.listfile) {
        if (count == 1)
            std::fputs("1 Rule not reduced\n", stdout);
        else if (count > 1)
            std::printf("%d Rules not reduced\n", count);
    }
    release_rule_data(gr, au);
}

} // namespace vorg
