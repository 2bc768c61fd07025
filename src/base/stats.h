// The phase driver's bookkeeping: the announcements with their timing and memory figures, the
// statistics counters that the phases maintain, and the conflict-count lines.
#pragma once

#include <cstdint>

namespace vorg {

// Statistics counters, each maintained by the phase named with it.
extern uint32_t states_wasted;     // state generation: preallocated records never used
extern uint32_t state_resets;      // state generation: new states equal to an existing one
extern uint32_t items_total;       // state generation: items of all states
extern uint32_t kernel_items;      // state generation: kernel items of all states
extern uint32_t lalr_calls;        // lookaheads: searches
extern uint32_t lalr_recurs;       // lookaheads: lalr1 calls made by lalr1
extern uint32_t lalr_trans;        // lookaheads: trans calls made by trans
extern uint32_t lalr_epred;        // lookaheads: epred steps
extern uint32_t action_entries;    // packing: elements of act
extern uint32_t goto_entries;      // packing: elements of go
extern uint32_t exception_states;  // action selection: states with an exception list
extern uint32_t exception_entries; // action selection: values pushed on the exception list
extern uint32_t merge_saved;       // packing: list values saved by sharing lists
extern uint32_t simple_elim;       // emission: bytes saved by simple states
extern uint32_t errdefault_elim;   // renumbering: bytes saved by error defaults
extern uint32_t optimizer_in;      // packing: list values read back
extern uint32_t optimizer_out;     // packing: values written into the packed tables
extern uint32_t table_bytes;       // packing and emission: bytes of all emitted tables
extern uint32_t sr_conflicts;      // action selection: shift/reduce conflicts
extern uint32_t rr_conflicts;      // action selection: reduce/reduce conflicts

// Records the start time; called first by main.
void start_clock();
// Announces the next phase (with -m: its name, seconds and memory growth).
void phase(const char* name);
// Whole seconds since start_clock.
long seconds_since_start();
// One "%ld %s/reduce conflicts" line on standard output and in the listing.
void report_conflict_count(uint32_t count, const char* kind);
// The stop for grammars that cannot give a parser.
[[noreturn]] void no_parser();

} // namespace vorg
