// SPDX-License-Identifier: MIT
// State storage: the record pool and free list, the transition-node pool, the item lists
// written as states are done, the compaction of all states into three exactly sized vectors
// (transitions, items, predecessors), the lookups in the compact form, and the release.
#include "automaton/storage.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/stats.h"

#include <algorithm>
#include <cstdio>

namespace vorg {

constexpr int GOTO_BLOCK = 200;
struct GotoBlock {
    GotoBlock* next;
    GotoNode nodes[GOTO_BLOCK];
};

constexpr int PRED_BLOCK = 256;
struct PredBlock {
    PredBlock* next;
    PredEntry entries[PRED_BLOCK];
};

static bool in_block(Automaton& au, const StateRecord* t) {
    return t >= au.block && t < au.block + au.block_size;
}
static unsigned identity(const void* p) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p));
}

// The block's records are handed out in order and cleared only then, so the pages of those
// never needed are never touched (they stay out of the resident memory).
void prealloc_states(Automaton& au, int n) {
    au.block_size = n;
    au.block = xnew<StateRecord>(n);
    au.block_next = 0;
    au.free_list = nullptr;
}

// The buffers grow by a quarter, so writing all lists costs amortised constant time per
// entry while at most a fifth of a buffer stands empty when generation ends.
template <class T> static void reserve(T*& buffer, int32_t used, int32_t& capacity, int32_t n) {
    if (used + n <= capacity) return;
    int32_t room = capacity > 0 ? capacity : 1024;
    while (used + n > room) room += room / 4;
    buffer = xresize(buffer, capacity, room);
    capacity = room;
}

void reserve_items(Automaton& au, int32_t n) {
    reserve(au.item_buffer, au.item_buffer_used, au.item_buffer_capacity, n);
}

// Records come from the front of the free list, keeping their kernel array, which is emptied
// in constant time, then from the block in order; only when both are used up is a single
// record allocated.
StateRecord* alloc_state(const Diagnostics& diag, Automaton& au) {
    StateRecord* t = au.free_list;
    if (t) {
        if (tracing(diag, 1, 1)) std::printf(" reusing 0x%x\n", identity(t));
        au.free_list = t->free_next;
    } else if (au.block_next < au.block_size) {
        t = &au.block[au.block_next++];
        *t = StateRecord{};
        if (tracing(diag, 1, 1)) std::printf(" reusing 0x%x\n", identity(t));
    } else {
        t = xnewz<StateRecord>(1);
        if (tracing(diag, 1, 1)) std::printf(" creating 0x%x\n", identity(t));
    }
    t->free_next = nullptr;
    t->preds = nullptr;
    t->goto_list = nullptr;
    t->lookaheads = nullptr;
    t->kernel_size = 0;
    t->gotos_at = -1;
    t->item_sum = 0;
    t->item_product = 1;
    t->flags = 0;
    return t;
}

void free_state(Automaton& au, StateRecord* t) {
    t->free_next = au.free_list;
    au.free_list = t;
}

GotoNode* new_goto(Automaton& au) {
    if (au.goto_free) {
        GotoNode* g = au.goto_free;
        au.goto_free = g->next;
        return g;
    }
    if (!au.goto_blocks || au.goto_used == GOTO_BLOCK) {
        GotoBlock* b = xnew<GotoBlock>(1);
        b->next = au.goto_blocks;
        au.goto_blocks = b;
        au.goto_used = 0;
    }
    return &au.goto_blocks->nodes[au.goto_used++];
}

PredEntry* new_pred(Automaton& au) {
    if (!au.pred_blocks || au.pred_used == PRED_BLOCK) {
        PredBlock* b = xnew<PredBlock>(1);
        b->next = au.pred_blocks;
        au.pred_blocks = b;
        au.pred_used = 0;
    }
    return &au.pred_blocks->entries[au.pred_used++];
}

// The transitions of a state in the working form: its written entries, or its list while it
// is being done; f is called with each (symbol, target number).
template <class F> static void each_working_goto(const Automaton& au, const StateRecord* st, F f) {
    if (st->goto_list) {
        for (const GotoNode* g = st->goto_list; g; g = g->next) f(g->symbol, g->target->number);
    } else if (st->gotos_at >= 0) {
        const GotoEntry* v = au.goto_buffer + st->gotos_at;
        for (int32_t i = 1; i < v[0].symbol; i++) f(v[i].symbol, v[i].target);
    }
}

