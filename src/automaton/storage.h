// State storage shared by state generation and compaction: the record pool with its free
// list, the transition-node pool, and the space counters that size the compact vectors.
#pragma once

#include "automaton/automaton.h"

#include <cstdint>

namespace vorg {

extern int state_capacity; // entries of the states table
extern int32_t goto_space; // slots of all transition vectors, headers included
extern int32_t pred_space; // entries of all predecessor arrays, terminators included

// Preallocates a block of n records and chains them into the free list in address order.
void prealloc_states(int n);
// A cleared record: from the free list (its item set cleared) or newly allocated.
StateRecord* alloc_state();
// Gives a record back to the front of the free list; it keeps its item set.
void free_state(StateRecord* t);
// A transition node from the pool of 200-node blocks.
GotoNode* new_goto();
// Turns every state into the compact form and releases the working storage.
void compact_states();

} // namespace vorg
