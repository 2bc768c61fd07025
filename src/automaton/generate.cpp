// SPDX-License-Identifier: MIT
// LR(0) state generation: builds the states breadth first from the closure of $accept, finds
// duplicates by their kernels, records transitions, predecessors and flags, writes each
// state's item list as it is done, then compacts the storage. Writes states, nstate,
// inconsistent_states, the state chains (state_buckets) and the counters.
#include "automaton/storage.h"
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/stats.h"

#include <cstdio>

namespace vorg {

// The working storage of state generation, owned by generate_states for the phase.
struct Generator {
    GotoNode** goto_of =
        nullptr; // while a state is done: its node for each symbol (offset by nvar)
    // The one item set in use: the state being done builds its kernel and closure here. Only
    // the words from work_low to work_high (exclusive) can be non-zero, so building, walking
    // and clearing it cost the words a state touches, not the whole universe.
    uint16_t* work = nullptr;
    int work_low = 0, work_high = 0;
    // The non-zero words of each variable's closure: from closure_low[v] to closure_high[v],
    // packed one variable after the other into closure_words from closure_at[v] on. The full
    // closure sets are released once packed: mostly zero words, they would be the largest
    // allocation of the phase.
    int* closure_low = nullptr;
    int* closure_high = nullptr;
    int32_t* closure_at = nullptr;
    uint16_t* closure_words = nullptr;
    int32_t closure_total = 0;
    // Duplicate index: open addressing over state numbers (-1 free), keyed by kernel_hash.
    // Finding an equal state costs a probe or two (the chains of state_buckets on item_sum
    // are kept for the traces only).
    int32_t* slots = nullptr;
    uint32_t slot_mask = 0; // slot count minus one (a power of two)
};

// Appends an item to a record's kernel; the array doubles and is kept when the record is
// reused, so kernels cost no allocation once the free list has warmed up.
static void push_kernel(StateRecord* t, int32_t a) {
    if (t->kernel_size == t->kernel_capacity) {
        int32_t capacity = t->kernel_capacity > 0 ? 2 * t->kernel_capacity : 4;
        t->kernel = xresize(t->kernel, t->kernel_capacity, capacity);
        t->kernel_capacity = capacity;
    }
    t->kernel[t->kernel_size++] = a;
}

// Adds an advanced kernel item to a state under construction; the hash key and the product
// follow every kernel item. Items arrive in increasing order, so the kernel stays sorted.
// The closure of the variable after the dot is added when the state is done.
static void add_item(const Diagnostics& diag, Grammar& gr, Automaton& au, StateRecord* t,
                     int32_t a) {
    t->item_sum = static_cast<uint16_t>(t->item_sum + static_cast<uint16_t>(a));
    t->item_product *= static_cast<uint32_t>(a);
    if (tracing(diag, 1, 2)) std::printf("adding item [%s]\n", pitem(gr, au, a));
    push_kernel(t, a);
}

// The index key: a multiplicative mix of the kernel's items, so that kernels with equal sums
// and products (whose products often end in many zero bits) still spread over the slots.
static uint32_t hash_kernel(const int32_t* k, int32_t n) {
    uint64_t h = 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(n);
    for (int32_t i = 0; i < n; i++) {
        h ^= static_cast<uint32_t>(k[i]);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    return static_cast<uint32_t>(h);
}

// Equal kernels: the stored hash first, then the sizes, then the items.
static bool same_kernel(const StateRecord* q, const StateRecord* t) {
    if (q->kernel_hash != t->kernel_hash || q->kernel_size != t->kernel_size) return false;
    for (int32_t i = 0; i < t->kernel_size; i++)
        if (q->kernel[i] != t->kernel[i]) return false;
    return true;
}

// Enters state n at the first free slot from its hash on.
static void index_insert(Automaton& au, Generator& gen, int32_t n) {
    uint32_t i = au.states[n]->kernel_hash & gen.slot_mask;
    while (gen.slots[i] >= 0) i = (i + 1) & gen.slot_mask;
    gen.slots[i] = n;
}

// Keeps the index at most half full: doubles it and enters every state again.
static void index_reserve(Automaton& au, Generator& gen) {
    if (2 * static_cast<uint32_t>(au.nstate + 1) <= gen.slot_mask + 1) return;
    xdelete(gen.slots, gen.slot_mask + 1);
    gen.slot_mask = 2 * (gen.slot_mask + 1) - 1;
    gen.slots = xnew<int32_t>(gen.slot_mask + 1);
    for (uint32_t i = 0; i <= gen.slot_mask; i++) gen.slots[i] = -1;
    for (int32_t n = 0; n < au.nstate; n++) index_insert(au, gen, n);
}

// The state that holds t's item set: an equal existing state (t goes back to the free list)
// or t itself, entered under the next number. Two states are equal when their kernels are:
// the closure follows from the kernel, and kernel items (dot past the start, or item 0 in
// state 0) are never closure items.
static StateRecord* intern_state(const Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au,
                                 Generator& gen, StateRecord* t) {
    int bucket = t->item_sum % HASH_BUCKETS;
    t->kernel_hash = hash_kernel(t->kernel, t->kernel_size);
    for (uint32_t i = t->kernel_hash & gen.slot_mask; gen.slots[i] >= 0;
         i = (i + 1) & gen.slot_mask) {
        StateRecord* q = au.states[gen.slots[i]];
        if (!same_kernel(q, t)) continue;
        stats.state_resets++;
        if (tracing(diag, 1, 2)) std::printf(" dumping copy of %d\n", q->number);
        free_state(au, t);
        return q;
    }
    if (au.nstate == au.state_capacity - 1) {
        int old = au.state_capacity;
        grow_step(au.states, au.state_capacity);
        for (int i = old; i < au.state_capacity; i++) au.states[i] = nullptr;
    }
    if (tracing(diag, 1, 4)) std::printf(" new state %d\n", au.nstate);
    t->number = au.nstate;
    au.states[au.nstate] = t;
    // The chains on item_sum serve only the traces (the hash-table listing and their memory
    // figures); without a trace their nodes would be the largest part of the node pool.
    if (diag.tracelevel != 0)
        au.state_buckets[bucket] = pushnode(gr, au.state_buckets[bucket], au.nstate);
    index_reserve(au, gen);
    index_insert(au, gen, au.nstate);
    return au.states[au.nstate++];
}

// Unions v's closure into the work set and widens the touched range.
static void add_closure(Generator& gen, int v) {
    int low = gen.closure_low[v], high = gen.closure_high[v];
    if (low >= high) return;
    const uint16_t* c = gen.closure_words + gen.closure_at[v];
    for (int w = low; w < high; w++) gen.work[w] |= c[w - low];
    if (low < gen.work_low) gen.work_low = low;
    if (high > gen.work_high) gen.work_high = high;
}

// Builds state s's item set in the work set: its kernel items and the closures of the
// variables after their dots. State 0 is the closure of $accept itself.
static void build_items(Grammar& gr, Automaton& au, Generator& gen, const StateRecord* st) {
    gen.work_low = gr.itemset_words;
    gen.work_high = 0;
    if (st->number == 0) {
        add_closure(gen, 0);
        return;
    }
    for (int32_t i = 0; i < st->kernel_size; i++) {
        int32_t a = st->kernel[i];
        set_add(gen.work, a);
        if (a / 16 < gen.work_low) gen.work_low = a / 16;
        if (a / 16 + 1 > gen.work_high) gen.work_high = a / 16 + 1;
        if (!(au.item_flags[a] & ITEM_FINAL) && au.item_symbol[a] < 0)
            add_closure(gen, -au.item_symbol[a]);
    }
}

// Records that state s enters t on symbol x. States are done in increasing order, so s can
// only be in the entry already as its newest state. Only the count is kept: compaction
// writes the states from the transitions themselves.
static void set_pred(const Diagnostics& diag, Grammar& gr, Automaton& au, StateRecord* t,
                     SymbolId x, int32_t s) {
    if (tracing(diag, 1, 2))
        std::printf("setting pred(%d, %s) = %d\n", t->number, symname(gr, x), s);
    PredEntry* e = t->preds;
    while (e && e->symbol != x) e = e->next;
    if (!e) {
        e = new_pred(au);
        *e = PredEntry{x, s, 1, 0, t->preds};
        t->preds = e;
        au.pred_space += 2;
    }
    if (tracing(diag, 1, 1)) std::printf("looking for %d in pred list\n", s);
    if (e->newest == s) return;
    if (tracing(diag, 1, 1)) std::printf("adding state %d to pred list\n", s);
    e->newest = s;
    e->count++;
    au.pred_space += 1;
}

// Computes the transitions of state s: one target per symbol after a dot, built from the
// advanced items; the targets are interned in list order (newest symbol first), which fixes
// the numbering of new states. Then predecessors and flags. The state's item set lives in
// the work set only for this call: its item list and its transitions are written in their
// compact form before the set is cleared.
static void do_state(const Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au,
                     Generator& gen, int32_t s) {
    StateRecord* st = au.states[s];
    if (tracing(diag, 1, 2)) std::printf("doing state %d,", s);
    build_items(gr, au, gen, st);
    st->itemset = gen.work;
    reserve_items(au, (gen.work_high > gen.work_low ? (gen.work_high - gen.work_low) * 16 : 0) + 1);
    st->items_at = au.item_buffer_used;
    int32_t* list = au.item_buffer + au.item_buffer_used;
    int reductions = 0;
    // The item tables stay as seti made them while states are generated.
    const int32_t* item_pos = au.item_pos;
    const uint8_t* item_flags = au.item_flags;
    const SymbolId* item_symbol = au.item_symbol;
    const bool trace = tracing(diag, 1, 2);
    uint32_t items = 0, kernels = 0;
    for (int w = gen.work_low; w < gen.work_high; w++) {
        uint16_t bits = gen.work[w];
        for (int k = 0; bits; k++, bits >>= 1) {
            if (!(bits & 1)) continue;
            int32_t b = w * 16 + k;
            *list++ = b;
            items++;
            // Kernel items are those a state is built from: the advanced items added to it
            // (dot past the start), and item 0 for state 0. Closure items have the dot first.
            if (item_pos[b] > 0 || b == 0) kernels++;
            if (item_flags[b] & ITEM_FINAL) {
                reductions++;
                continue;
            }
            if (b == 1) {
                st->flags |= STATE_ACCEPT | STATE_SHIFTS;
                continue;
            }
            if (trace) std::printf(" item is %s\n", pitem(gr, au, b));
            SymbolId x = item_symbol[b];
            if (x >= 0) st->flags |= STATE_SHIFTS;
            GotoNode*& node = gen.goto_of[x + gr.nvar];
            if (!node) {
                node = new_goto(au);
                *node = GotoNode{x, alloc_state(diag, au), st->goto_list};
                st->goto_list = node;
            }
            add_item(diag, gr, au, node->target, b + 1);
        }
    }
    *list++ = -1;
    stats.items_total += items;
    stats.kernel_items += kernels;
    au.item_buffer_used = static_cast<int32_t>(list - au.item_buffer);
    for (GotoNode* g = st->goto_list; g; g = g->next) {
        gen.goto_of[g->symbol + gr.nvar] = nullptr;
        g->target = intern_state(diag, gr, stats, au, gen, g->target);
    }
    if (st->goto_list) {
        au.goto_space++;
        for (GotoNode* g = st->goto_list; g; g = g->next) {
            set_pred(diag, gr, au, g->target, g->symbol, s);
            au.goto_space++;
        }
    }
    if (reductions > 0) {
        st->flags |= STATE_REDUCES;
        if (reductions > 1) {
            st->flags |= STATE_RR;
            au.inconsistent_states = true;
        }
        // A state that only shifts is consistent: the shift test counts only with a reduction.
        if (st->flags & STATE_SHIFTS) {
            st->flags |= STATE_SR;
            au.inconsistent_states = true;
        }
    }
    if (tracing(diag, 1, 2)) print_state(gr, au, s);
    write_gotos(au, st);
    for (int w = gen.work_low; w < gen.work_high; w++) gen.work[w] = 0;
    st->itemset = nullptr;
}

// The whole automaton: state 0 is the closure of $accept; every state is done in number
// order, so states are built breadth first; then the storage is compacted.
void generate_states(const Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au) {
    Generator gen;
    if (au.states) release_states(gr, au);
    au.nstate = 0;
    au.goto_space = au.pred_space = 0;
    au.inconsistent_states = au.states_compacted = false;
    stats.state_resets = stats.items_total = stats.kernel_items = stats.states_wasted = 0;
    au.state_capacity = 2 * gr.nrule;
    // Entries are written as states are numbered and read only below nstate, so the table is
    // not cleared: its pages beyond the last state are never touched.
    au.states = xnew<StateRecord*>(au.state_capacity);
    clearsyms(gr);
    clear_hash(au.state_buckets);
    prealloc_states(au, gr.nrule * 3 / 2);
    gen.goto_of = xnewz<GotoNode*>(gr.ntoken + gr.nvar);
    gen.work = set_new(gr.itemset_words);
    gen.closure_low = xnew<int>(gr.nvar);
    gen.closure_high = xnew<int>(gr.nvar);
    for (int v = 0; v < gr.nvar; v++) {
        const uint16_t* c = gr.vars[v].closure;
        int low = 0, high = gr.itemset_words;
        while (low < high && !c[low]) low++;
        while (high > low && !c[high - 1]) high--;
        gen.closure_low[v] = low;
        gen.closure_high[v] = high;
    }
    gen.closure_at = xnew<int32_t>(gr.nvar);
    gen.closure_total = 0;
    for (int v = 0; v < gr.nvar; v++) {
        gen.closure_at[v] = gen.closure_total;
        gen.closure_total += gen.closure_high[v] - gen.closure_low[v];
    }
    gen.closure_words = xnew<uint16_t>(gen.closure_total + 1);
    for (int v = 0; v < gr.nvar; v++) {
        for (int w = gen.closure_low[v]; w < gen.closure_high[v]; w++)
            gen.closure_words[gen.closure_at[v] + w - gen.closure_low[v]] = gr.vars[v].closure[w];
        set_free(gr.vars[v].closure, gr.itemset_words);
        gr.vars[v].closure = nullptr;
    }
    gen.slot_mask = 1023;
    gen.slots = xnew<int32_t>(gen.slot_mask + 1);
    for (uint32_t i = 0; i <= gen.slot_mask; i++) gen.slots[i] = -1;

    // State 0's kernel is item 0; its item set is the closure of $accept, and its sum and
    // product stay at 0 and 1, since no item goes through add_item.
    StateRecord* t = alloc_state(diag, au);
    push_kernel(t, 0);
    intern_state(diag, gr, stats, au, gen, t);
    for (int32_t s = 0; s < au.nstate; s++) do_state(diag, gr, stats, au, gen, s);

    xdelete(gen.slots, gen.slot_mask + 1);
    gen.slots = nullptr;
    xdelete(gen.closure_low, gr.nvar);
    xdelete(gen.closure_high, gr.nvar);
    xdelete(gen.closure_at, gr.nvar);
    xdelete(gen.closure_words, gen.closure_total + 1);
    set_free(gen.work, gr.itemset_words);
    gen.work = nullptr;
    xdelete(gen.goto_of, gr.ntoken + gr.nvar);
    gen.goto_of = nullptr;
    gr.stateset_words = set_words(au.nstate);
    compact_states(stats, au);
    if (tracing(diag, 1, 4)) {
        std::printf("States (%d), %d misses, mem = %d\n\n", au.nstate,
                    static_cast<int>(stats.state_resets), static_cast<int>(mem_current));
        for (int s = 0; s < au.nstate; s++) print_state(gr, au, s);
        if (tracing(diag, 1, 2)) print_state_hash(au);
    }
    // The state hash was the last user of the node pool until the packer: its blocks go.
    clearsyms(gr);
    clear_hash(au.state_buckets);
}

} // namespace vorg
