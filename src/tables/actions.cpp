// SPDX-License-Identifier: MIT
// Action selection: the action row of every state, conflict resolution and recording, the
// default action, the exception list and the simple states. Reads the compact states, their
// lookaheads and the rule store; writes the action lists (through outlist), default_action,
// state_class, exception_list, conflicts, reduced_rules and the conflict counters.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/grammar.h"
#include "tables/work.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace vorg {

ActionCode accept_code(Grammar& gr) {
    return reduce_code(gr.nrule - 3);
}
ActionCode error_code(Grammar& gr) {
    return reduce_code(gr.nrule - 2);
}
ActionCode lookahead_code(Grammar& gr) {
    return reduce_code(gr.nrule - 1);
}
ActionCode exception_marker(Grammar& gr) {
    return exception_code(gr.nrule - 2);
}

// The listing text of an action code.
ActionName action_name(Grammar& gr, ActionCode code) {
    if (code == lookahead_code(gr)) return {"lookahead"};
    if (code == error_code(gr)) return {"error"};
    if (code == accept_code(gr)) return {"accept"};
    ActionName name;
    if (action_kind(code) == ACTION_SHIFT)
        std::snprintf(name.text, sizeof name.text, "shift %d", action_target(code));
    else
        std::snprintf(name.text, sizeof name.text, "reduce (%d)", action_target(code));
    return name;
}

void push_exception(Stats& stats, Tables& tb, int32_t value) {
    if (tb.exception_list.size() == tb.exception_list.capacity())
        tb.exception_list.reserve(tb.exception_list.size() + GROWTH_STEP);
    tb.exception_list.push_back(value);
    stats.exception_entries += 1;
}

// Enters one competing action at the end of the table; order_conflicts puts it in its place.
// The lookahead pseudo-action itself is never recorded.
void note_conflict(Grammar& gr, Tables& tb, int32_t state, int32_t token, ActionCode action) {
    if (action == lookahead_code(gr)) return;
    if (!tb.conflicts) {
        tb.conflict_capacity = 40;
        tb.conflicts = xnew<ConflictRecord>(tb.conflict_capacity);
    } else if (tb.nconflicts == tb.conflict_capacity) {
        grow_step(tb.conflicts, tb.conflict_capacity);
    }
    tb.conflicts[tb.nconflicts++] = ConflictRecord{state, token, action};
}

// Orders the table by state, then token, and among the records of one cell puts each after the
// last earlier one that is not a larger reduction: the order that inserting each record from
// the end on its arrival gives, without moving the records of the other cells every time (on
// a state with many conflicts that was quadratic). The states are visited in order, so each
// state's records stand together in their order of arrival; while a state's run is sorted by
// token, its state field holds the arrival number.
void order_conflicts(Tables& tb) {
    for (int first = 0, end; first < tb.nconflicts; first = end) {
        int32_t state = tb.conflicts[first].state;
        for (end = first; end < tb.nconflicts && tb.conflicts[end].state == state; end++)
            tb.conflicts[end].state = end;
        std::sort(tb.conflicts + first, tb.conflicts + end,
                  [](const ConflictRecord& a, const ConflictRecord& b) {
                      return a.token != b.token ? a.token < b.token : a.state < b.state;
                  });
        for (int j = first; j < end; j++) {
            ConflictRecord x = tb.conflicts[j];
            x.state = state;
            int i = j;
            for (; i > first; i--) {
                const ConflictRecord& p = tb.conflicts[i - 1];
                if (p.token != x.token || !is_reduce(p.action) || p.action <= x.action) break;
                tb.conflicts[i] = p;
            }
            tb.conflicts[i] = x;
        }
    }
}

void release_conflicts(Tables& tb) {
    xdelete(tb.conflicts, tb.conflict_capacity);
    tb.conflicts = nullptr;
    tb.nconflicts = tb.conflict_capacity = 0;
}

static bool in_lookset(Grammar& gr, int32_t rule, int32_t token) {
    return gr.rules[rule].lookset && set_has(gr.rules[rule].lookset, token);
}

