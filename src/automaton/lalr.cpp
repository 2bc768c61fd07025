// SPDX-License-Identifier: MIT
// LALR(1) lookaheads: for every final item of every inconsistent state, one search backwards
// over the rule (epred), forwards over what can be read after its left side (trans), and
// through nullable tails into outer contexts (lalr1). Pushes states[].lookaheads entries.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/stats.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace vorg {

// A bit set whose set words are remembered, so that clearing it costs only what the last
// search touched rather than the whole universe.
struct MemoSet {
    uint16_t* words;
    int32_t size;  // words of the set
    int32_t* used; // indexes of the words that are not zero, grown as needed
    int32_t nused, capacity;
};

static void memo_init(MemoSet& m, int32_t size) {
    m.size = size;
    m.words = xnewz<uint16_t>(size > 0 ? size : 1);
    m.capacity = 64;
    m.used = xnew<int32_t>(m.capacity);
    m.nused = 0;
}
static void memo_release(MemoSet& m) {
    xdelete(m.words, m.size > 0 ? m.size : 1);
    xdelete(m.used, m.capacity);
    m.words = nullptr;
    m.used = nullptr;
}
static void memo_clear(MemoSet& m) {
    for (int32_t i = 0; i < m.nused; i++) m.words[m.used[i]] = 0;
    m.nused = 0;
}
static bool memo_has(const MemoSet& m, int32_t n) {
    return set_has(m.words, n);
}
static void memo_add(MemoSet& m, int32_t n) {
    int32_t w = n >> 4;
    if (m.words[w] == 0) {
        if (m.nused == m.capacity) {
            m.used = xresize(m.used, m.capacity, 2 * m.capacity);
            m.capacity *= 2;
        }
        m.used[m.nused++] = w;
    }
    set_add(m.words, n);
}

// The (state, variable) pairs one search has expanded, as a row of state bits per variable
// that the search reaches, each row split into chunks of PAIR_CHUNK words allocated when the
// search first sets a bit in them. A search reaches few variables (the left sides of the
// reduction and of its nullable contexts) and within a row few states, so the rows take a
// small part of the space of a bit for every pair of the automaton. Rows and chunks go back
// to pools when the next search starts, cleared word by word where the last search set
// bits, so that clearing costs what that search touched.
constexpr int32_t PAIR_CHUNK = 16; // words of a chunk: 256 states
struct PairRows {
    uint16_t*** rows;   // per variable: its table of chunks, or none
    int32_t row_chunks; // chunks of a row
    int32_t* touched;   // the variables that have a row
    int32_t ntouched;
    uint16_t*** row_pool; // tables of chunks, all empty
    int32_t nrow_pool;
    vec<uint16_t*> chunk_pool;   // chunks, all zero
    vec<uint16_t**> chunk_slots; // the places of the chunks in the tables of the rows
    vec<uint16_t*> used;         // the words that are not zero
};

static void pairs_init(Grammar& gr, PairRows& m) {
    m.rows = xnewz<uint16_t**>(gr.nvar);
    m.row_chunks = (gr.stateset_words + PAIR_CHUNK - 1) / PAIR_CHUNK;
    m.touched = xnew<int32_t>(gr.nvar);
    m.row_pool = xnew<uint16_t**>(gr.nvar);
    m.ntouched = m.nrow_pool = 0;
}
static void pairs_clear(PairRows& m) {
    for (uint16_t* w : m.used) *w = 0;
    m.used.clear();
    for (uint16_t** slot : m.chunk_slots) {
        m.chunk_pool.push_back(*slot);
        *slot = nullptr;
    }
    m.chunk_slots.clear();
    for (int32_t i = 0; i < m.ntouched; i++) {
        m.row_pool[m.nrow_pool++] = m.rows[m.touched[i]];
        m.rows[m.touched[i]] = nullptr;
    }
    m.ntouched = 0;
}
static void pairs_release(Grammar& gr, PairRows& m) {
    pairs_clear(m);
    for (uint16_t* c : m.chunk_pool) xdelete(c, PAIR_CHUNK);
    for (int32_t i = 0; i < m.nrow_pool; i++) xdelete(m.row_pool[i], m.row_chunks);
    m.chunk_pool = vec<uint16_t*>();
    m.chunk_slots = vec<uint16_t**>();
    m.used = vec<uint16_t*>();
    xdelete(m.rows, gr.nvar);
    xdelete(m.touched, gr.nvar);
    xdelete(m.row_pool, gr.nvar);
    m.rows = m.row_pool = nullptr;
    m.touched = nullptr;
}
// Adds the pair (state, variable); false when it was already there.
static bool pairs_add(PairRows& m, int32_t state, int32_t var) {
    uint16_t**& row = m.rows[var];
    if (!row) {
        row = m.nrow_pool > 0 ? m.row_pool[--m.nrow_pool] : xnewz<uint16_t*>(m.row_chunks);
        m.touched[m.ntouched++] = var;
    }
    int32_t word = state >> 4;
    uint16_t*& chunk = row[word / PAIR_CHUNK];
    if (!chunk) {
        if (m.chunk_pool.empty()) {
            chunk = xnewz<uint16_t>(PAIR_CHUNK);
        } else {
            chunk = m.chunk_pool.back();
            m.chunk_pool.pop_back();
        }
        m.chunk_slots.push_back(&chunk);
    }
    uint16_t* w = chunk + word % PAIR_CHUNK;
    uint16_t bit = static_cast<uint16_t>(1u << (state & 15));
    if (*w & bit) return false;
    if (*w == 0) m.used.push_back(w);
    *w = static_cast<uint16_t>(*w | bit);
    return true;
}

