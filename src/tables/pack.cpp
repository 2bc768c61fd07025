// SPDX-License-Identifier: MIT
// Table packing: reads the action and goto lists back from the table temp file, lets states
// with identical shift lists share one stored list, and lays the lists out mirrored about
// their central index into act/pact and go/pgo (kept in memory until emission). Reads smap,
// rinverse and the rule store; its hash chains come from the node pool of the rule store.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/grammar.h"
#include "tables/work.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vorg {

// Finds the stored record equal to the list's first list[0] values, or stores it; records are
// hashed on the 16-bit sum of their values. A record's first value is its length, so a chained
// record is compared only when it is as long as the list (a shorter one may end the store).
int32_t lookup(const TableRecords& records, Packer& p, const int32_t* list) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    int32_t L = list[0];
    int16_t h = 0;
    for (int32_t i = 0; i < L; i++) h = static_cast<int16_t>(h + list[i]);
    int bucket = std::abs(static_cast<int>(h)) % HASH_BUCKETS;
    for (ListNode* n = p.buckets[bucket]; n; n = n->next) {
        const int32_t* stored = p.atable + n->value;
        if (stored[0] == L && std::equal(list + 1, list + L, stored + 1)) {
            stats.merge_saved += L - 1;
            return n->value;
        }
    }
    if (tracing(diag, 1, 7)) std::printf(" lookup adds %d at %d\n", p.atable_used, bucket);
    p.buckets[bucket] = pushnode(gr, p.buckets[bucket], p.atable_used);
    if (static_cast<long>(p.atable_used) + L >= p.atable_cap) {
        long grown = static_cast<long>(p.atable_cap) + 4L * L;
        p.atable = xresize(p.atable, p.atable_cap, grown);
        p.atable_cap = checked32(grown, "packing table entries");
    }
    std::copy(list, list + L, p.atable + p.atable_used);
    int32_t at = p.atable_used;
    p.atable_used = checked32(static_cast<long long>(p.atable_used) + L, "packing table entries");
    return at;
}

// Sorts the n/2 pairs (key, old target) by key, descending, and writes the actions (the
// complements of the new targets) for the keys in ascending order followed by the keys in
// descending order: key j and its action lie mirrored about position n/2.
void layout(Tables& tb, const int32_t* pairs, int n, int32_t* out) {
    int p = n / 2;
    vec<std::pair<int32_t, int32_t>> v(p);
    for (int i = 0; i < p; i++) v[i] = {pairs[2 * i], pairs[2 * i + 1]};
    std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (int j = 0; j < p; j++) {
        out[p + j] = v[j].first;
        out[p - 1 - j] = ~tb.smap[v[j].second];
    }
}

static int buffer_size(Tables& tb) {
    return std::max(tb.max_action_list, tb.max_goto_list) + 1;
}

// Shift lists: pass 1 stores every ordinary state's shift pairs (without the default) and
// checks that the eliminated simple states shift nothing; pass 2 lays out each stored record
// once and points every state sharing it at the same central index.
static void action_phase(const TableRecords& records, Packer& p, int32_t* list, int32_t* out) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    int32_t npact = au.nstate - (tb.Hi - tb.Lo);
    vec<int32_t>& pact = tb.pending.pact;
    pact.assign(npact, 0);
    for (int32_t s = 0; s < au.nstate; s++) {
        readlist(records, list, buffer_size(tb));
        list[0] -= 1;
        int32_t c = tb.smap[s];
        if (c < npact)
            pact[c] = lookup(records, p, list);
        else if (list[0] != 1)
            internal_error("topt: state %d->%d len %d\n", s, c, list[0]);
    }
    vec<int32_t>& act = tb.pending.act;
    act.clear();
    long long sum = 0;
    for (int32_t s = 0; s < au.nstate; s++) {
        int32_t c = tb.smap[s];
        if (c >= npact) continue;
        int32_t x = pact[c];
        if (p.atable[x] < 0) {
            pact[c] = -p.atable[x];
            continue;
        }
        int32_t n = p.atable[x] - 1;
        pact[c] = checked32(n / 2 + sum, "action table entries");
        if (n > 0) {
            layout(tb, p.atable + x + 1, n, out);
            act.insert(act.end(), out, out + n);
            sum += n;
            p.atable[x] = -pact[c];
        }
    }
    act.push_back(-1);
    stats.action_entries = checked32(sum + 1, "action table entries");
    stats.optimizer_out += npact + sum + 1;
}

