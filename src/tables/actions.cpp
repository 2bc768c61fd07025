// Action selection: the action row of every state, conflict resolution and recording, the
// default action, the exception list and the simple states. Reads the compact states, their
// lookaheads and the rule store; writes the action lists (through outlist), default_action,
// state_class, exception_list, conflicts, reduced_rules and the conflict counters.
#include "automaton/automaton.h"
#include "driver/diagnostics.h"
#include "driver/settings.h"
#include "driver/stats.h"
#include "explain/explain.h"
#include "listing/listing.h"
#include "reader/grammar.h"
#include "tables/work.h"

#include <algorithm>
#include <cstdio>

namespace vorg {

ConflictRecord* conflicts;
int nconflicts;
static int conflict_capacity;
uint16_t* reduced_rules;

ActionCode* row;
int32_t* default_action;
int32_t* state_class;
vec<int32_t> exception_list;
int max_action_list;
int best_capacity;

ActionCode accept_code() {
    return 4 * (nrule - 3) + 1;
}
ActionCode error_code() {
    return 4 * (nrule - 2) + 1;
}
ActionCode lookahead_code() {
    return 4 * (nrule - 1) + 1;
}
ActionCode exception_marker() {
    return 4 * (nrule - 2) + 2;
}

static bool tracing(int hi) {
    return tracelevel >= 1 && tracelevel <= hi;
}

// The listing text of an action code, in one static buffer that the next call overwrites.
const char* action_name(ActionCode code) {
    static char buf[40];
    if (code == lookahead_code()) return "lookahead";
    if (code == error_code()) return "error";
    if (code == accept_code()) return "accept";
    if ((code & 3) == 0)
        std::snprintf(buf, sizeof buf, "shift %d", code >> 2);
    else
        std::snprintf(buf, sizeof buf, "reduce (%d)", code >> 2);
    return buf;
}

void push_exception(int32_t value) {
    if (exception_list.size() == exception_list.capacity())
        exception_list.reserve(exception_list.size() + 10);
    exception_list.push_back(value);
    exception_entries += 1;
}

// Enters one competing action, keeping the table ordered by state, then token; among equal
// cells a new record goes after the last one that is not a larger reduction. The lookahead
// pseudo-action itself is never recorded.
void note_conflict(int32_t state, int32_t token, ActionCode action) {
    if (action == lookahead_code()) return;
    if (!conflicts) {
        conflict_capacity = 40;
        conflicts = xnew<ConflictRecord>(conflict_capacity);
    } else if (nconflicts == conflict_capacity) {
        conflicts = xresize(conflicts, conflict_capacity, conflict_capacity + 10);
        conflict_capacity += 10;
    }
    int i = nconflicts;
    while (i > 0) {
        const ConflictRecord& p = conflicts[i - 1];
        bool larger =
            p.state > state || (p.state == state && p.token > token) ||
            (p.state == state && p.token == token && is_reduce(p.action) && p.action > action);
        if (!larger) break;
        conflicts[i] = p;
        i--;
    }
    conflicts[i] = ConflictRecord{state, token, action};
    nconflicts++;
}

void release_conflicts() {
    xdelete(conflicts, conflict_capacity);
    conflicts = nullptr;
    nconflicts = conflict_capacity = 0;
}

static bool in_lookset(int32_t rule, int32_t token) {
    return rules[rule].lookset && set_has(rules[rule].lookset, token);
}

// Resolves a reduction by rule on token against the non-zero code already in the cell:
// explicit lookahead sets first, then precedence and associativity, then the silent shift on
// error; whatever remains is a counted conflict, reported and recorded.
ActionCode choose_action(int32_t state, ActionCode existing, int32_t token, int32_t rule) {
    int32_t c = rule;
    if (is_reduce(existing)) {
        int32_t e = existing >> 2;
        bool es = rules[e].lookset != nullptr, cs = rules[c].lookset != nullptr;
        bool ein = in_lookset(e, token), cin = in_lookset(c, token);
        if (es != cs) {
            int32_t with = es ? e : c, without = es ? c : e;
            return 4 * (in_lookset(with, token) ? with : without) + 1;
        }
        if (es && cs && ein != cin) return 4 * (ein ? e : c) + 1;
        if (tracing(6)) std::printf("R/R conflict (%d,%d) on %s\n", e, c, tokens[token].name);
        if (listfile)
            std::fprintf(listfile, "  Reduce/reduce conflict (%d,%d) on %s\n", e, c,
                         tokens[token].name);
        rr_conflicts += 1;
        note_conflict(state, token, 4 * std::min(e, c) + 1);
        note_conflict(state, token, 4 * std::max(e, c) + 1);
        return lr2flag ? lookahead_code() : 4 * std::min(e, c) + 1;
    }
    int32_t p = existing >> 2;
    if (rules[c].lookset) return in_lookset(c, token) ? 4 * c + 1 : existing;
    int tp = tokens[token].prec, rp = rules[c].prec;
    if (tp != 0 && rp != 0) {
        if (tp > rp) return existing;
        if (rp > tp) return 4 * c + 1;
        switch (tokens[token].assoc) {
        case 1:
            return 4 * c + 1;
        case 3:
            return error_code();
        default:
            return existing;
        }
    }
    if (token == 1) return existing;
    if (tracing(6)) std::printf("S/R conflict (%d,%d) on %s\n", p, c, tokens[token].name);
    if (listfile)
        std::fprintf(listfile, "  Shift/reduce conflict (%d,%d) on %s\n", p, c, tokens[token].name);
    sr_conflicts += 1;
    note_conflict(state, token, existing);
    note_conflict(state, token, 4 * c + 1);
    return lr2flag ? lookahead_code() : existing;
}

// Picks the default of a row: in action mode (1) the reduction filling the most cells, more
// than three, preferring non-empty rules; in goto mode (0) the most frequent target, ties to
// the smallest state. Only the non-zero entries are sorted.
//
// A run of reductions by a rule with an empty right side (the pseudo-actions included) is
// chosen only when it is longer than the best run so far, like any other run, but it then
// leaves the score at its length minus five. A later run by a non-empty rule thus displaces it
// easily: reducing an empty rule by default in a state with shifts postpones the detection
// of an error (the parser reduces before it finds out that the token is wrong), so the empty
// rule is kept as default only where it clearly saves table space.
vec<int32_t> best_work;

int32_t best(const int32_t* values, int n, int mode) {
    vec<int32_t>& work = best_work;
    if (n > best_capacity) best_capacity = n + 10;
    work.clear();
    work.reserve(std::max(best_capacity, 100));
    for (int i = 0; i < n; i++)
        if (values[i] != 0) work.push_back(values[i]);
    std::sort(work.begin(), work.end());
    int32_t result;
    if (mode == 1) {
        result = error_code();
        long score = 3;
        for (size_t i = 0; i < work.size();) {
            size_t j = i;
            while (j < work.size() && work[j] == work[i]) j++;
            long m = static_cast<long>(j - i);
            int32_t v = work[i];
            if (is_reduce(v) && m > score) {
                result = v;
                score = rule_length[v >> 2] > 0 ? m : m - 5;
            }
            i = j;
        }
    } else {
        result = work.empty() ? 0 : work[0];
        long score = 0;
        for (size_t i = 0; i < work.size();) {
            size_t j = i;
            while (j < work.size() && work[j] == work[i]) j++;
            if (static_cast<long>(j - i) > score) {
                result = work[i];
                score = static_cast<long>(j - i);
            }
            i = j;
        }
    }
    if (tracing(2)) {
        std::printf("best(");
        for (int i = 0; i < n; i++)
            if (values[i] != 0) std::printf("%d ", values[i]);
        std::printf(") = %d\n", result);
    }
    return result;
}

// The lookahead set of a final item of the state, or null when none was computed.
static const uint16_t* lookahead_of(const StateRecord* st, int32_t item) {
    for (const LookaheadEntry* e = st->lookaheads; e; e = e->next)
        if (e->item == item) return e->set;
    return nullptr;
}

// Fills the row of state s with its accept entry, shifts and reductions; returns the last
// surviving reduction (0 when none) and whether all reductions were the same.
static ActionCode fill_row(int32_t s, bool& all_same) {
    const StateRecord* st = states[s];
    if (st->flags & STATE_ACCEPT) {
        row[0] = accept_code();
        if (tracing(6)) std::printf("\t$end\taccept\n");
    }
    if (st->flags & STATE_SHIFTS) {
        int count = st->gotos[0].symbol;
        for (int i = 1; i < count; i++) {
            const GotoEntry& g = st->gotos[i];
            if (g.symbol <= 0) continue;
            row[g.symbol] = 4 * g.target;
            if (tracing(6)) std::printf("\t%s\tshift %d\n", tokens[g.symbol].name, g.target);
        }
    }
    ActionCode last = 0;
    all_same = true;
    if (!(st->flags & STATE_REDUCES)) return last;
    for (const int32_t* ip = st->items; *ip >= 0; ip++) {
        int32_t item = *ip;
        if (!(item_flags[item] & ITEM_FINAL)) continue;
        int32_t r = item_rule[item];
        const uint16_t* la = lookahead_of(st, item);
        for (int t = 0; t < ntoken; t++) {
            if (la && !set_has(la, t)) continue;
            ActionCode a = row[t] == 0 ? 4 * r + 1 : choose_action(s, row[t], t, r);
            if (xflag && row[t] != 0) note_choice(s, t, row[t], r, a);
            if (is_reduce(a)) {
                set_add(reduced_rules, a >> 2);
                if (last != 0 && last != a) all_same = false;
                last = a;
            }
            row[t] = a;
            if (tracing(6)) std::printf("\t%s\t%s\n", tokens[t].name, action_name(a));
        }
    }
    return last;
}

// The action rows of all states in state order: each state's default, its exception run,
// its action list in the temp file and its class; then the conflict report, the renumbering
// and the tables def, ex and lr2.
void outact() {
    if (tracing(6)) std::printf("outact\n");
    exception_list.clear();
    exception_list.reserve(100);
    for (int32_t s = 0; s < nstate; s++) {
        const StateRecord* st = states[s];
        if (tracing(6)) std::printf("\nstate %d\n", s);
        if (listfile) list_state_head(s);
        bool all_same;
        ActionCode last = fill_row(s, all_same);

        ActionCode d;
        if (is_shift(row[1]) || last == 0)
            d = error_code();
        else if (all_same && (!(st->flags & STATE_SHIFTS) || rule_length[last >> 2] > 0))
            d = last;
        else
            d = best(row, ntoken, 1);
        if (listfile) list_state_actions(s, row, d);

        long e = -1;
        for (int t = 0; t < ntoken; t++) {
            ActionCode v = row[t];
            if (v == 0) continue;
            if (v == d) {
                row[t] = 0;
            } else if (is_shift(v)) {
                row[t] = v >> 2;
            } else {
                row[t] = 0;
                if (e < 0) {
                    e = static_cast<long>(exception_list.size());
                    exception_states += 1;
                }
                push_exception(tokens[t].value);
                push_exception(v);
            }
        }
        int size = outlist(row, ntoken, d, 1);
        max_action_list = std::max(max_action_list, size);

        int32_t cls;
        if (e >= 0) {
            default_action[s] = ~checked32(e, "exception list entries");
            push_exception(-1);
            push_exception(d);
            cls = exception_marker();
        } else {
            default_action[s] = d;
            cls = d;
        }
        int32_t k = d >> 2;
        if (e < 0 && size == 2 && rinverse[rmap[k]] >= 0) {
            state_class[s] = ~k;
            rinverse[rmap[k]] = ~k;
        } else {
            state_class[s] = cls;
        }
    }
    report_conflicts();
    renumber();
    build_def_ex_lr2();
}

} // namespace vorg
