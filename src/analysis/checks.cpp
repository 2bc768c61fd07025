// The grammar checks before any automaton is built: variables without rules, and variables
// that derive no token string or cannot be reached from $accept. Reads vars[].rules and the
// rule table; either defect ends the run with the no-parser stop.
#include "analysis/analysis.h"

#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"

#include <cstdio>

namespace vorg {

// The sets of the usefulness check, owned by check_useless.
struct Usefulness {
    uint16_t* grounded;         // variables that derive a token string
    uint16_t* reachable;        // variables reachable from $accept
    uint16_t* reachable_tokens; // tokens reachable from $accept (for the trace only)
};

static bool tracing(Settings& cfg) {
    return cfg.tracelevel == 1 || cfg.tracelevel == 2;
}

// Every variable but $accept needs at least one rule. The messages are not warnings: they
// are written even under -q, since the run stops because of them.
void check_undefined(Grammar& gr) {
    bool found = false;
    for (int v = 1; v < gr.nvar; v++) {
        if (gr.vars[v].rules != gr.vars[v].rules_end) continue;
        std::fprintf(stderr, "Undefined nonterminal '%s'\n", gr.vars[v].name);
        found = true;
    }
    if (found) no_parser();
}

// Fixed point over the rules, last to first: a left side is grounded once one of its right
// sides holds only tokens and grounded variables.
static void grounding(Settings& cfg, Grammar& gr, uint16_t* grounded) {
    if (tracing(cfg)) std::printf("grounding: ");
    int passes = 0;
    bool changed;
    do {
        changed = false;
        for (int r = gr.nrule - 1; r >= 0; r--) {
            const RuleRecord& rule = gr.rules[r];
            if (set_has(grounded, rule.lhs)) continue;
            const SymbolId* p = rule.rhs;
            while (p < rule.rhs_end && (*p >= 0 || set_has(grounded, -*p))) p++;
            if (p < rule.rhs_end) continue;
            set_add(grounded, rule.lhs);
            changed = true;
            if (tracing(cfg)) std::printf(" %s", gr.vars[rule.lhs].name);
        }
        passes++;
    } while (changed);
    if (tracing(cfg)) std::printf("  (%d passes)\n", passes);
}

// Fixed point over the rules, first to last: the symbols of a rule whose left side is
// grounded and reachable are reachable.
static void access(Settings& cfg, Grammar& gr, Usefulness& u) {
    if (tracing(cfg)) std::printf("access: ");
    set_add(u.reachable, 0);
    int passes = 0;
    bool changed;
    do {
        changed = false;
        for (int r = 0; r < gr.nrule; r++) {
            const RuleRecord& rule = gr.rules[r];
            if (!set_has(u.grounded, rule.lhs) || !set_has(u.reachable, rule.lhs)) continue;
            for (const SymbolId* p = rule.rhs; p < rule.rhs_end; p++) {
                uint16_t* set = *p >= 0 ? u.reachable_tokens : u.reachable;
                long m = *p >= 0 ? *p : -*p;
                if (set_has(set, m)) continue;
                set_add(set, m);
                changed = true;
                if (tracing(cfg)) std::printf(" %s", symname(gr, *p));
            }
        }
        passes++;
    } while (changed);
    if (tracing(cfg)) std::printf("  (%d passes)\n", passes);
}

// Every variable but $accept must be both grounded and reachable; the others are listed on
// one line and the run stops.
void check_useless(Settings& cfg, Grammar& gr) {
    Usefulness u = {set_new(gr.varset_words), set_new(gr.varset_words), set_new(gr.tokenset_words)};
    grounding(cfg, gr, u.grounded);
    access(cfg, gr, u);
    bool found = false;
    for (int v = 1; v < gr.nvar; v++) {
        if (set_has(u.grounded, v) && set_has(u.reachable, v)) continue;
        if (!found) std::fputs("Useless variables: ", stderr);
        std::fprintf(stderr, " %s", gr.vars[v].name);
        found = true;
    }
    if (found) no_parser();
    set_free(u.grounded, gr.varset_words);
    set_free(u.reachable, gr.varset_words);
    set_free(u.reachable_tokens, gr.tokenset_words);
}

} // namespace vorg
