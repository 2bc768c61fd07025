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

int32_t current_lhs;
int rule_prec;
bool action_seen;
ListNode* pending_set;
int rin;
int body_line;

void begin_rule(const char* text) {
    SymbolId s = newsym(text, ident_kind, 0);
    if (is_token(s)) {
        count_error("Symbol on left side of rule must be a variable; %s isn't", symname(s));
        s = 0;
    }
    if (start_symbol == 0) start_symbol = s;
    current_lhs = -s;
}

// One rule from the alternative (or mid-rule part) just read; an action already copied for it
// carries its number, nrule, in its case label.
void finish_rule(int32_t lhs) {
    if (tracelevel == 1) {
        std::printf("Rule(%s: ", vars[lhs].name);
        for (int i = 0; i < symbol_fill; i++) std::printf("%s ", symname(symbol_list[i]));
        std::printf("\n");
    }
    int lhs_type = vars[lhs].type;
    if (ntypes > 1 && !action_seen && lhs_type != 0) {
        if (symbol_fill == 0) {
            warn("Default action does not apply to null rules");
        } else {
            SymbolId s = symbol_list[0];
            int t = is_token(s) ? tokens[s].type : vars[-s].type;
            if (t != lhs_type) warn("Default action causes type clash");
        }
    }
    vars[lhs].rules_list = pushnode(vars[lhs].rules_list, nrule);
    int number = nrule;
    // newrule may grow rmap, so the new rule's entry is written once the rule exists.
    newrule(lhs, symbol_list, symbol_list + symbol_fill, rule_prec);
    rmap[number] = action_seen ? rin++ : -1;
    rules[number].line = body_line;
    rules[number].lookset_list = pending_set;
    pending_set = nullptr;
    symbol_fill = 0;
    action_seen = false;
    rule_prec = 0;
    untagged_result = false;
    if (tracelevel == 1) std::printf("recognised rule %d\n", number);
}

static bool same_list(const ListNode* a, const ListNode* b) {
    for (; a && b; a = a->next, b = b->next)
        if (a->value != b->value) return false;
    return !a && !b;
}

// A part followed by further parts becomes a placeholder variable "$n" with an empty rule of
// its own; identical bare lookahead sets share one placeholder.
SymbolId make_midrule() {
    if (pending_set && !action_seen) {
        for (int i = 0; i < nrule; i++) {
            const RuleRecord& r = rules[i];
            if (r.lookset_list && vars[r.lhs].name[0] == '$' && rmap[i] < 0 &&
                same_list(r.lookset_list, pending_set)) {
                freelist(pending_set);
                pending_set = nullptr;
                return -r.lhs;
            }
        }
    }
    if (untagged_result) warn("Need a type for $$");
    char name[24];
    std::snprintf(name, sizeof name, "$%d", nrule);
    SymbolId v = newsym(name, KIND_VARIABLE, 0);
    int fill = symbol_fill;
    symbol_fill = 0;
    finish_rule(-v);
    symbol_fill = fill;
    return v;
}

void set_rule_prec(SymbolId s) {
    if (!is_token(s)) {
        warn("%%prec needs a token; %s isn't", symname(s));
        return;
    }
    rule_prec = tokens[s].prec;
}

void open_set() {
    pending_set = newnode(0);
}

void add_to_set(SymbolId s) {
    pending_set->next = insertsorted(pending_set->next, s);
}

void close_set(int sign) {
    pending_set->value = sign;
    ListNode* prev = pending_set;
    for (ListNode* p = pending_set->next; p;) {
        ListNode* next = p->next;
        if (!is_token(p->value)) {
            warn("\"%s\" is not a token", symname(p->value));
            prev->next = next;
            p->next = nullptr;
            freelist(p);
        } else {
            prev = p;
        }
        p = next;
    }
}

// The end of the rules: placeholder rules, releases, rule 0's start symbol, and the mapped
// indices: placeholders 0..2, then the rules with an action in the order of their actions,
// then the rules with a lookahead set, then all others in rule order.
void finish_grammar() {
    for (int m = 0; m < 3; m++) {
        int number = nrule;
        newrule(0, nullptr, nullptr, 0);
        rmap[number] = m;
    }
    xdelete(symbol_list, symbol_capacity);
    symbol_list = nullptr;
    symbol_fill = symbol_capacity = 0;
    release_types();
    release_literal_names();
    if (language == LANG_PASCAL && headerfile && !types_used) write_integer_type();
    close_temp(actiontemp);
    actiontext = nullptr;
    rules[0].rhs[0] = start_symbol;
    tokenset_words = set_words(ntoken);
    varset_words = set_words(nvar);
    rmap[0] = -1;
    int j = rin;
    for (int i = 0; i < nrule; i++) {
        ListNode* list = rules[i].lookset_list;
        if (!list) continue;
        if (rmap[i] < 0) rmap[i] = j++;
        uint16_t* set = set_new(tokenset_words);
        for (ListNode* p = list->next; p; p = p->next) set_add(set, p->value);
        if (list->value < 0) set_complement(set, tokenset_words);
        freelist(list);
        rules[i].lookset_list = nullptr;
        rules[i].lookset = set;
    }
    for (int i = 0; i < nrule; i++)
        if (rmap[i] < 0) rmap[i] = j++;
    if (j != nrule) internal_error("accept: j = %d != nrule = %d\n", j, nrule);
    tokenset_words = set_words(ntoken);
    varset_words = set_words(nvar);
}

} // namespace vorg