// What the searches read of each state besides its transitions, gathered once for the
// phase so that a search does not rescan the item lists of large states: the items with a
// nullable tail by the variable after the dot, and the variable transitions by variable.
// (The tokens after a dot and the nullable variables after a dot are exactly the symbols of
// the state's transitions, the accept item's $end aside, so the searches read those from the
// transition vector.)
struct Digest {
    int32_t tails, vgotos; // offsets into the arrays below
};

// The working storage of the lookahead searches, owned by resolve_conflicts for the phase.
struct Lookaheads {
    const Diagnostics& diag; // the records the searches read (and count in)
    Grammar& gr;
    Stats& stats;
    Automaton& au;
    Digest* digest = nullptr;         // per state, offsets of its runs
    int32_t* digest_tails = nullptr;  // item runs, by the variable after the dot, then item
    int32_t* digest_vgotos = nullptr; // runs of transition indexes, by variable
    int32_t digest_ntails = 0, digest_nvgotos = 0;
    MemoSet visited_states = {};     // goto targets whose tokens this search has collected
    PairRows done_pairs = {};        // (state, variable) pairs this search has expanded
    int32_t* epred_buffer = nullptr; // states collected by the current epred walk
    int32_t epred_capacity = 0, epred_count = 0;
    int32_t epred_steps = 0;
    int32_t single_list[2] = {}; // epred's result when it holds zero or one state
    uint16_t* result = nullptr;  // tokens of the current search, none until the first one
    int recursions = 0, transitions = 0;
};

static bool tail_before(Automaton& au, int32_t a, int32_t b) {
    return au.item_symbol[a] != au.item_symbol[b] ? au.item_symbol[a] < au.item_symbol[b] : a < b;
}

// One pass over the states: counts the runs' entries, and writes them when the arrays exist.
static void scan_digests(Automaton& au, Lookaheads& la, bool write) {
    int32_t ntail = 0, nv = 0;
    for (int32_t s = 0; s < au.nstate; s++) {
        const StateRecord* st = au.states[s];
        if (write) la.digest[s] = Digest{ntail, nv};
        int32_t v0 = nv, tail0 = ntail;
        for (int i = 1; i <= goto_count(st); i++) {
            if (st->gotos[i].symbol >= 0) continue;
            if (write) la.digest_vgotos[nv] = i;
            nv++;
        }
        if (write)
            std::sort(la.digest_vgotos + v0, la.digest_vgotos + nv, [st](int32_t a, int32_t b) {
                return st->gotos[a].symbol < st->gotos[b].symbol;
            });
        for (const int32_t* b = st->items; *b >= 0; b++) {
            if (!(au.item_flags[*b] & ITEM_NULLTAIL)) continue;
            if (write) la.digest_tails[ntail] = *b;
            ntail++;
        }
        if (write)
            std::sort(la.digest_tails + tail0, la.digest_tails + ntail,
                      [&](int32_t a, int32_t b) { return tail_before(au, a, b); });
    }
    if (write) la.digest[au.nstate] = Digest{ntail, nv};
    la.digest_ntails = ntail;
    la.digest_nvgotos = nv;
}

// The digests take exactly the entries they hold: one pass counts them, the second writes.
static void build_digests(Automaton& au, Lookaheads& la) {
    scan_digests(au, la, false);
    la.digest = xnew<Digest>(au.nstate + 1);
    la.digest_tails = xnew<int32_t>(la.digest_ntails + 1);
    la.digest_vgotos = xnew<int32_t>(la.digest_nvgotos + 1);
    scan_digests(au, la, true);
}

