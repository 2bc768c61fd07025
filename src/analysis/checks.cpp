// SPDX-License-Identifier: MIT
// The grammar checks before any automaton is built: variables without rules, and variables
// that derive no token string or cannot be reached from $accept. Reads vars[].rules and the
// rule table; either defect ends the run with the no-parser stop.
#include "analysis/analysis.h"

#include "base/diagnostics.h"
#include "base/stats.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"

#include <algorithm>
#include <cstdio>

namespace vorg {

// The sets of the usefulness check, owned by check_useless.
struct Usefulness {
    uint16_t* grounded;         // variables that derive a token string
    uint16_t* reachable;        // variables reachable from $accept
    uint16_t* reachable_tokens; // tokens reachable from $accept (for the trace only)
};

// Where the grammar file names variable v first, and where its first rule begins (editor
// form only; else no place).
static SourcePlace used_at(const Grammar& gr, int v) {
    return static_cast<size_t>(v) < gr.used_at.size() ? gr.used_at[v] : SourcePlace{};
}
static SourcePlace defined_at(const Grammar& gr, int v) {
    SourcePlace at =
        static_cast<size_t>(v) < gr.defined_at.size() ? gr.defined_at[v] : SourcePlace{};
    return at.line > 0 ? at : used_at(gr, v);
}

// Every variable but $accept needs at least one rule. The messages are not warnings: they
// are written even under -q, since the run stops because of them.
void check_undefined(const Diagnostics& diag, Grammar& gr) {
    bool found = false;
    for (int v = 1; v < gr.nvar; v++) {
        if (gr.vars[v].rules != gr.vars[v].rules_end || dropped_useless(gr, v)) continue;
        error_at(diag, used_at(gr, v), "Undefined nonterminal '%s'", gr.vars[v].name);
        found = true;
    }
    if (found) no_parser();
}

// Fixed point over the rules, last to first: a left side is grounded once one of its right
// sides holds only tokens and grounded variables.
static void grounding(bool trace, Grammar& gr, uint16_t* grounded) {
    if (trace) std::printf("grounding: ");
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
            if (trace) std::printf(" %s", gr.vars[rule.lhs].name);
        }
        passes++;
    } while (changed);
    if (trace) std::printf("  (%d passes)\n", passes);
}

// Fixed point over the rules, first to last: the symbols of a rule whose left side is
// grounded and reachable are reachable.
static void access(const Diagnostics& diag, Grammar& gr, Usefulness& u) {
    if (tracing(diag, 1, 2)) std::printf("access: ");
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
                if (tracing(diag, 1, 2)) std::printf(" %s", symname(gr, *p));
            }
        }
        passes++;
    } while (changed);
    if (tracing(diag, 1, 2)) std::printf("  (%d passes)\n", passes);
}

// The rules that keep[] does not keep leave the rule table; the others move up, and with them
// their mapped indices, which stay in their order (the rules with an action first, so rin
// counts the ones that remain), and each variable's rule array. The rules with an action that
// go leave their case numbers for the parser's constants (dropped_labels).
static void drop_rules(Grammar& gr, const vec<char>& keep) {
    int n = gr.nrule;
    vec<int32_t> number(n, -1), by_index(n);
    int k = 0;
    for (int r = 0; r < n; r++)
        if (keep[r]) number[r] = k++;
    for (int r = 0; r < n; r++) by_index[gr.rmap[r]] = r;
    vec<int32_t> rmap(k);
    int m = 0, rin = 0;
    for (int i = 0; i < n; i++) {
        int32_t r = by_index[i];
        if (!keep[r]) {
            if (i < gr.rin) gr.dropped_labels.push_back(rule_label(gr, r));
            continue;
        }
        rmap[number[r]] = m++;
        if (i < gr.rin) rin++;
    }
    vec<int32_t> label(k);
    gr.maxival = 0;
    for (int r = 0; r < n; r++) {
        RuleRecord& rule = gr.rules[r];
        if (!keep[r]) {
            xdelete(rule.rhs, static_cast<size_t>(rule.rhs_end - rule.rhs));
            set_free(rule.lookset, gr.tokenset_words);
            continue;
        }
        label[number[r]] = rule_label(gr, r);
        gr.rules[number[r]] = rule;
        gr.maxival += static_cast<int>(rule.rhs_end - rule.rhs) + 1;
    }
    gr.rules = xresize(gr.rules, gr.rule_capacity, k);
    gr.rmap = xresize(gr.rmap, gr.rule_capacity, k);
    gr.rule_capacity = gr.nrule = k;
    std::copy(rmap.begin(), rmap.end(), gr.rmap);
    gr.rin = rin;
    gr.rule_label.swap(label);
    for (int v = 0; v < gr.nvar; v++) {
        VariableRecord& var = gr.vars[v];
        size_t count = static_cast<size_t>(var.rules_end - var.rules);
        int32_t* kept = var.rules;
        for (int32_t* p = var.rules; p < var.rules_end; p++)
            if (keep[*p]) *kept++ = number[*p];
        size_t left = static_cast<size_t>(kept - var.rules);
        if (left == count) continue;
        if (left == 0) {
            xdelete(var.rules, count);
            var.rules = var.rules_end = nullptr;
        } else {
            var.rules = xresize(var.rules, count, left);
            var.rules_end = var.rules + left;
        }
    }
}

