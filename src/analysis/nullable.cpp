// Nullable variables: fills nullable (a variable set). Reads the rule table.
#include "analysis/analysis.h"

#include "base/settings.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"

#include <cstdio>

namespace vorg {

uint16_t* nullable;

// Fixed point over the rules, last to first: a left side is nullable once one of its right
// sides consists of nullable variables only (an empty one at once).
void mark_nulls() {
    bool trace = tracelevel == 1 || tracelevel == 2;
    if (trace) std::printf("marking nulls: ");
    nullable = set_new(varset_words);
    int passes = 0;
    bool changed;
    do {
        changed = false;
        for (int r = nrule - 1; r >= 0; r--) {
            const RuleRecord& rule = rules[r];
            if (set_has(nullable, rule.lhs)) continue;
            const SymbolId* p = rule.rhs;
            while (p < rule.rhs_end && *p < 0 && set_has(nullable, -*p)) p++;
            if (p < rule.rhs_end) continue;
            set_add(nullable, rule.lhs);
            changed = true;
        }
        passes++;
    } while (changed);
    if (trace) {
        for (int v = 0; v < nvar; v++)
            if (set_has(nullable, v)) std::printf(" %s", vars[v].name);
        std::printf("  (%d passes)\n", passes);
    }
}

} // namespace vorg
