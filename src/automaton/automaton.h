// SPDX-License-Identifier: MIT
// The LR(0) automaton: item numbering with its per-item and per-rule tables, and the state
// records in their working form (during state generation) and compact form (afterwards).
// Built by seti and generate_states, given lookaheads by resolve_conflicts, read by the tables.
#pragma once

#include "base/memory.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"

#include <cstdint>
#include <utility>

namespace vorg {

struct Diagnostics;

struct Stats;

struct Automaton;

// Item flags.
constexpr uint8_t ITEM_FINAL = 0x01;    // the dot is at the end
constexpr uint8_t ITEM_LISTED = 0x02;   // shown in state listings
constexpr uint8_t ITEM_NULLTAIL = 0x04; // a variable follows the dot, then only nullable variables

// State flags.
constexpr uint8_t STATE_REDUCES = 0x01; // at least one final item
constexpr uint8_t STATE_SHIFTS = 0x02;  // a token follows a dot, or the accept item is present
constexpr uint8_t STATE_SR = 0x04;      // reduces and shifts
constexpr uint8_t STATE_RR = 0x08;      // at least two final items
constexpr uint8_t STATE_ACCEPT = 0x10;  // holds the accept item

struct StateRecord;

// A transition while states are generated.
struct GotoNode {
    SymbolId symbol;     // token (shift) or variable (goto)
    StateRecord* target; // the state it leads to
    GotoNode* next;      // the next node, newest first
};

// A transition in the compact form. Entry 0 of a state's vector is the header, whose
// symbol field holds the entry count plus one (the header counts itself).
struct GotoEntry {
    int32_t target;  // target state number (unused in the header)
    SymbolId symbol; // token >= 0 shift, variable < 0 goto (the count in the header)
};

struct PredEntry {
    SymbolId symbol; // the symbol by which the state is entered
    int32_t newest;  // working form: the predecessor added last
    int32_t count;   // working form: the predecessors added
    int32_t at;      // compact form: where in pred_vector its predecessors start (highest
                     // number first, then -1)
    PredEntry* next; // the next entry
};

struct LookaheadEntry {
    int32_t item;         // a final item of the state
    uint16_t* set;        // its lookahead tokens (tokenset_words words)
    LookaheadEntry* next; // the next entry, pushed at the front
};

// The fields of the working form and of the compact form that are never used together
// share their storage: a record is read in one form at a time.
struct StateRecord {
    union {
        uint16_t* itemset; // working form, while the state is done: all its items
        int32_t* items;    // compact form: item numbers ascending, then -1
    };
    union {
        GotoNode* goto_list; // working form: transitions, newest first
        GotoEntry* gotos;    // compact form: the transition vector (header first)
    };
    union {
        StateRecord* free_next;     // link while the record sits on the free list
        LookaheadEntry* lookaheads; // lookahead sets of final items (conflict resolution)
    };
    int32_t* kernel;         // working form: the kernel items ascending (kernel_size)
    PredEntry* preds;        // predecessor entries
    int32_t kernel_size;     // kernel items held
    int32_t kernel_capacity; // room of the kernel array, kept when the record is reused
    int32_t items_at;        // working form: where the item list starts once written
    int32_t gotos_at;        // working form: where the transitions start once written, or -1
    uint32_t kernel_hash;    // hash of the kernel, the key of the duplicate index
    int32_t number;          // state number
    uint32_t item_product;   // product of the kernel item numbers (mod 2^32), from 1
    uint16_t item_sum;       // sum of the kernel item numbers (mod 2^16): the hash key
    uint8_t flags;           // STATE_ flags
};

struct GotoBlock;
struct PredBlock;

// The automaton of one run: item numbering, the states and the storage they live in.
struct Automaton {
    // Per-item tables (maxival entries) and per-rule tables (nrule entries), built by seti.
    int32_t* item_rule = nullptr;    // rule of the item
    int32_t* item_pos = nullptr;     // dot position
    SymbolId* item_symbol = nullptr; // symbol after the dot (no value for final items)
    uint8_t* item_flags = nullptr;   // ITEM_ flags
    int32_t* rule_item = nullptr;    // first item of the rule
    int32_t* rule_length = nullptr;  // right-side length of the rule
    uint16_t* complete = nullptr;    // closures: variables whose closure can no longer grow