static void release_digests(Automaton& au, Lookaheads& la) {
    xdelete(la.digest, au.nstate + 1);
    xdelete(la.digest_tails, la.digest_ntails + 1);
    xdelete(la.digest_vgotos, la.digest_nvgotos + 1);
    la.digest = nullptr;
}
// The target of state p's transition on variable x (getgv reports a missing one).
static int32_t goto_on(const Lookaheads& la, int32_t p, SymbolId x) {
    const Automaton& au = la.au;
    const GotoEntry* v = au.states[p]->gotos;
    const int32_t* end = la.digest_vgotos + la.digest[p + 1].vgotos;
    const int32_t* begin = la.digest_vgotos + la.digest[p].vgotos;
    const int32_t* at =
        std::lower_bound(begin, end, x, [v](int32_t i, SymbolId y) { return v[i].symbol < y; });
    return at < end && v[*at].symbol == x ? v[*at].target : getgv(la.gr, la.au, p, x);
}

constexpr int64_t BLOCK_WORDS = 16384; // the capacity limit counts blocks of 32768 bytes
constexpr int64_t MAX_FULL_BLOCKS = 40;

static void add_token(Lookaheads& la, SymbolId t) {
    const Grammar& gr = la.gr;
    if (!la.result) la.result = set_new(gr.tokenset_words);
    set_add(la.result, t);
}

// Collects the states from which the part of a's rule before position k+1 leads to the
// state, walking the predecessor arrays backwards one symbol at a time.
static void epred_walk(Lookaheads& la, int32_t state, int32_t rule, int32_t k) {
    if (k < 0) {
        if (la.epred_count == la.epred_capacity) {
            int32_t grown = la.epred_capacity * 2;
            la.epred_buffer = xresize(la.epred_buffer, la.epred_capacity, grown);
            la.epred_capacity = grown;
        }
        la.epred_buffer[la.epred_count++] = state;
        return;
    }
    for (const int32_t* q = getpred(la.gr, la.au, state, la.gr.rules[rule].rhs[k]); *q >= 0; q++) {
        la.epred_steps++;
        epred_walk(la, *q, rule, k - 1);
    }
}

// The states from which a's rule, read up to a's dot, leads to s; ends with -1. The result
// is the static list for zero or one state, otherwise a new array for the caller to release.
static int32_t* epred(Lookaheads& la, int32_t s, int32_t a) {
    const Diagnostics& diag = la.diag;
    Grammar& gr = la.gr;
    Stats& stats = la.stats;
    Automaton& au = la.au;
    bool trace = tracing(diag, 1, 3);
    if (trace) std::printf("epred(%d,[%s]) ", s, pitem(gr, au, a));
    la.epred_count = 0;
    la.epred_steps = 0;
    epred_walk(la, s, au.item_rule[a], au.item_pos[a] - 1);
    stats.lalr_epred += static_cast<uint32_t>(la.epred_steps);
    if (trace) {
        std::printf("(%d recurs) ", la.epred_steps);
        for (int32_t i = 0; i < la.epred_count; i++) std::printf("%d ", la.epred_buffer[i]);
        std::printf("\n");
    }
    if (la.epred_count == 0) {
        std::printf("EPRED: zero elements: state %d, item %s\n", s, pitem(gr, au, a));
        la.single_list[0] = -1;
        return la.single_list;
    }
    if (la.epred_count == 1) {
        la.single_list[0] = la.epred_buffer[0];
        la.single_list[1] = -1;
        return la.single_list;
    }
    int32_t* list = xnew<int32_t>(la.epred_count + 1);
    for (int32_t i = 0; i < la.epred_count; i++) list[i] = la.epred_buffer[i];
    list[la.epred_count] = -1;
    return list;
}

// Adds the tokens readable in state t, following gotos on nullable variables. Every token
// after a dot of t has a transition, and so has every nullable variable after a dot; $end
// comes from the accept item, which has none.
static void trans(Lookaheads& la, int32_t t) {
    memo_add(la.visited_states, t);
    const StateRecord* st = la.au.states[t];
    const uint16_t* nullable = la.gr.nullable;
    if (st->flags & STATE_ACCEPT) add_token(la, 0);
    for (int i = 1, n = goto_count(st); i <= n; i++) {
        const GotoEntry& g = st->gotos[i];
        if (g.symbol >= 0) {
            add_token(la, g.symbol);
        } else if (set_has(nullable, -g.symbol) && !memo_has(la.visited_states, g.target)) {
            la.transitions++;
            trans(la, g.target);
        }
    }
}