void working_preds(Automaton& au, const StateRecord* st, const PredEntry* e, vec<int32_t>& out) {
    out.clear();
    for (int32_t p = au.nstate - 1; p >= 0; p--)
        each_working_goto(au, au.states[p], [&](SymbolId x, int32_t target) {
            if (x == e->symbol && target == st->number) out.push_back(p);
        });
}

// The header counts itself and the entries; the entries keep the order of the list.
void write_gotos(Automaton& au, StateRecord* st) {
    if (!st->goto_list) return;
    int32_t n = 1;
    GotoNode* last = st->goto_list;
    for (GotoNode* g = st->goto_list; g; g = g->next, n++) last = g;
    reserve(au.goto_buffer, au.goto_buffer_used, au.goto_buffer_capacity, n);
    GotoEntry* v = au.goto_buffer + au.goto_buffer_used;
    v[0] = GotoEntry{0, n};
    int32_t i = 1;
    for (GotoNode* g = st->goto_list; g; g = g->next)
        v[i++] = GotoEntry{g->target->number, g->symbol};
    st->gotos_at = au.goto_buffer_used;
    au.goto_buffer_used += n;
    last->next = au.goto_free;
    au.goto_free = st->goto_list;
    st->goto_list = nullptr;
}

static void release_kernel(StateRecord* t) {
    if (t->kernel) xdelete(t->kernel, t->kernel_capacity);
    t->kernel = nullptr;
    t->kernel_size = t->kernel_capacity = 0;
}

// The unused records go (their kernels released; those outside the block counted as
// released, those inside as wasted); the transitions and the item lists, written as the
// states were done, are checked against the sizes counted during generation and linked to
// their states; the predecessors of every state are copied into one vector.
void compact_states(Stats& stats, Automaton& au) {
    for (StateRecord* t = au.free_list; t;) {
        StateRecord* next = t->free_next;
        release_kernel(t);
        if (in_block(au, t))
            stats.states_wasted++;
        else
            xdelete(t, 1);
        t = next;
    }
    au.free_list = nullptr;
    stats.states_wasted += au.block_size - au.block_next; // the block's records never used

    int32_t size = au.goto_space > 0 ? au.goto_space : 1;
    if (au.goto_buffer_used != au.goto_space)
        internal_error("gspace: should be %d, is %d", au.goto_space, au.goto_buffer_used);
    au.goto_vector = xresize(au.goto_buffer, au.goto_buffer_capacity, size);
    au.goto_buffer = nullptr;
    au.goto_buffer_used = au.goto_buffer_capacity = 0;
    for (int s = 0; s < au.nstate; s++) {
        StateRecord* st = au.states[s];
        st->gotos = st->gotos_at < 0 ? &au.empty_header : au.goto_vector + st->gotos_at;
    }
    au.goto_free = nullptr;
    while (au.goto_blocks) {
        GotoBlock* next = au.goto_blocks->next;
        xdelete(au.goto_blocks, 1);
        au.goto_blocks = next;
    }

    au.item_vector_size = static_cast<int32_t>(stats.items_total) + au.nstate;
    if (au.item_buffer_used != au.item_vector_size)
        internal_error("ispace: should be %d, is %d\n", au.item_vector_size, au.item_buffer_used);
    au.item_vector = xresize(au.item_buffer, au.item_buffer_capacity, au.item_vector_size);
    au.item_buffer = nullptr;
    au.item_buffer_used = au.item_buffer_capacity = 0;
    for (int s = 0; s < au.nstate; s++) {
        StateRecord* st = au.states[s];
        st->items = au.item_vector + st->items_at;
        release_kernel(st);
    }

    // Each entry's states are the sources of the transitions into its state on its symbol:
    // placed by the counts, then written from the transitions, highest source first.
    au.pred_vector = xnew<int32_t>(au.pred_space > 0 ? au.pred_space : 1);
    int32_t used = 0;
    for (int s = 0; s < au.nstate; s++) {
        for (PredEntry* e = au.states[s]->preds; e; e = e->next) {
            e->at = used;
            e->newest = 0;
            used += e->count + 1;
        }
    }
    if (used != au.pred_space) internal_error("pspace: should be %d, is %d\n", au.pred_space, used);
    for (int32_t s = au.nstate - 1; s >= 0; s--) {
        const GotoEntry* v = au.states[s]->gotos;
        for (int32_t i = 1; i < v[0].symbol; i++) {
            PredEntry* e = au.states[v[i].target]->preds;
            while (e && e->symbol != v[i].symbol) e = e->next;
            if (!e || e->newest == e->count)
                internal_error("pspace: should be %d, is %d\n", au.pred_space, used + 1);
            au.pred_vector[e->at + e->newest++] = s;
        }
    }
    for (int s = 0; s < au.nstate; s++)
        for (PredEntry* e = au.states[s]->preds; e; e = e->next)
            au.pred_vector[e->at + e->count] = -1;
    au.states_compacted = true;
}