    StateRecord** states = nullptr;             // indexed by state number
    ListNode* state_buckets[HASH_BUCKETS] = {}; // traces: chains of state numbers on item_sum
    int nstate = 0;                             // states in use
    bool inconsistent_states = false;           // some state has STATE_SR or STATE_RR
    bool states_compacted = false;              // the states are in the compact form

    // State storage (automaton/storage.h): the record pool with its free list, the
    // transition-node pool, the item lists written as states are done, and the space counters
    // that size the compact vectors.
    int state_capacity = 0;           // entries of the states table
    int32_t goto_space = 0;           // slots of all transition vectors, headers included
    int32_t pred_space = 0;           // entries of all predecessor arrays, terminators included
    StateRecord* block = nullptr;     // the preallocated records
    int block_size = 0;               // their number
    int block_next = 0;               // the block's records handed out so far
    StateRecord* free_list = nullptr; // records ready for reuse, linked by free_next
    GotoBlock* goto_blocks = nullptr; // the transition pool's blocks, newest first
    int goto_used = 0;                // nodes taken from the newest block
    GotoNode* goto_free = nullptr;    // nodes given back by done states
    PredBlock* pred_blocks = nullptr; // the predecessor pool's blocks, newest first
    int pred_used = 0;                // entries taken from the newest block
    GotoEntry empty_header = {0, 0};  // shared by every state without transitions
    GotoEntry* goto_vector = nullptr; // all transition vectors
    int32_t* item_vector = nullptr;   // all item lists
    int32_t item_vector_size = 0;
    // The item lists of the states done so far, in state order, each ended by -1; compaction
    // takes the buffer over as the shared item vector.
    int32_t* item_buffer = nullptr;
    int32_t item_buffer_used = 0;
    int32_t item_buffer_capacity = 0;
    GotoEntry* goto_buffer = nullptr; // the transitions of the states done so far
    int32_t goto_buffer_used = 0, goto_buffer_capacity = 0;
    int32_t* pred_vector = nullptr; // all predecessor arrays

    str item_text, item_la_text; // the texts pitem and pitem_la return
};

// Number of transitions of a compact state (its header count minus one, never negative).
inline int goto_count(const StateRecord* s) {
    int c = s->gotos[0].symbol;
    return c > 1 ? c - 1 : 0;
}

// Phase entry points.
void seti(const Diagnostics& diag, Grammar& gr, Automaton& au);
// The closure item set of every variable (VariableRecord::closure), after seti.
void close_variables(const Diagnostics& diag, Grammar& gr, Automaton& au);
void generate_states(const Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au);
void resolve_conflicts(const Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au);

// Lookups in the compact form.
int32_t getgv(Grammar& gr, Automaton& au, int32_t state, SymbolId symbol);
const int32_t* getpred(Grammar& gr, Automaton& au, int32_t state, SymbolId symbol);
const uint16_t* find_lookahead(Automaton& au, int32_t state, int32_t item);
// The lookahead sets of one state's final items, for a caller that asks for all of them: asked
// one by one, a state with thousands of final items costs the square of their number. The
// entries go by item, the first entry of an item standing for it as in find_lookahead.
struct ItemLookaheads {
    vec<std::pair<int32_t, const uint16_t*>> sets;
};
void gather_lookaheads(const Automaton& au, int32_t state, ItemLookaheads& out);
const uint16_t* lookahead_of(const ItemLookaheads& la, int32_t item);
// Releases the state storage at the end of "Writing Tables".
void release_states(Grammar& gr, Automaton& au);

// Texts of items, lookahead sets and states, shared by traces and the listing.
const char* pad(int n);
const char* pitem(Grammar& gr, Automaton& au, int32_t item);
// The item text, and for a final item with a lookahead set (set, or null), a tab and the set.
const char* pitem_la(Grammar& gr, Automaton& au, int32_t item, const uint16_t* set);
using SetText = FixedText<420>;
SetText set_text(Grammar& gr, uint16_t* set);
void print_wrapped(const char* text);
void print_state(Grammar& gr, Automaton& au, int32_t state);
void print_state_hash(Automaton& au);

} // namespace vorg
