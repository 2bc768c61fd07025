// SPDX-License-Identifier: MIT
// Working storage of the table phases, private to src/tables: the action row, the per-state
// defaults and classes, the exception list, the list sizes, and the tables computed in memory
// before they are written (their element width is chosen once every value is known).
#pragma once

#include "base/memory.h"
#include "grammar/grammar.h"
#include "tables/tables.h"

#include <cstdint>
#include <cstdio>

namespace vorg {

struct Stats;

// The three pseudo-actions and the exception marker (the placeholder rules are the last three).
ActionCode accept_code(Grammar& gr);
ActionCode error_code(Grammar& gr);
ActionCode lookahead_code(Grammar& gr);
ActionCode exception_marker(Grammar& gr);

// The two kinds of row: an action row has an entry per token (its list keyed by token
// values), a goto row an entry per state (keyed by state numbers).
enum RowMode { GOTO_ROW = 0, ACTION_ROW = 1 };

// Action selection (actions.cpp).
// The helpers of the table phase take its records as one TableRecords.
void outact(const TableRecords& records, const TableReports& reports);
// The action of a cell holding existing when the reduction by rule meets it; why is set to
// the step that decided.
ActionCode choose_action(const TableRecords& records, int32_t state, ActionCode existing,
                         int32_t token, int32_t rule, ChoiceReason& why);
void note_conflict(Grammar& gr, Tables& tb, int32_t state, int32_t token, ActionCode action);
void order_conflicts(Tables& tb);
int32_t best(const TableRecords& records, const int32_t* values, int n, RowMode mode);
// best over the entries at the given keys only (ascending); the other entries are zero.
int32_t best_at(const TableRecords& records, const int32_t* values, const int32_t* keys, int nkeys,
                RowMode mode);
void push_exception(Stats& stats, Tables& tb, int32_t value);
void release_conflicts(Tables& tb);

// The table temp file and renumbering (lists.cpp).

int outlist(const TableRecords& records, int32_t* values, int n, int32_t dflt, RowMode mode);
// outlist when only the entries at the given keys (ascending) may be non-zero.
int outlist_at(const TableRecords& records, int32_t* values, int n, int32_t dflt, RowMode mode,
               const int32_t* keys, int nkeys);
void write_goto_lists(const TableRecords& records);
void renumber(const TableRecords& records);
int32_t mangle(Grammar& gr, Tables& tb, ActionCode code);
void read_pair(Tables& tb, int32_t& first, int32_t& second);
// Reads one list into buf (slot 0 the count of the values after it); cap is buf's size.
int32_t* readlist(const TableRecords& records, int32_t* buf, int cap);

// Packing (pack.cpp).
// The packer's store of distinct lists, owned by topt for the phase: a stored list is its
// length, then its values.
struct Packer {
    int32_t* atable = nullptr;            // stored lists
    int atable_cap = 0;                   // its capacity in values
    int atable_used = 0;                  // values in use
    ListNode* buckets[HASH_BUCKETS] = {}; // the stored lists by the 16-bit sum of their values
    Packer() = default;
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;
    ~Packer() { xdelete(atable, atable_cap); } // when a fatal error ends the phase early
};
// The offset of the stored list equal to list (list[0] values), stored now when there is none.
int32_t lookup(const TableRecords& records, Packer& p, const int32_t* list);
// Orders n values (n/2 pairs key, old target) into out: actions mirrored about the keys.
void layout(Tables& tb, const int32_t* pairs, int n, int32_t* out);

// Tables computed in memory and written by emission (emit.cpp).
// Builds def, ex and lr2 after renumbering (also marks conflict rules reduced with -2).
void build_def_ex_lr2(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb);
// Chooses the element width and writes every table and constant of the packer's part.
void emit_tables(Settings& cfg, Grammar& gr, Stats& stats, Automaton& au, Tables& tb);
// destroy_keys, from the states while they last (after the renumbering).
void note_destroy_keys(Grammar& gr, Automaton& au, Tables& tb);
// Releases the working tables of the phase.
void release_pending(Tables& tb);

// Array writing.
long write_array_head(Settings& cfg, Grammar& gr, Tables& tb, const char* type, const char* name,
                      long count);
// The elements of a table as a format of head, "%4d" and tail would write them (head and tail
// of at most 16 characters each), gathered and written a few kilobytes at a time: the tables
// of a large grammar hold hundreds of thousands of elements, and a format or a write per
// element would cost most of the run. The text goes out when the record goes.
struct ElementText {
    FILE* file;
    char text[4096];
    char* end = text;
    explicit ElementText(FILE* f) : file(f) {}
    ElementText(const ElementText&) = delete;
    ElementText& operator=(const ElementText&) = delete;
    ~ElementText() { flush(); }
    void put(const char* head, int32_t value, const char* tail);
    void flush();
};
void write_elements(Settings& cfg, Tables& tb, const int32_t* values, long k);
void write_array_end(Settings& cfg, Tables& tb, int32_t last);
void write_table(Settings& cfg, Grammar& gr, Tables& tb, const char* name, const int32_t* values,
                 long n, bool with_storage);
// Element types for the chosen width: the descriptor's texts, or their 32-bit counterparts.
const char* table_type_text(Settings& cfg, Tables& tb);
const char* short_type_text(Settings& cfg, Tables& tb);
// Whether every value of the array fits a signed 16-bit element.
bool fits16(const int32_t* values, long n);
// Stops the run when a count exceeds what the tables can hold.
int32_t checked32(long long value, const char* what);

} // namespace vorg
