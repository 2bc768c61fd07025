// SPDX-License-Identifier: MIT
// The phase driver's bookkeeping: the announcements with their timing and memory figures, the
// statistics counters that the phases maintain, and the conflict-count lines.
#pragma once

#include <cstdint>

namespace vorg {

struct Settings;

struct Diagnostics;

struct Stats;

// Statistics counters, each maintained by the phase named with it, and the phase clock.
struct Stats {
    uint32_t states_wasted = 0;     // state generation: preallocated records never used
    uint32_t state_resets = 0;      // state generation: new states equal to an existing one
    uint32_t items_total = 0;       // state generation: items of all states
    uint32_t kernel_items = 0;      // state generation: kernel items of all states
    uint32_t lalr_calls = 0;        // lookaheads: searches
    uint32_t lalr_recurs = 0;       // lookaheads: lalr1 calls made by lalr1
    uint32_t lalr_trans = 0;        // lookaheads: trans calls made by trans
    uint32_t lalr_epred = 0;        // lookaheads: epred steps
    uint32_t action_entries = 0;    // packing: elements of act
    uint32_t goto_entries = 0;      // packing: elements of go
    uint32_t exception_states = 0;  // action selection: states with an exception list
    uint32_t exception_entries = 0; // action selection: values pushed on the exception list
    uint32_t merge_saved = 0;       // packing: list values saved by sharing lists
    uint32_t simple_elim = 0;       // emission: bytes saved by simple states
    uint32_t errdefault_elim = 0;   // renumbering: bytes saved by error defaults
    uint32_t optimizer_in = 0;      // packing: list values read back
    uint32_t optimizer_out = 0;     // packing: values written into the packed tables
    uint32_t table_bytes = 0;       // packing and emission: bytes of all emitted tables
    uint32_t sr_conflicts = 0;      // action selection: shift/reduce conflicts
    uint32_t rr_conflicts = 0;      // action selection: reduce/reduce conflicts
    long time_start = 0;            // the run's start (start_clock)
    long time_lastphase = -1;       // the last phase announcement, -1 before the first
    uint32_t mem_lastphase = 0;     // mem_current at the last phase announcement
};

// Records the start time; called first by main.
void start_clock(Stats& stats);
// Announces the next phase (with -m: its name, seconds and memory growth).
void phase(Settings& cfg, Diagnostics& diag, Stats& stats, const char* name);
// Whole seconds since start_clock.
long seconds_since_start(const Stats& stats);
// One "%ld %s/reduce conflicts" line on standard output and in the listing.
void report_conflict_count(Settings& cfg, Stats& stats, uint32_t count, const char* kind);
// %expect N and %expect-rr N: whether the run's count of that kind is the expected one (then
// its count line and the conflict report stay off standard output; the listing keeps them).
// %expect alone expects no reduce/reduce conflict.
bool conflict_count_expected(Settings& cfg, Stats& stats, bool shift_reduce);
bool conflicts_expected(Settings& cfg, Stats& stats); // every kind that has conflicts is expected
// A count that differs from the expected one is reported (with both numbers) and ends the
// run with status 1, writing no parser.
void check_expected_conflicts(Settings& cfg, Stats& stats);

} // namespace vorg
