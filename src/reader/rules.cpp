// SPDX-License-Identifier: MIT
// Rule assembly: one rule per alternative, placeholder variables for mid-rule parts, %prec,
// explicit lookahead sets, the default-action type checks, and at the end of the rules the
// completed rule store: rule 0's start symbol, the three placeholder rules, the mapped index
// of every rule (rmap) and the lookahead sets as token bit sets.
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "grammar/bitset.h"
#include "output/header.h"
#include "reader/operations.h"

#include <cstring>

namespace vorg {

void begin_rule(ReadContext& rc, const char* text) {
    auto& [cfg, diag, gr, rd, output] = rc;
    SymbolId s = newsym(diag, gr, text, rd.ident_kind, 0);
    note_place(gr.used_at, rd, s);
    note_place(gr.defined_at, rd, s);
    if (is_token(s)) {
        count_error(diag, "Symbol on left side of rule must be a variable; %s isn't",
                    symname(gr, s));
        s = 0;
    }
    if (gr.start_symbol == 0) gr.start_symbol = s;
    rd.current_lhs = -s;
}

// One rule from the alternative (or mid-rule part) just read; an action already copied for it
// carries its number, nrule, in its case label.
void finish_rule(ReadContext& rc, int32_t lhs) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (lhs == rd.current_lhs) {
        // %empty marks an alternative with nothing else on its right side.
        if (rd.empty_seen && rd.symbol_fill > 0)
            count_error(diag, "%%empty beside other symbols in a rule of %s", gr.vars[lhs].name);
        rd.empty_seen = false;
    }
    if (tracing(diag, 1, 1)) {
        std::printf("Rule(%s: ", gr.vars[lhs].name);
        for (int i = 0; i < rd.symbol_fill; i++) std::printf("%s ", symname(gr, rd.symbol_list[i]));
        std::printf("\n");
    }
    int lhs_type = gr.vars[lhs].type;
    if (gr.ntypes > 1 && !rd.action_seen && lhs_type != 0) {
        if (rd.symbol_fill == 0) {
            warn(diag, "Default action does not apply to null rules");
        } else {
            SymbolId s = rd.symbol_list[0];
            int t = is_token(s) ? gr.tokens[s].type : gr.vars[-s].type;
            if (t != lhs_type) warn(diag, "Default action causes type clash");
        }
    }
    gr.vars[lhs].rules_list = pushnode(gr, gr.vars[lhs].rules_list, gr.nrule);
    int number = gr.nrule;
    // newrule may grow rmap, so the new rule's entry is written once the rule exists.
    newrule(diag, gr, lhs, rd.symbol_list, rd.symbol_list + rd.symbol_fill, rd.rule_prec);
    gr.rmap[number] = rd.action_seen ? gr.rin++ : -1;
    gr.rules[number].line = rd.body_line;
    gr.rules[number].lookset_list = rd.pending_set;
    rd.pending_set = nullptr;
    rd.symbol_fill = 0;
    rd.action_seen = false;
    rd.rule_prec = 0;
    rd.untagged_result = false;
    if (tracing(diag, 1, 1)) std::printf("recognised rule %d\n", number);
}

// A rule without its final ';': vorg's interface warns, the compatible one takes it silently.
void missing_semicolon(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (!cfg.dialect.compatible) warn(diag, "Warning: missing ; at end of rule");
}

static bool same_list(const ListNode* a, const ListNode* b) {
    for (; a && b; a = a->next, b = b->next)
        if (a->value != b->value) return false;
    return !a && !b;
}