// Resolves a reduction by rule on token against the non-zero code already in the cell:
// explicit lookahead sets first, then precedence and associativity, then the silent shift on
// error; whatever remains is a counted conflict, reported and recorded. The step that decides
// is noted in why, which the conflict examples (-x) explain.
ActionCode choose_action(const TableRecords& records, int32_t state, ActionCode existing,
                         int32_t token, int32_t rule, ChoiceReason& why) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    int32_t c = rule;
    if (is_reduce(existing)) {
        int32_t e = action_target(existing);
        bool es = gr.rules[e].lookset != nullptr, cs = gr.rules[c].lookset != nullptr;
        bool ein = in_lookset(gr, e, token), cin = in_lookset(gr, c, token);
        if (es != cs) {
            int32_t with = es ? e : c, without = es ? c : e;
            bool holds = in_lookset(gr, with, token);
            why = holds ? CHOSEN_LOOKSET_HOLDS : CHOSEN_LOOKSET_LACKS;
            return reduce_code(holds ? with : without);
        }
        if (es && cs && ein != cin) {
            why = CHOSEN_LOOKSET_HOLDS;
            return reduce_code(ein ? e : c);
        }
        if (tracing(diag, 1, 6))
            std::printf("R/R conflict (%d,%d) on %s\n", e, c, gr.tokens[token].name);
        if (cfg.files.listfile)
            std::fprintf(cfg.files.listfile, "  Reduce/reduce conflict (%d,%d) on %s\n", e, c,
                         gr.tokens[token].name);
        stats.rr_conflicts += 1;
        note_conflict(gr, tb, state, token, reduce_code(std::min(e, c)));
        note_conflict(gr, tb, state, token, reduce_code(std::max(e, c)));
        why = cfg.opt.lr2flag ? CHOSEN_AT_RUN_TIME : CHOSEN_EARLIER_RULE;
        return cfg.opt.lr2flag ? lookahead_code(gr) : reduce_code(std::min(e, c));
    }
    int32_t p = action_target(existing);
    if (gr.rules[c].lookset) {
        bool holds = in_lookset(gr, c, token);
        why = holds ? CHOSEN_LOOKSET_HOLDS : CHOSEN_LOOKSET_LACKS;
        return holds ? reduce_code(c) : existing;
    }
    int tp = gr.tokens[token].prec, rp = gr.rules[c].prec;
    // A level of %precedence has no associativity: where its token meets a rule of the same
    // level, the conflict stays.
    if (tp != 0 && rp != 0 && !(tp == rp && gr.tokens[token].assoc == ASSOC_PRECEDENCE)) {
        why = tp > rp ? CHOSEN_TOKEN_TIGHTER : rp > tp ? CHOSEN_RULE_TIGHTER : CHOSEN_ASSOCIATIVITY;
        if (tp > rp) return existing;
        if (rp > tp) return reduce_code(c);
        switch (gr.tokens[token].assoc) {
        case ASSOC_LEFT:
            return reduce_code(c);
        case ASSOC_NONASSOC:
            return error_code(gr);
        default:
            return existing;
        }
    }
    // On error the shift wins. vorg's own interface does not count that as a conflict; the
    // compatible one counts and reports it, as the widely used generators do (so that their
    // %expect holds), and still shifts.
    if (token == 1 && !cfg.dialect.compatible) {
        why = CHOSEN_ERROR_TOKEN;
        return existing;
    }
    if (tracing(diag, 1, 6))
        std::printf("S/R conflict (%d,%d) on %s\n", p, c, gr.tokens[token].name);
    if (cfg.files.listfile)
        std::fprintf(cfg.files.listfile, "  Shift/reduce conflict (%d,%d) on %s\n", p, c,
                     gr.tokens[token].name);
    stats.sr_conflicts += 1;
    note_conflict(gr, tb, state, token, existing);
    note_conflict(gr, tb, state, token, reduce_code(c));
    bool at_run_time = cfg.opt.lr2flag && token != 1;
    why = at_run_time ? CHOSEN_AT_RUN_TIME : CHOSEN_SHIFT;
    return at_run_time ? lookahead_code(gr) : existing;
}

