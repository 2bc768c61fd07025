// SPDX-License-Identifier: MIT
// Parse tables: internal action codes, conflict records, the renumbering maps of rules and
// states, and the phase entry points that write and pack the tables into the parser file.
#pragma once

#include "automaton/automaton.h"
#include "base/memory.h"
#include "grammar/action_code.h"

#include <cstdint>
#include <cstdio>

namespace vorg {

struct Stats;

struct Tables;

struct ConflictRecord {
    int32_t state;     // state number (automaton numbering)
    int32_t token;     // token number (its index, not its value)
    ActionCode action; // one competing action
};

// Which step of action selection decided a cell in which two actions competed.
enum ChoiceReason : uint8_t {
    CHOSEN_LOOKSET_HOLDS, // the explicit lookahead set of the reduction chosen holds the token
    CHOSEN_LOOKSET_LACKS, // a reduction's explicit lookahead set lacks it: the other action
    CHOSEN_TOKEN_TIGHTER, // the token's precedence is higher than the rule's: shift
    CHOSEN_RULE_TIGHTER,  // the rule's precedence is higher than the token's: reduce
    CHOSEN_ASSOCIATIVITY, // equal precedence: the token's %left, %right or %nonassoc
    CHOSEN_ERROR_TOKEN,   // the error token is shifted, without a conflict
    CHOSEN_SHIFT,         // a counted shift/reduce conflict, left to the shift
    CHOSEN_EARLIER_RULE,  // a counted reduce/reduce conflict, left to the earlier rule
    CHOSEN_AT_RUN_TIME,   // a counted conflict left to the token after it (-2)
};

// One cell in which two actions competed, as action selection resolved it.
struct ChoiceRecord {
    int32_t state;       // state number (automaton numbering)
    int32_t token;       // token number
    ActionCode existing; // the action already in the cell (shift, or the earlier reduction)
    int32_t rule;        // the rule whose reduction was entered against it
    ActionCode result;   // what the cell holds afterwards
    ChoiceReason reason; // the step of action selection that decided
};

// "lookahead", "error", "accept", "shift %d" or "reduce (%d)".
using ActionName = FixedText<40>;
ActionName action_name(Grammar& gr, ActionCode code);

// Tables computed in memory before they are written (their element width is chosen once
// every value is known).
struct PendingTables {
    vec<int32_t> def, ex, lr2, act, pact, go, pgo, rlen; // lr2 holds the triples without the -1
    bool have_lr2 = false;                               // -2 given and some conflict recorded
    bool wide = false;                                   // some value needs 32-bit elements
};

// C and C++: the lookup's own tables, derived from the packed tables (lookup.cpp) and written
// at the prototype's $T, which releases them.
struct LookupTables {
    vec<int32_t> key;    // per token value: its key in the rows, when the values are sparse
    vec<int32_t> far;    // the values too large for key, ascending: (value, key) pairs
    int32_t nokey = 0;   // the key of a value that no token has, when the values are sparse
    vec<int32_t> row;    // per state: its record (base, default, the default rule's entries)
    vec<int32_t> comb;   // per cell: its key and its action
    vec<int32_t> rule;   // per mapped rule: its record (length, place of $$, goto base, default)
    vec<int32_t> gocomb; // per cell: its state and its goto
    int32_t nolook = 0;  // the base of the states that reduce without looking at the token
    const char* prefix_lower = nullptr; // the name prefixes
    const char* prefix_upper = nullptr;
};

// The tables of one run: the results of action selection and renumbering that later readers
// use, and the working storage of the table phases.
struct Tables {
    ConflictRecord* conflicts = nullptr; // every competing action of every conflict cell
    int nconflicts = 0;
    int conflict_capacity = 0;
    // Every cell resolved between two actions, in the order resolved (noted only under -x, for
    // the conflict examples).
    vec<ChoiceRecord> choices;
    uint16_t* reduced_rules = nullptr; // bit set over rule numbers: some table entry reduces by it
    int32_t* rinverse = nullptr;       // mapped index -> rule number
    int32_t* smap = nullptr;           // old state number -> new state number
    int32_t Lo = 0, Hi = 0; // mapped indices Lo .. Hi-1 are reduced by eliminated simple states
    int32_t NDEF = 0;       // states below it have an entry in def

    // Action selection.
    ActionCode* row = nullptr; // one entry per token (action rows) or per state (goto rows)
    int32_t* default_action =
        nullptr;                    // per state: default action, or ~(start of its exception run)
    int32_t* state_class = nullptr; // per state: default, exception marker or ~rule; becomes smap
    vec<int32_t> exception_list;    // (token value, action) pairs, each run closed by (-1, default)
    int max_action_list = 0;        // largest action list written, in values
    int best_capacity = 0;          // capacity of the work buffer of best (grown as needed)
    vec<int32_t> best_work;         // the work buffer of best
    // The table temp file and renumbering.
    long list_total = 0;         // the larger of the total sizes of all action and all goto lists
    int max_goto_list = 0;       // largest goto list written, in values
    FILE* list_stream = nullptr; // the stream outlist writes to, read_pair and readlist read from
    // Per new state number: the destructor key of the symbol the state is entered by (a
    // token's value, -1 - n for variable n), or -1 when its values have no destructor; empty
    // when the grammar has no destructor.
    vec<int32_t> destroy_keys;
    // Emission.
    PendingTables pending;
    LookupTables lookup;
    int element_counter = 0; // elements written since the last array head
};

// The reports the table phase writes as it goes, which read its records and live above it:
// each state's listing block (head before its row is built, actions after), the conflict
// report once every row is built, the rules never reduced at the end.
struct Explain; // the conflict examples' record, which only the reports read
struct Settings;
struct Diagnostics;
// The records of the table phase, as its reports receive them.
struct TableRecords {
    Settings& cfg;
    Diagnostics& diag;
    Stats& stats;
    Grammar& gr;
    Automaton& au;
    Tables& tb;
};
struct TableReports {
    Explain* explain;
    void (*state_head)(const TableRecords& t, int32_t state);
    void (*state_actions)(const TableRecords& t, int32_t state, const ActionCode* row,
                          const int32_t* keys, int nkeys, ActionCode d);
    void (*conflicts)(const TableRecords& t, Explain& explain);
    void (*not_reduced)(const TableRecords& t);
};

// "Writing Tables": action rows, conflicts, the table temp file, renumbering.
void write_tables(Settings& cfg, Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au,
                  Tables& tb, const TableReports& reports);
// Packs the lists of the temp file and writes act, pact, go, pgo, rlen and the constants.
void topt(Settings& cfg, Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au, Tables& tb);
// C and C++: the lookup's own tables, derived from the packed tables (before the debugging
// block releases them) into Tables::lookup, with their writer installed for the prototype's $T.
struct Outputs;
void derive_lookup(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb, Outputs& output);
// The debugging block with the name tables.
void write_debug_tables(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb);
// With verbose syntax errors (C, C++): every token's value and its name for the messages, in
// the order of the tokens' first appearance in the grammar file.
void write_error_names(Settings& cfg, Grammar& gr);
// With destructors (C, C++): the destructor key of every state's symbol (destroy_keys).
void write_destructor_keys(Settings& cfg, Grammar& gr, Tables& tb);

} // namespace vorg
