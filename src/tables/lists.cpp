// SPDX-License-Identifier: MIT
// The "Writing Tables" phase driver and the table temp file ("vort"): the action and goto
// lists written as text lines of pairs and read back by the packer, the renumbering of rules
// and states (rinverse, rmap, Lo, Hi, smap, NDEF) and the mapping of action codes to table values.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/grammar.h"
#include "tables/work.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

namespace vorg {

// Writes one list line: the pairs (key, value) of the non-zero entries at the given keys
// (ascending; every other entry is zero), in goto mode only those differing from the
// default, then the closing pair (default, -1). Keys are token values in action mode, state
// numbers in goto mode. Consumed entries are cleared.
int outlist_at(const TableRecords& records, int32_t* values, int n, int32_t dflt, RowMode mode,
               const int32_t* keys, int nkeys) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    if (tracing(diag, 1, 2)) {
        std::printf(" outlist: ");
        for (int i = 0; i < n; i++) std::printf(" %d", values[i]);
        std::printf("\n");
    }
    long count = 0;
    for (int k = 0; k < nkeys; k++) {
        int i = keys[k];
        int32_t v = values[i];
        if (v == 0) continue;
        values[i] = 0;
        if (mode == ACTION_ROW || v != dflt) {
            std::fprintf(tb.list_stream, "%d,%d%c", mode == ACTION_ROW ? gr.tokens[i].value : i, v,
                         ' ');
            count++;
        }
    }
    std::fprintf(tb.list_stream, "%d,%d%c", dflt, -1, '\n');
    long size = 2 * (count + 1);
    tb.list_total += size;
    return checked32(size, "list values");
}

int outlist(const TableRecords& records, int32_t* values, int n, int32_t dflt, RowMode mode) {
    vec<int32_t> keys(n);
    for (int i = 0; i < n; i++) keys[i] = i;
    return outlist_at(records, values, n, dflt, mode, keys.data(), n);
}

// The goto part of the temp file: the mark, then one list per variable other than $accept,
// its default being the most frequent target.
void write_goto_lists(const TableRecords& records) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    std::fprintf(tb.list_stream, "\nGoto Table:\n");
    // Bucket the transitions on variables by variable, in state order, in one pass.
    vec<int32_t> first(gr.nvar + 1, 0);
    for (int32_t j = 0; j < au.nstate; j++) {
        int count = au.states[j]->gotos[0].symbol;
        for (int i = 1; i < count; i++)
            if (au.states[j]->gotos[i].symbol < 0) first[-au.states[j]->gotos[i].symbol + 1]++;
    }
    for (int v = 1; v <= gr.nvar; v++) first[v] += first[v - 1];
    vec<int32_t> fill(first.begin(), first.end());
    vec<int32_t> src(first[gr.nvar]), dst(first[gr.nvar]);
    for (int32_t j = 0; j < au.nstate; j++) {
        int count = au.states[j]->gotos[0].symbol;
        for (int i = 1; i < count; i++) {
            const GotoEntry& g = au.states[j]->gotos[i];
            if (g.symbol >= 0) continue;
            int32_t at = fill[-g.symbol]++;
            src[at] = j;
            dst[at] = g.target;
        }
    }
    // The sources of each variable are in ascending state order: they are the keys of its row.
    for (int v = 1; v < gr.nvar; v++) {
        for (int32_t at = first[v]; at < first[v + 1]; at++) tb.row[src[at]] = dst[at];
        const int32_t* keys = src.data() + first[v];
        int nkeys = first[v + 1] - first[v];
        int32_t d = best_at(records, tb.row, keys, nkeys, GOTO_ROW);
        int size = outlist_at(records, tb.row, au.nstate, d, GOTO_ROW, keys, nkeys);
        tb.max_goto_list = std::max(tb.max_goto_list, size);
    }
}

// Reads "a,b" after optional white space, either number with an optional minus sign; the
// character that ends the second number is pushed back. Anything else is a broken temp file.
void read_pair(Tables& tb, int32_t& first, int32_t& second) {
    FILE* f = tb.list_stream;
    int c;
    do c = std::getc(f);
    while (c != EOF && std::isspace(c));
    long long v[2];
    for (int k = 0; k < 2; k++) {
        bool neg = false;
        if (c == '-') {
            neg = true;
            c = std::getc(f);
        }
        if (c == EOF || !std::isdigit(c)) internal_error("Bad temp file (read)");
        long long n = 0;
        while (c != EOF && std::isdigit(c)) {
            n = n * 10 + (c - '0');
            if (n > INT32_MAX + 1LL) internal_error("Bad temp file (read)");
            c = std::getc(f);
        }
        v[k] = neg ? -n : n;
        if (v[k] > INT32_MAX) internal_error("Bad temp file (read)");
        if (k == 0) {
            if (c != ',') internal_error("Bad temp file (read)");
            c = std::getc(f);
        }
    }
    if (c != EOF) std::ungetc(c, f);
    first = static_cast<int32_t>(v[0]);
    second = static_cast<int32_t>(v[1]);
}

// Reads pairs into buf from slot 1 on until a second number is -1; slot 0 gets the number of
// values stored after it.
int32_t* readlist(const TableRecords& records, int32_t* buf, int cap) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    int n = 1;
    for (;;) {
        if (n + 2 > cap) internal_error("Bad temp file (read)");
        read_pair(tb, buf[n], buf[n + 1]);
        n += 2;
        if (buf[n - 1] == -1) break;
    }
    buf[0] = n - 1;
    stats.optimizer_in += n - 2;
    if (tracing(diag, 1, 7)) {
        std::printf(" readlist: ");
        for (int i = 0; i < buf[0]; i++) std::printf("%d ", buf[i]);
        std::printf("\n");
    }
    return buf;
}