// Adds the tokens that can follow the left side A of a's rule in the contexts leading to s:
// what each context state reads after A, and through items with a nullable tail after A,
// what follows their own left sides.
static void lalr1(Lookaheads& la, int32_t a, int32_t s) {
    const Diagnostics& diag = la.diag;
    Grammar& gr = la.gr;
    Automaton& au = la.au;
    if (tracing(diag, 1, 1)) print_state(gr, au, s);
    int32_t* list = epred(la, s, a);
    // The static list is refilled by the nested searches below: keep this one's copy.
    int32_t single[2];
    if (list == la.single_list) {
        single[0] = la.single_list[0];
        single[1] = la.single_list[0] < 0 ? -1 : la.single_list[1];
        list = single;
    }
    int32_t lhs = gr.rules[au.item_rule[a]].lhs;
    for (const int32_t* p = list; *p >= 0; p++) {
        int32_t q = *p;
        if (!pairs_add(la.done_pairs, q, lhs)) continue;
        trans(la, goto_on(la, q, -lhs));
        // The items of q with a nullable tail after A, in item order.
        const int32_t* begin = la.digest_tails + la.digest[q].tails;
        const int32_t* end = la.digest_tails + la.digest[q + 1].tails;
        for (const int32_t *g = std::lower_bound(
                 begin, end, -lhs,
                 [&](int32_t item, SymbolId y) { return au.item_symbol[item] < y; });
             g < end && au.item_symbol[*g] == -lhs; g++) {
            la.recursions++;
            lalr1(la, *g, q);
        }
    }
    if (list != single) {
        int32_t n = 0;
        while (list[n] >= 0) n++;
        xdelete(list, n + 1);
    }
}

// The lookahead set of final item a in state s, from cleared memo sets: {$end} for rule 0,
// otherwise what lalr1 collects; none when no token is found.
static uint16_t* lalr(const Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au,
                      Lookaheads& la, int32_t a, int32_t s) {
    stats.lalr_calls++;
    bool trace = tracing(diag, 1, 3);
    if (trace) std::printf("lalr([%s], %d)\n", pitem(gr, au, a), s);
    if (tracing(diag, 1, 2)) print_state(gr, au, s);
    memo_clear(la.visited_states);
    pairs_clear(la.done_pairs);
    la.recursions = la.transitions = 0;
    la.result = nullptr;
    if (au.item_rule[a] == 0)
        add_token(la, 0);
    else
        lalr1(la, a, s);
    stats.lalr_recurs += static_cast<uint32_t>(la.recursions);
    stats.lalr_trans += static_cast<uint32_t>(la.transitions);
    if (trace) {
        std::printf(" recursions: %d lalr1, %d trans\n", la.recursions, la.transitions);
        std::printf("returns {%s}\n", la.result ? set_text(gr, la.result).text : "");
    }
    if (tracing(diag, 1, 2)) print_state(gr, au, s);
    return la.result;
}

// The phase: refuses automata whose pair matrix would pass the capacity limit, then gives
// every final item of every inconsistent state its lookahead entry (newest item first).
void resolve_conflicts(const Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au) {
    Lookaheads la{diag, gr, stats, au};
    stats.lalr_calls = stats.lalr_recurs = stats.lalr_trans = stats.lalr_epred = 0;
    int64_t pairs = static_cast<int64_t>(au.nstate) * gr.nvar;
    int64_t words = ((pairs + 7) / 8 + 1) / 2;
    if (words / BLOCK_WORDS >= MAX_FULL_BLOCKS)
        fatal("Too many variables and states (%d, %d)\n", gr.nvar, au.nstate);
    memo_init(la.visited_states, gr.stateset_words);
    pairs_init(gr, la.done_pairs);
    la.epred_capacity = 100;
    la.epred_buffer = xnew<int32_t>(la.epred_capacity);
    build_digests(au, la);

    for (int32_t s = 0; s < au.nstate; s++) {
        StateRecord* st = au.states[s];
        if (!(st->flags & (STATE_SR | STATE_RR))) continue;
        for (const int32_t* a = st->items; *a >= 0; a++) {
            if (!(au.item_flags[*a] & ITEM_FINAL)) continue;
            uint16_t* set = lalr(diag, gr, stats, au, la, *a, s);
            if (!set) continue;
            LookaheadEntry* e = xnew<LookaheadEntry>(1);
            *e = LookaheadEntry{*a, set, st->lookaheads};
            st->lookaheads = e;
        }
    }

    release_digests(au, la);
    memo_release(la.visited_states);
    pairs_release(gr, la.done_pairs);
    xdelete(la.epred_buffer, la.epred_capacity);
    la.epred_buffer = nullptr;
    if (tracing(diag, 1, 3))
        for (int32_t s = 0; s < au.nstate; s++) print_state(gr, au, s);
}

} // namespace vorg