// Every variable but $accept must be both grounded and reachable; the others are listed on
// one line and the run stops.
// The editor form names each at its first rule.
void check_useless(const Diagnostics& diag, Grammar& gr) {
    Usefulness u = {set_new(gr.varset_words), set_new(gr.varset_words), set_new(gr.tokenset_words)};
    grounding(tracing(diag, 1, 2), gr, u.grounded);
    access(diag, gr, u);
    bool found = false;
    for (int v = 1; v < gr.nvar; v++) {
        if ((set_has(u.grounded, v) && set_has(u.reachable, v)) || dropped_useless(gr, v)) continue;
        if (diag.editor_form && defined_at(gr, v).line > 0) {
            error_at(diag, defined_at(gr, v), "Useless variables:  %s", gr.vars[v].name);
        } else {
            if (!found) std::fputs("Useless variables: ", stderr);
            std::fprintf(stderr, " %s", gr.vars[v].name);
        }
        found = true;
    }
    if (found) no_parser();
    set_free(u.grounded, gr.varset_words);
    set_free(u.reachable, gr.varset_words);
    set_free(u.reachable_tokens, gr.tokenset_words);
}

// The compatible interface: useless variables and the rules that use them are dropped with a
// warning, as the widely used generators do, where vorg's own interface stops the run. Their
// usefulness is theirs: a variable is useful when it derives a token string and the start
// symbol reaches it through rules whose variables all do. The variables stay in the table,
// without rules (gr.useless), so that the destructor keys written with the rules still hold;
// the rules that remain are numbered anew, and rule_label keeps the number each one's action
// case was written with. Nothing is dropped when some variable is undefined or the start
// symbol derives no token string: the checks after it stop the run as in vorg's interface.
void drop_useless(Diagnostics& diag, Grammar& gr) {
    for (int v = 1; v < gr.nvar; v++)
        if (gr.vars[v].rules == gr.vars[v].rules_end) return;
    vec<uint16_t> grounded(gr.varset_words), reachable(gr.varset_words);
    grounding(false, gr, grounded.data());
    if (!set_has(grounded.data(), -gr.start_symbol)) return;
    auto grounded_rule = [&](const RuleRecord& rule) {
        for (const SymbolId* p = rule.rhs; p < rule.rhs_end; p++)
            if (*p < 0 && !set_has(grounded.data(), -*p)) return false;
        return set_has(grounded.data(), rule.lhs);
    };
    set_add(reachable.data(), 0);
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 0; r < gr.nrule; r++) {
            const RuleRecord& rule = gr.rules[r];
            if (!set_has(reachable.data(), rule.lhs) || !grounded_rule(rule)) continue;
            for (const SymbolId* p = rule.rhs; p < rule.rhs_end; p++)
                if (*p < 0 && !set_has(reachable.data(), -*p)) {
                    set_add(reachable.data(), -*p);
                    changed = true;
                }
        }
    }
    auto useful = [&](int32_t v) {
        return set_has(grounded.data(), v) && set_has(reachable.data(), v);
    };
    bool any = false;
    for (int v = 1; v < gr.nvar; v++) any = any || !useful(v);
    if (!any) return;

    // The warnings: each useless variable at its first rule (mid-rule placeholders go with
    // the rule they stand in), then each rule dropped from a variable that stays.
    for (int v = 1; v < gr.nvar; v++) {
        if (useful(v) || gr.vars[v].name[0] == '$') continue;
        int32_t first = *std::min_element(gr.vars[v].rules, gr.vars[v].rules_end);
        SourcePlace at = defined_at(gr, v);
        if (at.line == 0) at.line = gr.rules[first].line;
        warn_at(diag, at, "Warning: useless variable %s: %s", gr.vars[v].name,
                set_has(grounded.data(), v) ? "the start symbol does not reach it"
                                            : "it derives no token string");
    }
    vec<char> keep(gr.nrule);
    for (int r = 0; r < gr.nrule; r++) {
        const RuleRecord& rule = gr.rules[r];
        keep[r] = useful(rule.lhs) && grounded_rule(rule);
        if (keep[r] || !useful(rule.lhs)) continue;
        str text;
        for (const SymbolId* p = rule.rhs; p < rule.rhs_end; p++) {
            text += ' ';
            text += symname(gr, *p);
        }
        warn_at(diag, SourcePlace{rule.line, 0}, "Warning: useless rule %s :%s",
                gr.vars[rule.lhs].name, text.c_str());
    }
    drop_rules(gr, keep);
    gr.useless.assign(gr.varset_words, 0);
    for (int v = 1; v < gr.nvar; v++)
        if (!useful(v)) set_add(gr.useless.data(), v);
}

} // namespace vorg
