// Item numbering: every rule owns one item per dot position, rule by rule. Builds the
// per-item tables (item_rule, item_pos, item_symbol, item_flags), the per-rule tables
// (rule_item, rule_length) and itemset_words; reads the rule table and nullable.
#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"

#include <cstdio>

namespace vorg {

int32_t* item_rule;
int32_t* item_pos;
SymbolId* item_symbol;
uint8_t* item_flags;
int32_t* rule_item;
int32_t* rule_length;

// Numbers the items and flags them: final items, items shown in listings (dot past the
// start, final, or of rule 0), and items whose variable after the dot is followed only by
// nullable variables.
void seti() {
    itemset_words = set_words(maxival);
    if (tracelevel == 1 || tracelevel == 2)
        std::printf(" maxival = %d, (%d w/s), nrule = %d\n", maxival, itemset_words, nrule);
    rule_length = xnew<int32_t>(nrule);
    rule_item = xnew<int32_t>(nrule);
    item_pos = xnew<int32_t>(maxival);
    item_rule = xnew<int32_t>(maxival);
    item_symbol = xnew<SymbolId>(maxival);
    item_flags = xnewz<uint8_t>(maxival);
    int n = 0;
    for (int r = 0; r < nrule; r++) {
        int len = static_cast<int>(rules[r].rhs_end - rules[r].rhs);
        rule_length[r] = len;
        rule_item[r] = n;
        for (int j = 0; j < len; j++) {
            if (n >= maxival) break; // reported below
            item_pos[n] = j;
            item_rule[n] = r;
            item_symbol[n] = rules[r].rhs[j];
            n++;
        }
        if (n < maxival) {
            item_flags[n] = ITEM_FINAL;
            item_pos[n] = len;
            item_rule[n] = r;
            item_symbol[n] = 0;
        }
        n++;
    }
    if (n != maxival) internal_error("seti: ni=%d != maxi=%d", n, maxival);
    for (int i = 0; i < maxival; i++) {
        if (item_pos[i] > 0 || (item_flags[i] & ITEM_FINAL) || item_rule[i] == 0)
            item_flags[i] |= ITEM_LISTED;
        if ((item_flags[i] & ITEM_FINAL) || item_symbol[i] >= 0) continue;
        const RuleRecord& rule = rules[item_rule[i]];
        const SymbolId* p = rule.rhs + item_pos[i] + 1;
        while (p < rule.rhs_end && *p < 0 && set_has(nullable, -*p)) p++;
        if (p == rule.rhs_end) item_flags[i] |= ITEM_NULLTAIL;
    }
}

} // namespace vorg
