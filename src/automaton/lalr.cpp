// LALR(1) lookaheads: for every final item of every inconsistent state, one search backwards
// over the rule (epred), forwards over what can be read after its left side (trans), and
// through nullable tails into outer contexts (lalr1). Pushes states[].lookaheads entries.
#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "driver/diagnostics.h"
#include "driver/memory.h"
#include "driver/settings.h"
#include "driver/stats.h"

#include <cstdio>

namespace vorg {

// A bit set whose set words are remembered, so that clearing it costs only what the last
// search touched rather than the whole universe.
struct MemoSet {
    uint16_t* words;
    int32_t size;  // words of the set
    int32_t* used; // indexes of the words that are not zero
    int32_t nused;
};

static void memo_init(MemoSet& m, int32_t size) {
    m.size = size;
    m.words = xnewz<uint16_t>(size > 0 ? size : 1);
    m.used = xnew<int32_t>(size > 0 ? size : 1);
    m.nused = 0;
}
static void memo_release(MemoSet& m) {
    xdelete(m.words, m.size > 0 ? m.size : 1);
    xdelete(m.used, m.size > 0 ? m.size : 1);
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
    if (m.words[w] == 0) m.used[m.nused++] = w;
    set_add(m.words, n);
}

static MemoSet visited_states; // goto targets whose tokens this search has collected
static MemoSet done_pairs;     // (state, variable) pairs this search has expanded
static int32_t* epred_buffer;  // states collected by the current epred walk
static int32_t epred_capacity, epred_count;
static int32_t epred_steps;
static int32_t single_list[2]; // epred's result when it holds zero or one state
static uint16_t* result;       // tokens of the current search, none until the first one
static int recursions, transitions;

constexpr int64_t BLOCK_WORDS = 16384; // the capacity limit counts blocks of 32768 bytes
constexpr int64_t MAX_FULL_BLOCKS = 40;

static void add_token(SymbolId t) {
    if (!result) result = set_new(tokenset_words);
    set_add(result, t);
}

// Collects the states from which the part of a's rule before position k+1 leads to the
// state, walking the predecessor arrays backwards one symbol at a time.
static void epred_walk(int32_t state, int32_t rule, int32_t k) {
    if (k < 0) {
        if (epred_count == epred_capacity) {
            int32_t grown = epred_capacity * 2;
            epred_buffer = xresize(epred_buffer, epred_capacity, grown);
            epred_capacity = grown;
        }
        epred_buffer[epred_count++] = state;
        return;
    }
    for (const int32_t* q = getpred(state, rules[rule].rhs[k]); *q >= 0; q++) {
        epred_steps++;
        epred_walk(*q, rule, k - 1);
    }
}

// The states from which a's rule, read up to a's dot, leads to s; ends with -1. The result
// is the static list for zero or one state, otherwise a new array for the caller to release.
static int32_t* epred(int32_t s, int32_t a) {
    bool trace = tracelevel >= 1 && tracelevel <= 3;
    if (trace) std::printf("epred(%d,[%s]) ", s, pitem(a));
    epred_count = 0;
    epred_steps = 0;
    epred_walk(s, item_rule[a], item_pos[a] - 1);
    lalr_epred += static_cast<uint32_t>(epred_steps);
    if (trace) {
        std::printf("(%d recurs) ", epred_steps);
        for (int32_t i = 0; i < epred_count; i++) std::printf("%d ", epred_buffer[i]);
        std::printf("\n");
    }
    if (epred_count == 0) {
        std::printf("EPRED: zero elements: state %d, item %s\n", s, pitem(a));
        single_list[0] = -1;
        return single_list;
    }
    if (epred_count == 1) {
        single_list[0] = epred_buffer[0];
        single_list[1] = -1;
        return single_list;
    }
    int32_t* list = xnew<int32_t>(epred_count + 1);
    for (int32_t i = 0; i < epred_count; i++) list[i] = epred_buffer[i];
    list[epred_count] = -1;
    return list;
}

// Adds the tokens readable in state t, following gotos on nullable variables.
static void trans(int32_t t) {
    memo_add(visited_states, t);
    for (const int32_t* b = states[t]->items; *b >= 0; b++) {
        if (item_flags[*b] & ITEM_FINAL) continue;
        SymbolId x = item_symbol[*b];
        if (x >= 0) {
            add_token(x);
        } else if (set_has(nullable, -x)) {
            int32_t u = getgv(t, x);
            if (!memo_has(visited_states, u)) {
                transitions++;
                trans(u);
            }
        }
    }
}

// Adds the tokens that can follow the left side A of a's rule in the contexts leading to s:
// what each context state reads after A, and through items with a nullable tail after A,
// what follows their own left sides.
static void lalr1(int32_t a, int32_t s) {
    if (tracelevel == 1) print_state(s);
    int32_t* list = epred(s, a);
    // The static list is refilled by the nested searches below: keep this one's copy.
    int32_t single[2];
    if (list == single_list) {
        single[0] = single_list[0];
        single[1] = single_list[0] < 0 ? -1 : single_list[1];
        list = single;
    }
    int32_t lhs = rules[item_rule[a]].lhs;
    for (const int32_t* p = list; *p >= 0; p++) {
        int32_t q = *p;
        int32_t pair = q * nvar + lhs;
        if (memo_has(done_pairs, pair)) continue;
        memo_add(done_pairs, pair);
        trans(getgv(q, -lhs));
        for (const int32_t* g = states[q]->items; *g >= 0; g++) {
            if ((item_flags[*g] & ITEM_NULLTAIL) && item_symbol[*g] == -lhs) {
                recursions++;
                lalr1(*g, q);
            }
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
static uint16_t* lalr(int32_t a, int32_t s) {
    lalr_calls++;
    bool trace = tracelevel >= 1 && tracelevel <= 3;
    if (trace) std::printf("lalr([%s], %d)\n", pitem(a), s);
    if (tracelevel == 1 || tracelevel == 2) print_state(s);
    memo_clear(visited_states);
    memo_clear(done_pairs);
    recursions = transitions = 0;
    result = nullptr;
    if (item_rule[a] == 0)
        add_token(0);
    else
        lalr1(a, s);
    lalr_recurs += static_cast<uint32_t>(recursions);
    lalr_trans += static_cast<uint32_t>(transitions);
    if (trace) {
        std::printf(" recursions: %d lalr1, %d trans\n", recursions, transitions);
        std::printf("returns {%s}\n", result ? set_text(result) : "");
    }
    if (tracelevel == 1 || tracelevel == 2) print_state(s);
    return result;
}

// The phase: refuses automata whose pair matrix would pass the capacity limit, then gives
// every final item of every inconsistent state its lookahead entry (newest item first).
void resolve_conflicts() {
    lalr_calls = lalr_recurs = lalr_trans = lalr_epred = 0;
    int64_t pairs = static_cast<int64_t>(nstate) * nvar;
    int64_t words = ((pairs + 7) / 8 + 1) / 2;
    if (words / BLOCK_WORDS >= MAX_FULL_BLOCKS)
        fatal("Too many variables and states (%d, %d)\n", nvar, nstate);
    memo_init(visited_states, stateset_words);
    memo_init(done_pairs, static_cast<int32_t>(words));
    epred_capacity = 100;
    epred_buffer = xnew<int32_t>(epred_capacity);

    for (int32_t s = 0; s < nstate; s++) {
        StateRecord* st = states[s];
        if (!(st->flags & (STATE_SR | STATE_RR))) continue;
        for (const int32_t* a = st->items; *a >= 0; a++) {
            if (!(item_flags[*a] & ITEM_FINAL)) continue;
            uint16_t* set = lalr(*a, s);
            if (!set) continue;
            LookaheadEntry* e = xnew<LookaheadEntry>(1);
            *e = LookaheadEntry{*a, set, st->lookaheads};
            st->lookaheads = e;
        }
    }

    memo_release(visited_states);
    memo_release(done_pairs);
    xdelete(epred_buffer, epred_capacity);
    epred_buffer = nullptr;
    if (tracelevel >= 1 && tracelevel <= 3)
        for (int32_t s = 0; s < nstate; s++) print_state(s);
}

} // namespace vorg
