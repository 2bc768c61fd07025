// SPDX-License-Identifier: MIT
// The closure of every variable: fills vars[].closure (an item set per variable: the first
// items of every rule a dot before the variable brings into a state). Reads the rule table,
// vars[].rules and rule_item.
#include "automaton/automaton.h"

#include "base/diagnostics.h"

#include <cstdint>
#include <cstdio>

namespace vorg {

// The items of an item set in increasing order, one "\t%s\n" line each.
static void print_items(Grammar& gr, Automaton& au, const uint16_t* set) {
    for (int w = 0; w < gr.itemset_words; w++) {
        if (!set[w]) continue;
        for (int b = 0; b < 16; b++)
            if ((set[w] >> b) & 1) std::printf("\t%s\n", pitem(gr, au, w * 16 + b));
    }
}

// Unions into v's closure the closures of the variables that begin v's rules; returns the
// number of unions. v is complete when every such variable was already complete.
static int do_closure(const Diagnostics& diag, Grammar& gr, Automaton& au, int v) {
    if (tracing(diag, 1, 1)) std::printf("do_closure(%s)\n", gr.vars[v].name);
    int count = 0, pending = 0;
    uint16_t* mine = gr.vars[v].closure;
    for (const int32_t* r = gr.vars[v].rules; r < gr.vars[v].rules_end; r++) {
        const RuleRecord& rule = gr.rules[*r];
        if (rule.rhs == rule.rhs_end) continue;
        SymbolId s = rule.rhs[0];
        if (s >= 0 || -s == v) continue;
        int w = -s;
        if (!set_has(au.complete, w)) pending++;
        if (set_subset(mine, gr.vars[w].closure, gr.itemset_words)) continue;
        if (tracing(diag, 1, 1)) std::printf(" adding closure of %s\n", gr.vars[w].name);
        set_union(mine, gr.vars[w].closure, gr.itemset_words);
        count++;
    }
    if (pending == 0) {
        set_add(au.complete, v);
    } else if (tracing(diag, 1, 2)) {
        std::printf("closure of %s is now\n", gr.vars[v].name);
        print_items(gr, au, mine);
    }
    return count;
}

// Each closure starts as the first items of the variable's own rules; passes over the
// incomplete variables union in the closures of first variables until a pass adds nothing.
void close_variables(const Diagnostics& diag, Grammar& gr, Automaton& au) {
    bool trace = tracing(diag, 1, 2);
    if (trace) std::printf("closing variables\n");
    au.complete = set_new(gr.varset_words);
    for (int v = 0; v < gr.nvar; v++) {
        gr.vars[v].closure = set_new(gr.itemset_words);
        for (const int32_t* r = gr.vars[v].rules; r < gr.vars[v].rules_end; r++) {
            if (tracing(diag, 1, 1))
                std::printf("adding[%s] to 0x%x\n", pitem(gr, au, au.rule_item[*r]),
                            static_cast<unsigned>(reinterpret_cast<uintptr_t>(gr.vars[v].closure)));
            set_add(gr.vars[v].closure, au.rule_item[*r]);
        }
    }
    int remaining = gr.nvar, passes = 0;
    while (remaining != 0) {
        if (tracing(diag, 1, 1)) std::printf("%d vars left to complete\n", remaining);
        remaining = 0;
        passes++;
        for (int v = 0; v < gr.nvar; v++)
            if (!set_has(au.complete, v) && do_closure(diag, gr, au, v) != 0) remaining++;
    }
    set_free(au.complete, gr.varset_words);
    au.complete = nullptr;
    if (trace) {
        std::printf("Closure (%d passes):\n", passes);
        for (int v = 0; v < gr.nvar; v++) {
            std::printf("%s\n", gr.vars[v].name);
            print_items(gr, au, gr.vars[v].closure);
            std::printf("\n");
        }
    }
}

} // namespace vorg