// Goto lists: one per variable, stored with its default; the output is the explicit targets,
// the default at the central index, then the source states (new numbers) as keys.
static void goto_phase(const TableRecords& records, Packer& p, int32_t* list, int32_t* out) {
    auto& [cfg, diag, stats, gr, au, tb] = records;
    int c = std::getc(tb.list_stream);
    char mark[14] = {0};
    size_t got = std::fread(mark, 1, 13, tb.list_stream);
    if (c == EOF || got != 13 || std::strcmp(mark, "\nGoto Table:\n") != 0)
        internal_error("Bad goto mark in temp file");
    vec<int32_t> by_var(std::max(gr.nvar - 1, 0), 0);
    vec<int32_t>& go = tb.pending.go;
    go.clear();
    vec<int32_t> pairs(buffer_size(tb));
    long long sum = 0;
    for (int i = 0; i + 1 < gr.nvar; i++) {
        readlist(records, list, buffer_size(tb));
        int32_t x = lookup(records, p, list);
        int32_t L = p.atable[x];
        int32_t g = ~tb.smap[p.atable[x + L - 1]];
        int32_t n = L - 2;
        by_var[i] = checked32(n / 2 + sum, "goto table entries");
        if (n == 0) {
            go.push_back(g);
        } else {
            for (int32_t j = 0; j < n; j += 2) {
                pairs[j] = tb.smap[p.atable[x + 1 + j]];
                pairs[j + 1] = p.atable[x + 2 + j];
            }
            layout(tb, pairs.data(), n, out);
            go.insert(go.end(), out, out + n / 2);
            go.push_back(g);
            go.insert(go.end(), out + n / 2, out + n);
        }
        sum += n + 1;
    }
    go.push_back(-1);
    vec<int32_t>& pgo = tb.pending.pgo;
    pgo.assign(gr.nrule, 0);
    for (int32_t m = 0; m < gr.nrule; m++) {
        int32_t v = gr.rules[tb.rinverse[m]].lhs;
        pgo[m] = v >= 1 ? by_var[v - 1] : 0;
    }
    stats.goto_entries = checked32(sum + 1, "goto table entries");
    stats.optimizer_out += gr.nrule + sum + 1;
}

// The packer: both phases over the temp file, then the tables and constants are written.
void topt(Settings& cfg, Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au, Tables& tb) {
    if (!cfg.files.parserfile || au.nstate == 0) return;
    tb.list_stream = open_temp(cfg.files.tabletemp, "r");
    int bsize = buffer_size(tb);
    int32_t* list = xnewz<int32_t>(bsize);
    int32_t* out = xnewz<int32_t>(bsize);
    const TableRecords records{cfg, diag, stats, gr, au, tb};
    Packer p;
    p.atable_cap = checked32(tb.list_total / 2 + 1, "packing table entries");
    p.atable = xnewz<int32_t>(p.atable_cap);
    if (tracing(diag, 1, 7)) std::printf("topt: estimate atable needs %d\n", p.atable_cap);

    clearsyms(gr);
    clear_hash(p.buckets);
    action_phase(records, p, list, out);
    if (tracing(diag, 1, 7))
        std::printf("topt: atable used %d (max %d)\n", p.atable_used, p.atable_cap);
    clearsyms(gr);
    clear_hash(p.buckets);
    p.atable_used = 0;
    goto_phase(records, p, list, out);
    clearsyms(gr);
    clear_hash(p.buckets);

    xdelete(p.atable, p.atable_cap);
    p.atable = nullptr;
    xdelete(list, bsize);
    xdelete(out, bsize);
    close_temp(cfg.files.tabletemp);
    tb.list_stream = nullptr;
    emit_tables(cfg, gr, stats, au, tb);
    stats.table_bytes += (tb.pending.wide ? 4 : 2) * stats.optimizer_out;
}

} // namespace vorg
