// SPDX-License-Identifier: MIT
// Item numbering: every rule owns one item per dot position, rule by rule. Builds the
// per-item tables (item_rule, item_pos, item_symbol, item_flags), the per-rule tables
// (rule_item, rule_length) and itemset_words; reads the rule table and nullable.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/memory.h"

#include <cstdio>

namespace vorg {

// Numbers the items and flags them: final items, items shown in listings (dot past the
// start, final, or of rule 0), and items whose variable after the dot is followed only by
// nullable variables.
void seti(const Diagnostics& diag, Grammar& gr, Automaton& au) {
    gr.itemset_words = set_words(gr.maxival);
    if (tracing(diag, 1, 2))
        std::printf(" maxival = %d, (%d w/s), nrule = %d\n", gr.maxival, gr.itemset_words,
                    gr.nrule);
    au.rule_length = xnew<int32_t>(gr.nrule);
    au.rule_item = xnew<int32_t>(gr.nrule);
    au.item_pos = xnew<int32_t>(gr.maxival);
    au.item_rule = xnew<int32_t>(gr.maxival);
    au.item_symbol = xnew<SymbolId>(gr.maxival);
    au.item_flags = xnewz<uint8_t>(gr.maxival);
    int n = 0;
    for (int r = 0; r < gr.nrule; r++) {
        int len = static_cast<int>(gr.rules[r].rhs_end - gr.rules[r].rhs);
        au.rule_length[r] = len;
        au.rule_item[r] = n;
        for (int j = 0; j < len; j++) {
            if (n >= gr.maxival) break; // reported below
            au.item_pos[n] = j;
            au.item_rule[n] = r;
            au.item_symbol[n] = gr.rules[r].rhs[j];
            n++;
        }
        if (n < gr.maxival) {
            au.item_flags[n] = ITEM_FINAL;
            au.item_pos[n] = len;
            au.item_rule[n] = r;
            au.item_symbol[n] = 0;
        }
        n++;
    }
    if (n != gr.maxival) internal_error("seti: ni=%d != maxi=%d", n, gr.maxival);
    for (int i = 0; i < gr.maxival; i++) {
        if (au.item_pos[i] > 0 || (au.item_flags[i] & ITEM_FINAL) || au.item_rule[i] == 0)
            au.item_flags[i] |= ITEM_LISTED;
        if ((au.item_flags[i] & ITEM_FINAL) || au.item_symbol[i] >= 0) continue;
        const RuleRecord& rule = gr.rules[au.item_rule[i]];
        const SymbolId* p = rule.rhs + au.item_pos[i] + 1;
        while (p < rule.rhs_end && *p < 0 && set_has(gr.nullable, -*p)) p++;
        if (p == rule.rhs_end) au.item_flags[i] |= ITEM_NULLTAIL;
    }
}

} // namespace vorg
