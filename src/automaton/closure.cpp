// The closure of every variable: fills vars[].closure (an item set per variable: the first
// items of every rule a dot before the variable brings into a state). Reads the rule table,
// vars[].rules and rule_item.
#include "automaton/automaton.h"

#include "base/settings.h"

#include <cstdint>
#include <cstdio>

namespace vorg {

static uint16_t* complete; // variables whose closure can no longer grow

// The items of an item set in increasing order, one "\t%s\n" line each.
static void print_items(const uint16_t* set) {
    for (int w = 0; w < itemset_words; w++) {
        if (!set[w]) continue;
        for (int b = 0; b < 16; b++)
            if ((set[w] >> b) & 1) std::printf("\t%s\n", pitem(w * 16 + b));
    }
}

// Unions into v's closure the closures of the variables that begin v's rules; returns the
// number of unions. v is complete when every such variable was already complete.
static int do_closure(int v) {
    if (tracelevel == 1) std::printf("do_closure(%s)\n", vars[v].name);
    int count = 0, pending = 0;
    uint16_t* mine = vars[v].closure;
    for (const int32_t* r = vars[v].rules; r < vars[v].rules_end; r++) {
        const RuleRecord& rule = rules[*r];
        if (rule.rhs == rule.rhs_end) continue;
        SymbolId s = rule.rhs[0];
        if (s >= 0 || -s == v) continue;
        int w = -s;
        if (!set_has(complete, w)) pending++;
        if (set_subset(mine, vars[w].closure, itemset_words)) continue;
        if (tracelevel == 1) std::printf(" adding closure of %s\n", vars[w].name);
        set_union(mine, vars[w].closure, itemset_words);
        count++;
    }
    if (pending == 0) {
        set_add(complete, v);
    } else if (tracelevel == 1 || tracelevel == 2) {
        std::printf("closure of %s is now\n", vars[v].name);
        print_items(mine);
    }
    return count;
}

// Each closure starts as the first items of the variable's own rules; passes over the
// incomplete variables union in the closures of first variables until a pass adds nothing.
void close_variables() {
    bool trace = tracelevel == 1 || tracelevel == 2;
    if (trace) std::printf("closing variables\n");
    complete = set_new(varset_words);
    for (int v = 0; v < nvar; v++) {
        vars[v].closure = set_new(itemset_words);
        for (const int32_t* r = vars[v].rules; r < vars[v].rules_end; r++) {
            if (tracelevel == 1)
                std::printf("adding[%s] to 0x%x\n", pitem(rule_item[*r]),
                            static_cast<unsigned>(reinterpret_cast<uintptr_t>(vars[v].closure)));
            set_add(vars[v].closure, rule_item[*r]);
        }
    }
    int remaining = nvar, passes = 0;
    while (remaining != 0) {
        if (tracelevel == 1) std::printf("%d vars left to complete\n", remaining);
        remaining = 0;
        passes++;
        for (int v = 0; v < nvar; v++)
            if (!set_has(complete, v) && do_closure(v) != 0) remaining++;
    }
    set_free(complete, varset_words);
    complete = nullptr;
    if (trace) {
        std::printf("Closure (%d passes):\n", passes);
        for (int v = 0; v < nvar; v++) {
            std::printf("%s\n", vars[v].name);
            print_items(vars[v].closure);
            std::printf("\n");
        }
    }
}

} // namespace vorg