static void trace_rules(Grammar& gr, int32_t* map, int32_t* inverse) {
    for (int i = 0; i < gr.nrule; i++) std::printf("%d\t%d\t%d\n", i, map[i], inverse[i]);
}

// Renumbers rules so that those reduced by eliminated simple states occupy Lo .. Hi-1, and
// states so that the ordinary states come first, the error-default states next and the simple
// states last, ordered by the mapped rule they reduce by. state_class becomes smap.
void renumber(const TableRecords& records) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    bool trace = tracing(diag, 1, 7);
    if (trace) {
        std::printf("rmap ri (rin %d):\n", gr.rin);
        trace_rules(gr, gr.rmap, tb.rinverse);
    }
    int tsize = std::max(au.nstate, gr.nrule);
    int32_t* T = xnewz<int32_t>(tsize);
    int32_t lo = gr.rin, k = 0;
    for (int32_t j = 0; j < gr.rin; j++) {
        if (tb.rinverse[j] < 0)
            T[--lo] = ~tb.rinverse[j];
        else
            T[k++] = tb.rinverse[j];
    }
    tb.Lo = lo;
    k = gr.rin;
    int32_t top = gr.nrule;
    for (int32_t j = gr.rin; j < gr.nrule; j++) {
        if (tb.rinverse[j] < 0)
            T[k++] = ~tb.rinverse[j];
        else
            T[--top] = tb.rinverse[j];
    }
    tb.Hi = k;
    for (int i = 0; i < gr.nrule; i++) tb.rinverse[i] = T[i];
    for (int i = 0; i < gr.nrule; i++) gr.rmap[tb.rinverse[i]] = i;
    if (trace) {
        std::printf("rmap, rinverse (Lo %d, Hi %d):\n", tb.Lo, tb.Hi);
        trace_rules(gr, gr.rmap, tb.rinverse);
    }

    int32_t npact = au.nstate - (tb.Hi - tb.Lo);
    int32_t down = npact;
    k = 0;
    for (int32_t s = 0; s < au.nstate; s++) {
        int32_t c = tb.state_class[s];
        if (c < 0) {
            int32_t m = gr.rmap[~c];
            if (m < tb.Lo || m >= tb.Hi)
                internal_error("smap %d: %d .. %d .. %d\n", s, tb.Lo, m, tb.Hi);
            T[au.nstate - (tb.Hi - m)] = s;
        } else {
            if (k >= npact) internal_error("smap: %d >= %d-%d\n", k, au.nstate, tb.Hi - tb.Lo);
            if (c == error_code(gr))
                T[--down] = s;
            else
                T[k++] = s;
        }
    }
    tb.NDEF = down;
    stats.errdefault_elim = 2 * (npact - tb.NDEF);
    tb.smap = tb.state_class;
    for (int32_t i = 0; i < au.nstate; i++) tb.smap[T[i]] = i;
    xdelete(T, tsize);
    if (trace) {
        std::printf("smap:\n");
        for (int32_t s = 0; s < au.nstate; s++) std::printf("%d\t%d\n", s, tb.smap[s]);
    }
}

// The table value of an action: a reduction gives its mapped rule (>= 0), a shift the
// complement of the target's new number (< 0).
int32_t mangle(Grammar& gr, Tables& tb, ActionCode code) {
    if (action_kind(code) >= ACTION_EXCEPTION) internal_error("mangle bad action");
    if (is_reduce(code)) return gr.rmap[action_target(code)];
    return ~tb.smap[action_target(code)];
}

// The phase: action rows, conflicts and the action lists, then the goto lists, through the
// table temp file; then the rules never reduced.
void write_tables(Settings& cfg, Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au,
                  Tables& tb, const TableReports& reports) {
    if (au.nstate == 0) return; // no automaton: nothing to tabulate
    const long code_limit = INT32_MAX / 4;
    if (au.nstate > code_limit)
        fatal("Too many states for the parse tables: %d (limit is %ld)", au.nstate, code_limit);
    if (gr.nrule > code_limit)
        fatal("Too many rules for the parse tables: %d (limit is %ld)", gr.nrule, code_limit);
    int rsize = std::max(au.nstate, gr.ntoken);
    tb.row = xnewz<ActionCode>(rsize);
    tb.best_capacity = 100;
    tb.default_action = xnewz<int32_t>(au.nstate);
    int rwords = set_words(gr.nrule);
    tb.reduced_rules = xnewz<uint16_t>(rwords);
    tb.state_class = xnewz<int32_t>(au.nstate);
    tb.rinverse = xnew<int32_t>(gr.nrule);
    for (int i = 0; i < gr.nrule; i++) tb.rinverse[gr.rmap[i]] = i;
    tb.max_action_list = tb.max_goto_list = 0;

    tb.list_stream = open_temp(cfg.files.tabletemp, "w");
    tb.list_total = 0;
    const TableRecords records{cfg, diag, stats, gr, au, tb};
    outact(records, reports);
    long a = tb.list_total;
    tb.list_total = 0;
    write_goto_lists(records);
    tb.list_total = std::max(a, tb.list_total);
    close_temp(cfg.files.tabletemp);
    tb.list_stream = nullptr;
    note_destroy_keys(gr, au, tb);

    reports.not_reduced(records);

    xdelete(tb.reduced_rules, rwords);
    tb.reduced_rules = nullptr;
    xdelete(tb.row, rsize);
    tb.row = nullptr;
    tb.best_work = vec<int32_t>();
}

} // namespace vorg
