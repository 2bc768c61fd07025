// Parse tables: internal action codes, conflict records, the renumbering maps of rules and
// states, and the phase entry points that write and pack the tables into the parser file.
#pragma once

#include <cstdint>

namespace vorg {

// An internal action: low two bits 0 shift (value >> 2 = target state), 1 reduce (rule),
// 2 exception marker; 0 is no action.
using ActionCode = int32_t;

struct ConflictRecord {
    int32_t state;     // state number (automaton numbering)
    int32_t token;     // token number (its index, not its value)
    ActionCode action; // one competing action
};

extern ConflictRecord* conflicts;
extern int nconflicts;

extern uint16_t* reduced_rules; // bit set over rule numbers: some table entry reduces by it

// "lookahead", "error", "accept", "shift %d" or "reduce (%d)"; a static buffer.
const char* action_name(ActionCode code);

extern int32_t* rinverse; // mapped index -> rule number
extern int32_t* smap;     // old state number -> new state number
extern int32_t Lo, Hi;    // mapped indices Lo .. Hi-1 are reduced by eliminated simple states
extern int32_t NDEF;      // states below it have an entry in def

// "Writing Tables": action rows, conflicts, the table temp file, renumbering.
void write_tables();
// Packs the lists of the temp file and writes act, pact, go, pgo, rlen and the constants.
void topt();
// The debugging block with the name tables.
void write_debug_tables();

} // namespace vorg
