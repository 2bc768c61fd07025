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

int32_t* rinverse;
int32_t* smap;
int32_t Lo, Hi, NDEF;

long list_total;
int max_goto_list;
FILE* list_stream;

static bool tracing(int hi) {
    return tracelevel >= 1 && tracelevel <= hi;
}

// Writes one list line: the pairs (key, value) of the non-zero entries at the given keys
// (ascending; every other entry is zero), in goto mode only those differing from the
// default, then the closing pair (default, -1). Keys are token values in action mode, state
// numbers in goto mode. Consumed entries are cleared.
int outlist_at(int32_t* values, int n, int32_t dflt, RowMode mode, const int32_t* keys, int nkeys) {
    if (tracing(2)) {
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
            std::fprintf(list_stream, "%d,%d%c", mode == ACTION_ROW ? tokens[i].value : i, v, ' ');
            count++;
        }
    }
    std::fprintf(list_stream, "%d,%d%c", dflt, -1, '\n');
    long size = 2 * (count + 1);
    list_total += size;
    return checked32(size, "list values");
}

int outlist(int32_t* values, int n, int32_t dflt, RowMode mode) {
    vec<int32_t> keys(n);
    for (int i = 0; i < n; i++) keys[i] = i;
    return outlist_at(values, n, dflt, mode, keys.data(), n);
}

// The goto part of the temp file: the mark, then one list per variable other than $accept,
// its default being the most frequent target.
void write_goto_lists() {
    std::fprintf(list_stream, "\nGoto Table:\n");
    // Bucket the transitions on variables by variable, in state order, in one pass.
    vec<int32_t> first(nvar + 1, 0);
    for (int32_t j = 0; j < nstate; j++) {
        int count = states[j]->gotos[0].symbol;
        for (int i = 1; i < count; i++)
            if (states[j]->gotos[i].symbol < 0) first[-states[j]->gotos[i].symbol + 1]++;
    }
    for (int v = 1; v <= nvar; v++) first[v] += first[v - 1];
    vec<int32_t> fill(first.begin(), first.end());
    vec<int32_t> src(first[nvar]), dst(first[nvar]);
    for (int32_t j = 0; j < nstate; j++) {
        int count = states[j]->gotos[0].symbol;
        for (int i = 1; i < count; i++) {
            const GotoEntry& g = states[j]->gotos[i];
            if (g.symbol >= 0) continue;
            int32_t at = fill[-g.symbol]++;
            src[at] = j;
            dst[at] = g.target;
        }
    }
    // The sources of each variable are in ascending state order: they are the keys of its row.
    for (int v = 1; v < nvar; v++) {
        for (int32_t at = first[v]; at < first[v + 1]; at++) row[src[at]] = dst[at];
        const int32_t* keys = src.data() + first[v];
        int nkeys = first[v + 1] - first[v];
        int32_t d = best_at(row, keys, nkeys, GOTO_ROW);
        int size = outlist_at(row, nstate, d, GOTO_ROW, keys, nkeys);
        max_goto_list = std::max(max_goto_list, size);
    }
}

