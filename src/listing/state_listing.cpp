// SPDX-License-Identifier: MIT
// The block of one state in the listing, written by outact in two parts around the building
// of the state's action row. Reads the compact states, the item tables and the action row.
#include "automaton/automaton.h"
#include "base/settings.h"
#include "grammar/grammar.h"
#include "listing/listing.h"

#include <cstdio>
#include <cstring>

namespace vorg {

// "State %d", then every listed item: a final item behind its rule tag with its lookahead set,
// any other item behind nine blanks; then a blank line. The conflict lines follow as the row
// is built.
void list_state_head(Settings& cfg, Grammar& gr, Automaton& au, int32_t state) {
    if (!cfg.files.listfile) return;
    std::fprintf(cfg.files.listfile, "State %d\n", state);
    ItemLookaheads la;
    gather_lookaheads(au, state, la);
    for (const int32_t* p = au.states[state]->items; *p >= 0; p++) {
        int32_t i = *p;
        if (!(au.item_flags[i] & ITEM_LISTED)) continue;
        RuleTag tag =
            (au.item_flags[i] & ITEM_FINAL) ? rule_tag(au.item_rule[i]) : RuleTag{"         "};
        std::fprintf(cfg.files.listfile, "%s%s\n", tag.text,
                     pitem_la(gr, au, i, lookahead_of(la, i)));
    }
    std::fputc('\n', cfg.files.listfile);
}

// The row's actions that differ from the default d, in token order, the default itself under
// a dot in the token column, then (when the state has any transition) the gotos; the block
// ends with a blank line.
void list_state_actions(Settings& cfg, Grammar& gr, Automaton& au, int32_t state,
                        const ActionCode* row, const int32_t* keys, int nkeys, ActionCode d) {
    if (!cfg.files.listfile) return;
    for (int k = 0; k < nkeys; k++) {
        int32_t t = keys[k];
        if (row[t] == 0 || row[t] == d) continue;
        const char* name = gr.tokens[t].name;
        std::fprintf(cfg.files.listfile, "\t%s%s%s\n", name,
                     pad(gr.maxtoklen - static_cast<int>(std::strlen(name)) + 1),
                     action_name(gr, row[t]).text);
    }
    std::fprintf(cfg.files.listfile, "\t.%s%s\n", pad(gr.maxtoklen), action_name(gr, d).text);
    const StateRecord* s = au.states[state];
    int n = goto_count(s);
    if (n > 0) {
        std::fputc('\n', cfg.files.listfile);
        for (int k = 1; k <= n; k++) {
            const GotoEntry& g = s->gotos[k];
            if (g.symbol >= 0) continue;
            const char* name = gr.vars[-g.symbol].name;
            std::fprintf(cfg.files.listfile, "\t%s%sgoto %d\n", name,
                         pad(gr.maxvarlen - static_cast<int>(std::strlen(name)) + 1), g.target);
        }
    }
    std::fputc('\n', cfg.files.listfile);
}

TableReports listing_reports(Explain& expl) {
    auto head = [](const TableRecords& t, int32_t state) {
        list_state_head(t.cfg, t.gr, t.au, state);
    };
    auto actions = [](const TableRecords& t, int32_t state, const ActionCode* row,
                      const int32_t* keys, int nkeys, ActionCode d) {
        list_state_actions(t.cfg, t.gr, t.au, state, row, keys, nkeys, d);
    };
    auto conflicts = [](const TableRecords& t, Explain& expl) {
        report_conflicts(t.cfg, t.diag, t.gr, t.stats, t.au, t.tb, expl);
    };
    auto not_reduced = [](const TableRecords& t) { rules_not_reduced(t.cfg, t.gr, t.au, t.tb); };
    return {&expl, head, actions, conflicts, not_reduced};
}

} // namespace vorg