// Picks the default of a row: in action mode the reduction filling the most cells, more
// than three, preferring non-empty rules; in goto mode the most frequent target, ties to
// the smallest state. Only the non-zero entries are sorted.
//
// A run of reductions by a rule with an empty right side (the pseudo-actions included) is
// chosen only when it is longer than the best run so far, like any other run, but it then
// leaves the score at its length minus five. A later run by a non-empty rule thus displaces it
// easily: reducing an empty rule by default in a state with shifts postpones the detection
// of an error (the parser reduces before it finds out that the token is wrong), so the empty
// rule is kept as default only where it clearly saves table space.

// The choice of best over the sorted non-zero values of a row.
static int32_t best_sorted(Grammar& gr, Automaton& au, const vec<int32_t>& work, RowMode mode) {
    int32_t result;
    if (mode == ACTION_ROW) {
        result = error_code(gr);
        long score = 3;
        for (size_t i = 0; i < work.size();) {
            size_t j = i;
            while (j < work.size() && work[j] == work[i]) j++;
            long m = static_cast<long>(j - i);
            int32_t v = work[i];
            if (is_reduce(v) && m > score) {
                result = v;
                score = au.rule_length[action_target(v)] > 0 ? m : m - 5;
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
    return result;
}

int32_t best_at(const TableRecords& records, const int32_t* values, const int32_t* keys, int nkeys,
                RowMode mode) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    vec<int32_t>& work = tb.best_work;
    if (nkeys > tb.best_capacity) tb.best_capacity = nkeys + GROWTH_STEP;
    work.clear();
    work.reserve(std::max(tb.best_capacity, 100));
    for (int i = 0; i < nkeys; i++)
        if (values[keys[i]] != 0) work.push_back(values[keys[i]]);
    if (tracing(diag, 1, 2)) {
        std::printf("best(");
        for (int32_t v : work) std::printf("%d ", v);
    }
    std::sort(work.begin(), work.end());
    int32_t result = best_sorted(gr, au, work, mode);
    if (tracing(diag, 1, 2)) std::printf(") = %d\n", result);
    return result;
}

int32_t best(const TableRecords& records, const int32_t* values, int n, RowMode mode) {
    vec<int32_t> keys(n);
    for (int i = 0; i < n; i++) keys[i] = i;
    return best_at(records, values, keys.data(), n, mode);
}

// The row is kept sparse (a SparseRow that outact owns): `touched` holds the tokens whose entry in
// `row` is set, and `fill` is the action of every other token (0 when there is none). A consistent
// state that reduces on every token thus costs one assignment instead of one per token. Whenever an
// operation needs each token's own entry (a second reduction on every token, a default other than
// the fill, a trace of every cell), the fill is written out into the row first.
struct SparseRow {
    vec<int32_t> touched;
    bool touched_ascending = true; // touched was appended in ascending order
    ActionCode fill = 0;
    // What the state's reductions leave for its default: the last surviving reduction (0 when
    // none) and whether all of them were the same.
    ActionCode last = 0;
    bool all_same = true;
    ItemLookaheads lookaheads; // the state's lookahead sets by item
};

static ActionCode cell(Tables& tb, const SparseRow& rw, int32_t t) {
    return tb.row[t] != 0 ? tb.row[t] : rw.fill;
}
static void set_cell(Tables& tb, SparseRow& rw, int32_t t, ActionCode a) {
    if (tb.row[t] == 0) {
        if (!rw.touched.empty() && rw.touched.back() > t) rw.touched_ascending = false;
        rw.touched.push_back(t);
    }
    tb.row[t] = a;
}
static void write_out_fill(Grammar& gr, Tables& tb, SparseRow& rw) {
    if (rw.fill == 0) return;
    for (int32_t t = 0; t < gr.ntoken; t++)
        if (tb.row[t] == 0) set_cell(tb, rw, t, rw.fill);
    rw.fill = 0;
}

// Puts the touched tokens in ascending order: by sorting when they are few, by one pass over
// the row when sorting them would cost more.
static void order_touched(Grammar& gr, Tables& tb, SparseRow& rw) {
    size_t k = rw.touched.size();
    if (rw.touched_ascending || k < 2) return;
    rw.touched_ascending = true;
    if (k * static_cast<size_t>(std::bit_width(k)) < static_cast<size_t>(gr.ntoken)) {
        std::sort(rw.touched.begin(), rw.touched.end());
        return;
    }
    rw.touched.clear();
    for (int32_t t = 0; t < gr.ntoken; t++)
        if (tb.row[t] != 0) rw.touched.push_back(t);
}

// The default action as the widely used generators choose it (the compatible interface, after
// %define lr.default-reduction), for a state that does not shift error and where some
// reduction survived (the others default to error in both). "most" takes the reduction that fills
// the most cells of the row (ties to the rule written first), an empty rule's too, whatever
// the state shifts: where vorg's own choice reports an error at once, the parser reduces
// first and reports it in the state the reductions lead to, with what that state expects.
// "consistent" takes the reduction of a state that does nothing else, "accepting" none.
static ActionCode compatible_default(const TableRecords& records, SparseRow& rw,
                                     const StateRecord* st) {
    Settings& cfg = records.cfg;
    Grammar& gr = records.gr;
    Automaton& au = records.au;
    Tables& tb = records.tb;
    ActionCode none = error_code(gr), last = rw.last;
    auto real = [&](ActionCode a) { return is_reduce(a) && action_target(a) < gr.nrule - 3; };
    switch (cfg.dialect.default_reduction) {
    case DEFAULT_ACCEPTING:
        return none;
    case DEFAULT_CONSISTENT:
        return (st->flags & (STATE_SHIFTS | STATE_RR)) || !real(last) ? none : last;
    default:
        break;
    }
    if (rw.all_same) return real(last) ? last : none;
    write_out_fill(gr, tb, rw);
    order_touched(gr, tb, rw);
    vec<int32_t>& work = tb.best_work;
    work.clear();
    for (int32_t t : rw.touched)
        if (real(tb.row[t])) work.push_back(tb.row[t]);
    if (work.empty()) return none;
    std::sort(work.begin(), work.end());
    // The most frequent value, ties to the smallest: the goto rows' choice.
    return best_sorted(gr, au, work, GOTO_ROW);
}

// Notes the result of one cell for the default.
static void note_result(Tables& tb, SparseRow& rw, ActionCode a) {
    if (!is_reduce(a)) return;
    set_add(tb.reduced_rules, action_target(a));
    if (rw.last != 0 && rw.last != a) rw.all_same = false;
    rw.last = a;
}

// The reduction by rule r on token t in state s.
static void reduce_on(const TableRecords& records, SparseRow& rw, int32_t s, int32_t t, int32_t r) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    ActionCode e = cell(tb, rw, t);
    ChoiceReason why = CHOSEN_SHIFT;
    ActionCode a = e == 0 ? reduce_code(r) : choose_action(records, s, e, t, r, why);
    if (cfg.opt.xflag && e != 0) tb.choices.push_back(ChoiceRecord{s, t, e, r, a, why});
    note_result(tb, rw, a);
    set_cell(tb, rw, t, a);
    if (tracing(diag, 1, 6)) std::printf("\t%s\t%s\n", gr.tokens[t].name, action_name(gr, a).text);
}

// Fills the row of state s with its accept entry, shifts and reductions, and notes in rw
// what the reductions leave for the default.
static void fill_row(const TableRecords& records, SparseRow& rw, int32_t s) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    const StateRecord* st = au.states[s];
    if (st->flags & STATE_ACCEPT) {
        set_cell(tb, rw, 0, accept_code(gr));
        if (tracing(diag, 1, 6)) std::printf("\t$end\taccept\n");
    }
    if (st->flags & STATE_SHIFTS) {
        int count = st->gotos[0].symbol;
        for (int i = 1; i < count; i++) {
            const GotoEntry& g = st->gotos[i];
            if (g.symbol < 0) continue; // a goto; $end is shifted where a rule names it (YYEOF)
            set_cell(tb, rw, g.symbol, shift_code(g.target));
            if (tracing(diag, 1, 6))
                std::printf("\t%s\tshift %d\n", gr.tokens[g.symbol].name, g.target);
        }
    }
    rw.last = 0;
    rw.all_same = true;
    if (!(st->flags & STATE_REDUCES)) return;
    gather_lookaheads(au, s, rw.lookaheads);
    for (const int32_t* ip = st->items; *ip >= 0; ip++) {
        int32_t item = *ip;
        if (!(au.item_flags[item] & ITEM_FINAL)) continue;
        int32_t r = au.item_rule[item];
        const uint16_t* la = lookahead_of(rw.lookaheads, item);
        if (la) {
            // The tokens of the set, skipping its zero words.
            for (int32_t w = 0; w < gr.tokenset_words; w++) {
                for (uint32_t bits = la[w]; bits != 0; bits &= bits - 1) {
                    int32_t t = 16 * w + std::countr_zero(bits);
                    if (t < gr.ntoken) reduce_on(records, rw, s, t, r);
                }
            }
        } else if (rw.fill == 0 && rw.touched.empty() && !tracing(diag, 1, 6)) {
            // Every token reduces, and no cell holds anything yet.
            rw.fill = reduce_code(r);
            if (gr.ntoken > 0) note_result(tb, rw, rw.fill);
        } else {
            for (int32_t t = 0; t < gr.ntoken; t++) reduce_on(records, rw, s, t, r);
            rw.fill = 0;
        }
    }
}