// Reads "a,b" after optional white space, either number with an optional minus sign; the
// character that ends the second number is pushed back. Anything else is a broken temp file.
void read_pair(int32_t& first, int32_t& second) {
    FILE* f = list_stream;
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
int32_t* readlist(int32_t* buf, int cap) {
    int n = 1;
    for (;;) {
        if (n + 2 > cap) internal_error("Bad temp file (read)");
        read_pair(buf[n], buf[n + 1]);
        n += 2;
        if (buf[n - 1] == -1) break;
    }
    buf[0] = n - 1;
    optimizer_in += n - 2;
    if (tracelevel >= 1 && tracelevel <= 7) {
        std::printf(" readlist: ");
        for (int i = 0; i < buf[0]; i++) std::printf("%d ", buf[i]);
        std::printf("\n");
    }
    return buf;
}

static void trace_rules(int32_t* map, int32_t* inverse) {
    for (int i = 0; i < nrule; i++) std::printf("%d\t%d\t%d\n", i, map[i], inverse[i]);
}

// Renumbers rules so that those reduced by eliminated simple states occupy Lo .. Hi-1, and
// states so that the ordinary states come first, the error-default states next and the simple
// states last, ordered by the mapped rule they reduce by. state_class becomes smap.
void renumber() {
    bool trace = tracelevel >= 1 && tracelevel <= 7;
    if (trace) {
        std::printf("rmap ri (rin %d):\n", rin);
        trace_rules(rmap, rinverse);
    }
    int tsize = std::max(nstate, nrule);
    int32_t* T = xnewz<int32_t>(tsize);
    int32_t lo = rin, k = 0;
    for (int32_t j = 0; j < rin; j++) {
        if (rinverse[j] < 0)
            T[--lo] = ~rinverse[j];
        else
            T[k++] = rinverse[j];
    }
    Lo = lo;
    k = rin;
    int32_t top = nrule;
    for (int32_t j = rin; j < nrule; j++) {
        if (rinverse[j] < 0)
            T[k++] = ~rinverse[j];
        else
            T[--top] = rinverse[j];
    }
    Hi = k;
    for (int i = 0; i < nrule; i++) rinverse[i] = T[i];
    for (int i = 0; i < nrule; i++) rmap[rinverse[i]] = i;
    if (trace) {
        std::printf("rmap, rinverse (Lo %d, Hi %d):\n", Lo, Hi);
        trace_rules(rmap, rinverse);
    }

    int32_t npact = nstate - (Hi - Lo);
    int32_t down = npact;
    k = 0;
    for (int32_t s = 0; s < nstate; s++) {
        int32_t c = state_class[s];
        if (c < 0) {
            int32_t m = rmap[~c];
            if (m < Lo || m >= Hi) internal_error("smap %d: %d .. %d .. %d\n", s, Lo, m, Hi);
            T[nstate - (Hi - m)] = s;
        } else {
            if (k >= npact) internal_error("smap: %d >= %d-%d\n", k, nstate, Hi - Lo);
            if (c == error_code())
                T[--down] = s;
            else
                T[k++] = s;
        }
    }
    NDEF = down;
    errdefault_elim = 2 * (npact - NDEF);
    smap = state_class;
    for (int32_t i = 0; i < nstate; i++) smap[T[i]] = i;
    xdelete(T, tsize);
    if (trace) {
        std::printf("smap:\n");
        for (int32_t s = 0; s < nstate; s++) std::printf("%d\t%d\n", s, smap[s]);
    }
}

// The table value of an action: a reduction gives its mapped rule (>= 0), a shift the
// complement of the target's new number (< 0).
int32_t mangle(ActionCode code) {
    if (action_kind(code) >= ACTION_EXCEPTION) internal_error("mangle bad action");
    if (is_reduce(code)) return rmap[action_target(code)];
    return ~smap[action_target(code)];
}

// The phase: action rows, conflicts and the action lists, then the goto lists, through the
// table temp file; then the rules never reduced.
void write_tables(const TableReports& reports) {
    if (nstate == 0) return; // no automaton: nothing to tabulate
    const long code_limit = INT32_MAX / 4;
    if (nstate > code_limit)
        fatal("Too many states for the parse tables: %d (limit is %ld)", nstate, code_limit);
    if (nrule > code_limit)
        fatal("Too many rules for the parse tables: %d (limit is %ld)", nrule, code_limit);
    int rsize = std::max(nstate, ntoken);
    row = xnewz<ActionCode>(rsize);
    best_capacity = 100;
    default_action = xnewz<int32_t>(nstate);
    int rwords = set_words(nrule);
    reduced_rules = xnewz<uint16_t>(rwords);
    state_class = xnewz<int32_t>(nstate);
    rinverse = xnew<int32_t>(nrule);
    for (int i = 0; i < nrule; i++) rinverse[rmap[i]] = i;
    max_action_list = max_goto_list = 0;

    list_stream = open_temp(tabletemp, "w");
    list_total = 0;
    outact(reports);
    long a = list_total;
    list_total = 0;
    write_goto_lists();
    list_total = std::max(a, list_total);
    close_temp(tabletemp);
    list_stream = nullptr;

    reports.not_reduced();

    xdelete(reduced_rules, rwords);
    reduced_rules = nullptr;
    xdelete(row, rsize);
    row = nullptr;
    best_work = vec<int32_t>();
}

} // namespace vorg
