// SPDX-License-Identifier: MIT
// The grammar's vocabulary and rules for the whole run: the token, variable and rule tables,
// the name hash, and the pool of list nodes that later phases reuse.
// Filled by the grammar reader, squeezed by the analysis, only read afterwards.
#pragma once

#include "base/diagnostics.h"
#include "base/memory.h"
#include "grammar/bitset.h"

#include <cstdint>
#include <cstdio>

namespace vorg {

struct Diagnostics;

// A token is its index (>= 0) in the token table, a variable the negated index in the
// variable table. Token 0 is "$end", token 1 "error", variable 0 "$accept" (never a SymbolId).
using SymbolId = int32_t;

struct ListNode {
    int32_t value;  // a SymbolId, rule number, state number or set sign
    ListNode* next; // the next node, or null
};

// The associativity a precedence declaration gives a token.
// ASSOC_PRECEDENCE (%precedence): a level without associativity, so that two tokens of one
// level meeting in a conflict leave it unresolved.
enum Assoc {
    ASSOC_NONE = 0,
    ASSOC_LEFT = 1,
    ASSOC_RIGHT = 2,
    ASSOC_NONASSOC = 3,
    ASSOC_PRECEDENCE = 4
};

struct TokenRecord {
    char* name; // the name; a literal keeps its quotes
    int value;  // number in the generated parser: 0 until assigned, 256 for "error"
    int prec;   // precedence level, 0 = none
    int assoc;  // an Assoc
    int type;   // index in the type table, 0 = none
};

struct VariableRecord {
    char* name;           // the name
    ListNode* rules_list; // while reading: numbers of the rules defining it, newest first
    int32_t* rules;       // after squeezing: those rule numbers as an array (null when none)
    int32_t* rules_end;   // end of that array
    uint16_t* closure;    // closure item set (analysis); null until then
    int type;             // index in the type table, 0 = none
};

struct RuleRecord {
    int32_t lhs;            // variable number of the left side (not negated)
    SymbolId* rhs;          // right side, null when empty
    SymbolId* rhs_end;      // end of the right side (equal to rhs when empty)
    int prec;               // precedence level, 0 = none
    ListNode* lookset_list; // while reading: the explicit lookahead set (head node holds the sign)
    uint16_t* lookset;      // after reading: that set as a token bit set; null when none
    int line;               // line of the grammar file where the alternative starts
};

// The hashes of list-node chains (the names here, the states, the packed lists) have this
// many buckets; the traces show their chains.
constexpr int HASH_BUCKETS = 201;

// The list nodes every phase uses: blocks of POOL_BLOCK nodes linked through a small header,
// and a free list of the nodes given back.
constexpr int POOL_BLOCK = 200;
struct PoolBlock {
    PoolBlock* next;
    ListNode nodes[POOL_BLOCK];
};
struct NodePool {
    PoolBlock* first = nullptr;
    PoolBlock* last = nullptr;
    ListNode* free_nodes = nullptr;
};

// An index over the names beside the 201 chains, which grow long with thousands of names:
// open addressing on a 32-bit hash of the name, at most half full. Each slot holds the hash
// and the SymbolId.
struct NameSlot {
    uint32_t hash;
    int32_t symbol; // a SymbolId, or FREE_SLOT
};

// The grammar of one run: filled by the reader, squeezed by the analysis, read afterwards.
struct Grammar {
    TokenRecord* tokens = nullptr;
    VariableRecord* vars = nullptr;
    RuleRecord* rules = nullptr;
    int ntoken = 0, nvar = 0, nrule = 0; // numbers of records in use
    int token_capacity = 0, var_capacity = 0, rule_capacity = 0;
    int32_t* rmap = nullptr;              // mapped index of every rule (parallel to rules)
    int maxtoklen = 0, maxvarlen = 0;     // longest token and variable names so far
    int maxival = 0;                      // number of items: sum of (right-side length + 1)
    ListNode* buckets[HASH_BUCKETS] = {}; // name hash: chains of SymbolIds, newest first
    NameSlot* name_index = nullptr;       // the name index (lives as long as names are found)
    uint32_t index_capacity = 0, index_used = 0;
    NodePool pool;

