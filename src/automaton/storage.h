// SPDX-License-Identifier: MIT
// State storage shared by state generation and compaction: the record pool with its free
// list, the transition-node pool, the item lists written as states are done, and the space
// counters that size the compact vectors.
#pragma once

#include "automaton/automaton.h"
#include "base/memory.h"

#include <cstdint>

namespace vorg {

struct Diagnostics;

struct Stats;

// Makes room for n more entries in item_buffer.
void reserve_items(Automaton& au, int32_t n);

// Preallocates a block of n records and chains them into the free list in address order.
void prealloc_states(Automaton& au, int n);
// A cleared record with an empty kernel: from the free list or newly allocated.
StateRecord* alloc_state(const Diagnostics& diag, Automaton& au);
// Gives a record back to the front of the free list; it keeps its kernel array.
void free_state(Automaton& au, StateRecord* t);
// A transition node: one given back, or a new one from the pool of 200-node blocks.
GotoNode* new_goto(Automaton& au);
// Writes a done state's transitions, in list order, into the buffer that compaction takes
// over as the shared transition vector, and gives the list's nodes back for reuse.
void write_gotos(Automaton& au, StateRecord* st);
// A predecessor entry from the pool of blocks that the state storage releases as a whole.
PredEntry* new_pred(Automaton& au);
// The predecessors recorded so far in a working-form entry of st, newest first: the states
// done so far (and the one being done) that enter st on the entry's symbol.
void working_preds(Automaton& au, const StateRecord* st, const PredEntry* e, vec<int32_t>& out);
// Turns every state into the compact form and releases the working storage.
void compact_states(Stats& stats, Automaton& au);

} // namespace vorg
