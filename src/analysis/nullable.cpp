// SPDX-License-Identifier: MIT
// Nullable variables: fills nullable (a variable set). Reads the rule table.
#include "analysis/analysis.h"

#include "base/diagnostics.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"

#include <cstdio>

namespace vorg {

// Fixed point over the rules, last to first: a left side is nullable once one of its right
// sides consists of nullable variables only (an empty one at once).
void mark_nulls(const Diagnostics& diag, Grammar& gr) {
    bool trace = tracing(diag, 1, 2);
    if (trace) std::printf("marking nulls: ");
    gr.nullable = set_new(gr.varset_words);
    int passes = 0;
    bool changed;
    do {
        changed = false;
        for (int r = gr.nrule - 1; r >= 0; r--) {
            const RuleRecord& rule = gr.rules[r];
            if (set_has(gr.nullable, rule.lhs)) continue;
            const SymbolId* p = rule.rhs;
            while (p < rule.rhs_end && *p < 0 && set_has(gr.nullable, -*p)) p++;
            if (p < rule.rhs_end) continue;
            set_add(gr.nullable, rule.lhs);
            changed = true;
        }
        passes++;
    } while (changed);
    if (trace) {
        for (int v = 0; v < gr.nvar; v++)
            if (set_has(gr.nullable, v)) std::printf(" %s", gr.vars[v].name);
        std::printf("  (%d passes)\n", passes);
    }
}

} // namespace vorg