    // Left by the declarations for the output writers and later phases.
    char* prefix_lower = nullptr; // name prefix of generated arrays and variables ("yy")
    char* prefix_upper = nullptr; // the same with lower-case letters made upper case ("YY")
    int prefix_fixed = 0;         // how often the prefix has been fixed
    char* owned_lower = nullptr;  // the prefix texts the declarations allocated
    char* owned_upper = nullptr;
    char** type_names = nullptr; // value-type names, entry 0 "NoneDefined"; released at the
                                 // end of parsing
    int ntypes = 0;              // entries of type_names in use
    int type_capacity = 0;
    bool types_used = false;   // a tag or a %union was seen
    SymbolId start_symbol = 0; // the start symbol, 0 until one is known
    int rin = 0;               // first mapped index after the rules with an action

    // Left by drop_useless when the compatible interface dropped useless rules (else empty).
    vec<int32_t> rule_label;     // each rule's number as the action text names it ("YYr12")
    vec<int32_t> dropped_labels; // those numbers of the dropped rules that have an action
    vec<uint16_t> useless;       // the useless variables, left without rules (a variable set)

    // Words of the bit sets over the grammar's universes.
    int tokenset_words = 0;       // token sets (fixed at the end of parsing)
    int varset_words = 0;         // variable sets (fixed at the end of parsing)
    int itemset_words = 0;        // item sets (fixed by seti)
    int stateset_words = 0;       // state sets (fixed at the end of state generation)
    uint16_t* nullable = nullptr; // variables that derive the empty string (analysis)

    // The symbols whose discarded values a %destructor frees, ascending (left by the reader).
    vec<SymbolId> destroyed;

    // For the messages of the editor form (-e) only, per variable number: where the grammar
    // file names the variable first, and where its first rule begins (left by the reader).
    vec<SourcePlace> used_at;
    vec<SourcePlace> defined_at;
};

enum SymbolKind { KIND_TOKEN = 0, KIND_VARIABLE = 1 };

// Creates the tables with "$accept", "$end", "error" and rule 0.
void init_symbols(Diagnostics& diag, Grammar& gr);
// The symbol of that name, entered as a new token or variable when there is none.
SymbolId newsym(const Diagnostics& diag, Grammar& gr, const char* name, int kind, int value);
// Makes the variable v, which no rule defines yet, the token of the same name and type (the
// last token); the variables after it move down by one, in the name hash, the start symbol and
// the places of use and definition too. Returns the token.
SymbolId variable_to_token(Grammar& gr, SymbolId v);
// A symbol s as it reads after variable_to_token made the variable removed the token: the
// token for removed itself, one variable down for those after it.
SymbolId after_removal(SymbolId s, SymbolId removed, SymbolId token);
// A symbol of that name exists.
bool has_symbol(Grammar& gr, const char* name);
// The symbol of that name, when there is one (s is left alone otherwise).
bool find_symbol(Grammar& gr, const char* name, SymbolId& s);
// Appends a rule with a copy of the symbols from rhs to rhs_end.
void newrule(Diagnostics& diag, Grammar& gr, int32_t lhs, const SymbolId* rhs,
             const SymbolId* rhs_end, int prec);
const char* symname(Grammar& gr, SymbolId s);
int symhash(const char* name);
inline bool is_token(SymbolId s) {
    return s >= 0;
}
// The number by which the action text and the parser's rule constants name rule r: the rule
// number itself, unless useless rules were dropped after the actions were written.
inline int32_t rule_label(const Grammar& gr, int32_t r) {
    return gr.rule_label.empty() ? r : gr.rule_label[r];
}
// Whether variable v was dropped as useless (it has no rules then).
inline bool dropped_useless(const Grammar& gr, int32_t v) {
    return !gr.useless.empty() && set_has(gr.useless.data(), v);
}
// The key by which the parser's destructor function knows a symbol: a token's value, or
// -1 - n for variable n.
inline int destructor_key(const Grammar& gr, SymbolId s) {
    return is_token(s) ? gr.tokens[s].value : -1 + s;
}

// Pooled list nodes.
ListNode* newnode(Grammar& gr, int32_t value);
ListNode* pushnode(Grammar& gr, ListNode* head, int32_t value);     // returns the new head
ListNode* insertsorted(Grammar& gr, ListNode* head, int32_t value); // returns the new head
int listlen(const ListNode* list);
// The values in list order as a new array (null for an empty list); the nodes go back to the pool.
int32_t* listarray(Grammar& gr, ListNode* list, int32_t** end);
void freelist(Grammar& gr, ListNode* list);
// Empties the name hash and resets the node pool to its first block; names can no longer be
// found. The other hashes built from pooled nodes are emptied with it (clear_hash).
void clearsyms(Grammar& gr);
void clear_hash(ListNode* (&hash)[HASH_BUCKETS]);

} // namespace vorg
