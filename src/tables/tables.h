// Parse tables: internal action codes, conflict records, the renumbering maps of rules and
// states, and the phase entry points that write and pack the tables into the parser file.
#pragma once

#include "base/memory.h"
#include "grammar/action_code.h"

#include <cstdint>

namespace vorg {

struct ConflictRecord {
    int32_t state;     // state number (automaton numbering)
    int32_t token;     // token number (its index, not its value)
    ActionCode action; // one competing action
};

extern ConflictRecord* conflicts;
extern int nconflicts;

// One cell in which two actions competed, as action selection resolved it.
struct ChoiceRecord {
    int32_t state;       // state number (automaton numbering)
    int32_t token;       // token number
    ActionCode existing; // the action already in the cell (shift, or the earlier reduction)
    int32_t rule;        // the rule whose reduction was entered against it
    ActionCode result;   // what the cell holds afterwards
};

// Every cell resolved between two actions, in the order resolved (noted only under -x, for the
// conflict examples).
extern vec<ChoiceRecord> choices;
void note_choice(int32_t state, int32_t token, ActionCode existing, int32_t rule,
                 ActionCode result);

extern uint16_t* reduced_rules; // bit set over rule numbers: some table entry reduces by it

// "lookahead", "error", "accept", "shift %d" or "reduce (%d)".
using ActionName = FixedText<40>;
ActionName action_name(ActionCode code);

extern int32_t* rinverse; // mapped index -> rule number
extern int32_t* smap;     // old state number -> new state number
extern int32_t Lo, Hi;    // mapped indices Lo .. Hi-1 are reduced by eliminated simple states
extern int32_t NDEF;      // states below it have an entry in def

// The reports the table phase writes as it goes, which read its records and live above it:
// each state's listing block (head before its row is built, actions after), the conflict
// report once every row is built, the rules never reduced at the end.
struct TableReports {
    void (*state_head)(int32_t state);
    void (*state_actions)(int32_t state, const ActionCode* row, const int32_t* keys, int nkeys,
                          ActionCode d);
    void (*conflicts)();
    void (*not_reduced)();
};

// "Writing Tables": action rows, conflicts, the table temp file, renumbering.
void write_tables(const TableReports& reports);
// Packs the lists of the temp file and writes act, pact, go, pgo, rlen and the constants.
void topt();
// The debugging block with the name tables.
void write_debug_tables();

} // namespace vorg