// A part followed by further parts becomes a placeholder variable "$n" with an empty rule of
// its own; identical bare lookahead sets share one placeholder.
SymbolId make_midrule(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (rd.pending_set && !rd.action_seen) {
        for (int i = 0; i < gr.nrule; i++) {
            const RuleRecord& r = gr.rules[i];
            if (r.lookset_list && gr.vars[r.lhs].name[0] == '$' && gr.rmap[i] < 0 &&
                same_list(r.lookset_list, rd.pending_set)) {
                freelist(gr, rd.pending_set);
                rd.pending_set = nullptr;
                return -r.lhs;
            }
        }
    }
    if (rd.untagged_result) type_error(diag, "Need a type for $$");
    char name[24];
    std::snprintf(name, sizeof name, "$%d", gr.nrule);
    SymbolId v = newsym(diag, gr, name, KIND_VARIABLE, 0);
    int fill = rd.symbol_fill;
    rd.symbol_fill = 0;
    finish_rule(rc, -v);
    rd.symbol_fill = fill;
    return v;
}

void set_rule_prec(ReadContext& rc, SymbolId s) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (!is_token(s)) {
        warn(diag, "%%prec needs a token; %s isn't", symname(gr, s));
        return;
    }
    rd.rule_prec = gr.tokens[s].prec;
}

void open_set(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    rd.pending_set = newnode(gr, 0);
}

void add_to_set(ReadContext& rc, SymbolId s) {
    auto& [cfg, diag, gr, rd, output] = rc;
    rd.pending_set->next = insertsorted(gr, rd.pending_set->next, s);
}

void close_set(ReadContext& rc, int sign) {
    auto& [cfg, diag, gr, rd, output] = rc;
    rd.pending_set->value = sign;
    ListNode* prev = rd.pending_set;
    for (ListNode* p = rd.pending_set->next; p;) {
        ListNode* next = p->next;
        if (!is_token(p->value)) {
            warn(diag, "\"%s\" is not a token", symname(gr, p->value));
            prev->next = next;
            p->next = nullptr;
            freelist(gr, p);
        } else {
            prev = p;
        }
        p = next;
    }
}

// The end of the rules: placeholder rules, releases, rule 0's start symbol, and the mapped
// indices: placeholders 0..2, then the rules with an action in the order of their actions,
// then the rules with a lookahead set, then all others in rule order.
void finish_grammar(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    for (int m = 0; m < 3; m++) {
        int number = gr.nrule;
        newrule(diag, gr, 0, nullptr, nullptr, 0);
        gr.rmap[number] = m;
    }
    name_tokens_by_alias(rc);
    xdelete(rd.symbol_list, rd.symbol_capacity);
    rd.symbol_list = nullptr;
    rd.symbol_fill = rd.symbol_capacity = 0;
    release_types(gr);
    release_literal_names(output);
    if (cfg.opt.language == LANG_PASCAL && cfg.files.headerfile && !gr.types_used)
        write_integer_type(cfg, gr);
    close_temp(cfg.files.actiontemp);
    rd.actiontext = nullptr;
    gr.rules[0].rhs[0] = gr.start_symbol;
    gr.tokenset_words = set_words(gr.ntoken);
    gr.varset_words = set_words(gr.nvar);
    gr.rmap[0] = -1;
    int j = gr.rin;
    for (int i = 0; i < gr.nrule; i++) {
        ListNode* list = gr.rules[i].lookset_list;
        if (!list) continue;
        if (gr.rmap[i] < 0) gr.rmap[i] = j++;
        uint16_t* set = set_new(gr.tokenset_words);
        for (ListNode* p = list->next; p; p = p->next) set_add(set, p->value);
        if (list->value < 0) set_complement(set, gr.tokenset_words);
        freelist(gr, list);
        gr.rules[i].lookset_list = nullptr;
        gr.rules[i].lookset = set;
    }
    for (int i = 0; i < gr.nrule; i++)
        if (gr.rmap[i] < 0) gr.rmap[i] = j++;
    if (j != gr.nrule) internal_error("accept: j = %d != nrule = %d\n", j, gr.nrule);
    gr.tokenset_words = set_words(gr.ntoken);
    gr.varset_words = set_words(gr.nvar);
}

} // namespace vorg