// The target of the state's transition on the symbol.
int32_t getgv(Grammar& gr, Automaton& au, int32_t state, SymbolId symbol) {
    const GotoEntry* v = au.states[state]->gotos;
    int n = v[0].symbol;
    for (int i = 1; i < n; i++)
        if (v[i].symbol == symbol) return v[i].target;
    internal_error("getgv(%d, %s)", state, symname(gr, symbol));
}

// The states that enter the state on the symbol, highest number first, then -1.
const int32_t* getpred(Grammar& gr, Automaton& au, int32_t state, SymbolId symbol) {
    for (const PredEntry* e = au.states[state]->preds; e; e = e->next)
        if (e->symbol == symbol) return au.pred_vector + e->at;
    internal_error("getpred(%d,%s)", state, symname(gr, symbol));
}

const uint16_t* find_lookahead(Automaton& au, int32_t state, int32_t item) {
    for (const LookaheadEntry* e = au.states[state]->lookaheads; e; e = e->next)
        if (e->item == item) return e->set;
    return nullptr;
}

void gather_lookaheads(const Automaton& au, int32_t state, ItemLookaheads& out) {
    auto& sets = out.sets;
    sets.clear();
    for (const LookaheadEntry* e = au.states[state]->lookaheads; e; e = e->next)
        sets.emplace_back(e->item, e->set);
    auto by_item = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(sets.begin(), sets.end(), by_item);
    auto same_item = [](const auto& a, const auto& b) { return a.first == b.first; };
    sets.erase(std::unique(sets.begin(), sets.end(), same_item), sets.end());
}

const uint16_t* lookahead_of(const ItemLookaheads& la, int32_t item) {
    auto at = std::lower_bound(la.sets.begin(), la.sets.end(), item,
                               [](const auto& e, int32_t i) { return e.first < i; });
    return at != la.sets.end() && at->first == item ? at->second : nullptr;
}

// Everything the states own: lookahead entries and their sets, predecessor entries, the
// records outside the preallocated block, the three vectors, the block and the table.
void release_states(Grammar& gr, Automaton& au) {
    if (!au.states) return;
    for (int s = 0; s < au.nstate; s++) {
        StateRecord* st = au.states[s];
        for (LookaheadEntry* e = st->lookaheads; e;) {
            LookaheadEntry* next = e->next;
            set_free(e->set, gr.tokenset_words);
            xdelete(e, 1);
            e = next;
        }
        if (!in_block(au, st)) xdelete(st, 1);
    }
    while (au.pred_blocks) {
        PredBlock* next = au.pred_blocks->next;
        xdelete(au.pred_blocks, 1);
        au.pred_blocks = next;
    }
    au.pred_used = 0;
    xdelete(au.goto_vector, au.goto_space > 0 ? au.goto_space : 1);
    xdelete(au.item_vector, au.item_vector_size);
    xdelete(au.pred_vector, au.pred_space > 0 ? au.pred_space : 1);
    xdelete(au.block, au.block_size);
    xdelete(au.states, au.state_capacity);
    au.goto_vector = nullptr;
    au.item_vector = nullptr;
    au.pred_vector = nullptr;
    au.block = nullptr;
    au.block_size = au.block_next = 0;
    au.states = nullptr;
}

} // namespace vorg
