// LR(0) state generation: builds the states breadth first from the closure of $accept, finds
// duplicates through the 201-bucket hash on item_sum, records transitions, predecessors and
// flags, then compacts the storage. Writes states, nstate, inconsistent_states and counters.
#include "analysis/analysis.h"
#include "automaton/storage.h"
#include "driver/memory.h"
#include "driver/settings.h"
#include "driver/stats.h"

#include <cstdio>

namespace vorg {

static GotoNode** goto_of; // while a state is done: its node for each symbol (offset by nvar)

static bool tracing() {
    return tracelevel == 1 || tracelevel == 2;
}

// Adds an advanced kernel item to a state under construction, with the closure of the
// variable after its dot; the hash key and the product follow every kernel item.
static void add_item(StateRecord* t, int32_t a) {
    t->item_sum = static_cast<uint16_t>(t->item_sum + static_cast<uint16_t>(a));
    t->item_product *= static_cast<uint32_t>(a);
    if (tracing()) std::printf("adding item [%s]\n", pitem(a));
    if (!t->itemset) t->itemset = set_new(itemset_words);
    set_add(t->itemset, a);
    if (!(item_flags[a] & ITEM_FINAL) && item_symbol[a] < 0)
        set_union(t->itemset, vars[-item_symbol[a]].closure, itemset_words);
}

// The state that holds t's item set: an equal existing state (t goes back to the free list)
// or t itself, entered under the next number.
static StateRecord* intern_state(StateRecord* t) {
    int bucket = t->item_sum % 201;
    for (ListNode* p = buckets[bucket]; p; p = p->next) {
        StateRecord* q = states[p->value];
        if (q->item_product != t->item_product) continue;
        int w = 0;
        while (w < itemset_words && q->itemset[w] == t->itemset[w]) w++;
        if (w < itemset_words) continue;
        state_resets++;
        if (tracing()) std::printf(" dumping copy of %d\n", q->number);
        free_state(t);
        return q;
    }
    if (nstate == state_capacity - 1) {
        states = xresize(states, state_capacity, state_capacity + 10);
        for (int i = state_capacity; i < state_capacity + 10; i++) states[i] = nullptr;
        state_capacity += 10;
    }
    if (tracelevel >= 1 && tracelevel <= 4) std::printf(" new state %d\n", nstate);
    t->number = nstate;
    states[nstate] = t;
    buckets[bucket] = pushnode(buckets[bucket], nstate);
    return states[nstate++];
}

// Records that state s enters t on symbol x. States are done in increasing order, so s can
// only be in the list already as its newest entry.
static void set_pred(StateRecord* t, SymbolId x, int32_t s) {
    if (tracing()) std::printf("setting pred(%d, %s) = %d\n", t->number, symname(x), s);
    PredEntry* e = t->preds;
    while (e && e->symbol != x) e = e->next;
    if (!e) {
        e = xnew<PredEntry>(1);
        *e = PredEntry{x, pushnode(nullptr, s), nullptr, t->preds};
        t->preds = e;
        pred_space += 2;
    }
    if (tracelevel == 1) std::printf("looking for %d in pred list\n", s);
    if (e->state_list->value == s) return;
    if (tracelevel == 1) std::printf("adding state %d to pred list\n", s);
    e->state_list = pushnode(e->state_list, s);
    pred_space += 1;
}

// Computes the transitions of state s: one target per symbol after a dot, built from the
// advanced items; the targets are interned in list order (newest symbol first), which fixes
// the numbering of new states. Then predecessors and flags.
static void do_state(int32_t s) {
    StateRecord* st = states[s];
    if (tracing()) std::printf("doing state %d,", s);
    int reductions = 0;
    for (int w = 0; w < itemset_words; w++) {
        uint16_t bits = st->itemset[w];
        for (int k = 0; bits; k++, bits >>= 1) {
            if (!(bits & 1)) continue;
            int32_t b = w * 16 + k;
            items_total++;
            // Kernel items are those a state is built from: the advanced items added to it
            // (dot past the start), and item 0 for state 0. Closure items have the dot first.
            if (item_pos[b] > 0 || b == 0) kernel_items++;
            if (item_flags[b] & ITEM_FINAL) {
                reductions++;
                continue;
            }
            if (b == 1) {
                st->flags |= STATE_ACCEPT | STATE_SHIFTS;
                continue;
            }
            if (tracing()) std::printf(" item is %s\n", pitem(b));
            SymbolId x = item_symbol[b];
            if (x >= 0) st->flags |= STATE_SHIFTS;
            GotoNode*& node = goto_of[x + nvar];
            if (!node) {
                node = new_goto();
                *node = GotoNode{x, alloc_state(), st->goto_list};
                st->goto_list = node;
            }
            add_item(node->target, b + 1);
        }
    }
    for (GotoNode* g = st->goto_list; g; g = g->next) {
        goto_of[g->symbol + nvar] = nullptr;
        g->target = intern_state(g->target);
    }
    if (st->goto_list) {
        goto_space++;
        for (GotoNode* g = st->goto_list; g; g = g->next) {
            set_pred(g->target, g->symbol, s);
            goto_space++;
        }
    }
    if (reductions > 0) {
        st->flags |= STATE_REDUCES;
        if (reductions > 1) {
            st->flags |= STATE_RR;
            inconsistent_states = true;
        }
        // A state that only shifts is consistent: the shift test counts only with a reduction.
        if (st->flags & STATE_SHIFTS) {
            st->flags |= STATE_SR;
            inconsistent_states = true;
        }
    }
    if (tracing()) print_state(s);
}

// The whole automaton: state 0 is the closure of $accept; every state is done in number
// order, so states are built breadth first; then the storage is compacted.
void generate_states() {
    if (states) release_states();
    nstate = 0;
    goto_space = pred_space = 0;
    inconsistent_states = states_compacted = false;
    state_resets = items_total = kernel_items = states_wasted = 0;
    state_capacity = 2 * nrule;
    states = xnewz<StateRecord*>(state_capacity);
    clearsyms();
    prealloc_states(nrule * 3 / 2);
    goto_of = xnewz<GotoNode*>(ntoken + nvar);

    StateRecord* t = alloc_state();
    if (t->itemset) set_free(t->itemset, itemset_words);
    t->itemset = vars[0].closure;
    intern_state(t);
    for (int32_t s = 0; s < nstate; s++) do_state(s);

    xdelete(goto_of, ntoken + nvar);
    goto_of = nullptr;
    stateset_words = set_words(nstate);
    compact_states();
    // The closures are read only while states are built; $accept's went with state 0.
    for (int v = 1; v < nvar; v++) {
        set_free(vars[v].closure, itemset_words);
        vars[v].closure = nullptr;
    }
    if (tracelevel >= 1 && tracelevel <= 4) {
        std::printf("States (%d), %d misses, mem = %d\n\n", nstate, static_cast<int>(state_resets),
                    static_cast<int>(mem_current));
        for (int s = 0; s < nstate; s++) print_state(s);
        if (tracing()) print_state_hash();
    }
}

} // namespace vorg