// The action rows of all states in state order: each state's default, its exception run,
// its action list in the temp file and its class; then the conflict report, the renumbering
// and the tables def, ex and lr2.
void outact(const TableRecords& records, const TableReports& reports) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    SparseRow rw;
    if (tracing(diag, 1, 6)) std::printf("outact\n");
    tb.exception_list.clear();
    tb.exception_list.reserve(100);
    rw.touched.reserve(100);
    for (int32_t s = 0; s < au.nstate; s++) {
        const StateRecord* st = au.states[s];
        if (tracing(diag, 1, 6)) std::printf("\nstate %d\n", s);
        if (cfg.files.listfile) reports.state_head(records, s);
        fill_row(records, rw, s);
        ActionCode last = rw.last;

        ActionCode d;
        if (is_shift(cell(tb, rw, 1)) || last == 0) {
            d = error_code(gr);
        } else if (cfg.dialect.compatible) {
            d = compatible_default(records, rw, st);
        } else if (rw.all_same &&
                   (!(st->flags & STATE_SHIFTS) || au.rule_length[action_target(last)] > 0)) {
            d = last;
        } else {
            write_out_fill(gr, tb, rw);
            order_touched(gr, tb, rw);
            d = best_at(records, tb.row, rw.touched.data(), static_cast<int>(rw.touched.size()),
                        ACTION_ROW);
        }
        // Cells that hold the fill equal the default from here on, or are written out.
        if (rw.fill != d) write_out_fill(gr, tb, rw);
        rw.fill = 0;
        order_touched(gr, tb, rw);
        if (cfg.files.listfile)
            reports.state_actions(records, s, tb.row, rw.touched.data(),
                                  static_cast<int>(rw.touched.size()), d);

        long e = -1;
        for (int32_t t : rw.touched) {
            ActionCode v = tb.row[t];
            if (v == d) {
                tb.row[t] = 0;
            } else if (is_shift(v)) {
                tb.row[t] = action_target(v);
            } else {
                tb.row[t] = 0;
                if (e < 0) {
                    e = static_cast<long>(tb.exception_list.size());
                    stats.exception_states += 1;
                }
                push_exception(stats, tb, gr.tokens[t].value);
                push_exception(stats, tb, v);
            }
        }
        int size = outlist_at(records, tb.row, gr.ntoken, d, ACTION_ROW, rw.touched.data(),
                              static_cast<int>(rw.touched.size()));
        rw.touched.clear();
        rw.touched_ascending = true;
        tb.max_action_list = std::max(tb.max_action_list, size);

        int32_t cls;
        if (e >= 0) {
            tb.default_action[s] = ~checked32(e, "exception list entries");
            push_exception(stats, tb, -1);
            push_exception(stats, tb, d);
            cls = exception_marker(gr);
        } else {
            tb.default_action[s] = d;
            cls = d;
        }
        int32_t k = action_target(d);
        if (e < 0 && size == 2 && tb.rinverse[gr.rmap[k]] >= 0) {
            tb.state_class[s] = ~k;
            tb.rinverse[gr.rmap[k]] = ~k;
        } else {
            tb.state_class[s] = cls;
        }
    }
    rw.touched = vec<int32_t>();
    order_conflicts(tb);
    reports.conflicts(records, *reports.explain);
    renumber(records);
    build_def_ex_lr2(cfg, gr, au, tb);
}

} // namespace vorg
