// SPDX-License-Identifier: MIT
// Table squeezing and default rule precedence: cuts the token, variable and rule tables to
// their counts, turns each variable's rules list into an array (vars[].rules), and gives every
// rule without a precedence that of its rightmost token (rules[].prec).
#include "analysis/analysis.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "grammar/grammar.h"

#include <cstdio>

namespace vorg {

// The tables stop growing here: each is cut to exactly its records, and each variable's
// rules list (newest first) becomes an array in the same order.
void squeeze(const Diagnostics& diag, Grammar& gr) {
    if (tracing(diag, 1, 2)) {
        std::printf("squeezing:\n");
        for (int b = 0; b < HASH_BUCKETS; b++) {
            if (!gr.buckets[b]) continue;
            std::printf("\t%d: ", b);
            for (ListNode* p = gr.buckets[b]; p; p = p->next) {
                // SymbolId 0 stands for both $end and $accept; the bucket tells which.
                const char* name = symname(gr, p->value);
                if (p->value == 0 && symhash(name) != b) name = gr.vars[0].name;
                std::printf("%s ", name);
            }
            std::printf("\n");
        }
    }
    gr.rules = xresize(gr.rules, gr.rule_capacity, gr.nrule);
    gr.rmap = xresize(gr.rmap, gr.rule_capacity, gr.nrule);
    gr.rule_capacity = gr.nrule;
    gr.tokens = xresize(gr.tokens, gr.token_capacity, gr.ntoken);
    gr.token_capacity = gr.ntoken;
    gr.vars = xresize(gr.vars, gr.var_capacity, gr.nvar);
    gr.var_capacity = gr.nvar;
    for (int v = 0; v < gr.nvar; v++) {
        gr.vars[v].rules = listarray(gr, gr.vars[v].rules_list, &gr.vars[v].rules_end);
        gr.vars[v].rules_list = nullptr;
    }
}

// A rule without an explicit precedence takes the level of its rightmost token other than
// $end; without such a token it keeps 0.
void set_rule_precedence(Grammar& gr) {
    for (int r = 0; r < gr.nrule; r++) {
        RuleRecord& rule = gr.rules[r];
        if (rule.prec != 0) continue;
        for (SymbolId* p = rule.rhs_end; p > rule.rhs;) {
            SymbolId s = *--p;
            if (s > 0) {
                rule.prec = gr.tokens[s].prec;
                break;
            }
        }
    }
}

} // namespace vorg
