// SPDX-License-Identifier: MIT
// Symbol table, rule store and the list-node pool.
#include "grammar/grammar.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "grammar/bitset.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace vorg {

constexpr int32_t FREE_SLOT = INT32_MIN;

static uint32_t name_hash(const char* name) {
    uint32_t h = 2166136261u;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; p++)
        h = (h ^ *p) * 16777619u;
    return h;
}

static void release_index(Grammar& gr) {
    xdelete(gr.name_index, gr.index_capacity);
    gr.name_index = nullptr;
    gr.index_capacity = gr.index_used = 0;
}

// The slot of name: the one holding it, or the free slot where it belongs.
static NameSlot* index_slot(Grammar& gr, const char* name, uint32_t h) {
    uint32_t mask = gr.index_capacity - 1;
    for (uint32_t i = h & mask;; i = (i + 1) & mask) {
        NameSlot& slot = gr.name_index[i];
        if (slot.symbol == FREE_SLOT) return &slot;
        if (slot.hash == h && std::strcmp(symname(gr, slot.symbol), name) == 0) return &slot;
    }
}

static void index_add(Grammar& gr, uint32_t h, SymbolId symbol) {
    if (2 * (gr.index_used + 1) > gr.index_capacity) {
        NameSlot* old = gr.name_index;
        uint32_t old_capacity = gr.index_capacity;
        gr.index_capacity = old_capacity ? 2 * old_capacity : 256;
        gr.name_index = xnew<NameSlot>(gr.index_capacity);
        for (uint32_t k = 0; k < gr.index_capacity; k++) gr.name_index[k] = NameSlot{0, FREE_SLOT};
        uint32_t mask = gr.index_capacity - 1;
        for (uint32_t k = 0; k < old_capacity; k++) {
            if (old[k].symbol == FREE_SLOT) continue;
            uint32_t i = old[k].hash & mask;
            while (gr.name_index[i].symbol != FREE_SLOT) i = (i + 1) & mask;
            gr.name_index[i] = old[k];
        }
        xdelete(old, old_capacity);
    }
    uint32_t mask = gr.index_capacity - 1;
    uint32_t i = h & mask;
    while (gr.name_index[i].symbol != FREE_SLOT) i = (i + 1) & mask;
    gr.name_index[i] = NameSlot{h, symbol};
    gr.index_used++;
}

static void link_block(Grammar& gr, PoolBlock* b) {
    for (int i = 0; i < POOL_BLOCK - 1; i++) b->nodes[i].next = &b->nodes[i + 1];
    b->nodes[POOL_BLOCK - 1].next = gr.pool.free_nodes;
    gr.pool.free_nodes = &b->nodes[0];
}

ListNode* newnode(Grammar& gr, int32_t value) {
    if (!gr.pool.free_nodes) {
        PoolBlock* b = xnew<PoolBlock>(1);
        b->next = nullptr;
        if (gr.pool.last)
            gr.pool.last->next = b;
        else
            gr.pool.first = b;
        gr.pool.last = b;
        link_block(gr, b);
    }
    ListNode* n = gr.pool.free_nodes;
    gr.pool.free_nodes = n->next;
    n->value = value;
    n->next = nullptr;
    return n;
}

ListNode* pushnode(Grammar& gr, ListNode* head, int32_t value) {
    ListNode* n = newnode(gr, value);
    n->next = head;
    return n;
}

ListNode* insertsorted(Grammar& gr, ListNode* head, int32_t value) {
    ListNode** at = &head;
    while (*at && (*at)->value < value) at = &(*at)->next;
    ListNode* n = newnode(gr, value);
    n->next = *at;
    *at = n;
    return head;
}

int listlen(const ListNode* list) {
    int n = 0;
    for (; list; list = list->next) n++;
    return n;
}

void freelist(Grammar& gr, ListNode* list) {
    if (!list) return;
    ListNode* last = list;
    while (last->next) last = last->next;
    last->next = gr.pool.free_nodes;
    gr.pool.free_nodes = list;
}

int32_t* listarray(Grammar& gr, ListNode* list, int32_t** end) {
    int n = listlen(list);
    if (n == 0) {
        *end = nullptr;
        return nullptr;
    }
    int32_t* a = xnew<int32_t>(n);
    int i = 0;
    for (ListNode* p = list; p; p = p->next) a[i++] = p->value;
    freelist(gr, list);
    *end = a + n;
    return a;
}

void clear_hash(ListNode* (&hash)[HASH_BUCKETS]) {
    for (ListNode*& b : hash) b = nullptr;
}

void clearsyms(Grammar& gr) {
    release_index(gr);
    clear_hash(gr.buckets);
    gr.pool.free_nodes = nullptr;
    if (!gr.pool.first) return;
    for (PoolBlock* b = gr.pool.first->next; b;) {
        PoolBlock* next = b->next;
        xdelete(b, 1);
        b = next;
    }
    gr.pool.first->next = nullptr;
    gr.pool.last = gr.pool.first;
    link_block(gr, gr.pool.first);
}

int symhash(const char* name) {
    int16_t sum = 0;
    for (const char* p = name; *p; p++) sum = static_cast<int16_t>(sum + static_cast<int8_t>(*p));
    int h = sum % HASH_BUCKETS;
    return h < 0 ? h + HASH_BUCKETS : h;
}

const char* symname(Grammar& gr, SymbolId s) {
    return s >= 0 ? gr.tokens[s].name : gr.vars[-s].name;
}

bool has_symbol(Grammar& gr, const char* name) {
    SymbolId s;
    return find_symbol(gr, name, s);
}

bool find_symbol(Grammar& gr, const char* name, SymbolId& s) {
    if (!gr.name_index) return false;
    SymbolId found = index_slot(gr, name, name_hash(name))->symbol;
    if (found == FREE_SLOT) return false;
    s = found;
    return true;
}

// A new token record with the name (which it owns from now on), value and type.
static SymbolId append_token(Grammar& gr, char* name, int value, int type) {
    if (gr.ntoken == gr.token_capacity - 1) {
        grow_step(gr.tokens, gr.token_capacity);
    }
    int len = static_cast<int>(std::strlen(name));
    if (len > gr.maxtoklen) gr.maxtoklen = len;
    gr.tokens[gr.ntoken] = TokenRecord{name, value, 0, 0, type};
    return gr.ntoken++;
}

SymbolId after_removal(SymbolId s, SymbolId removed, SymbolId token) {
    if (s == removed) return token;
    return s < removed ? s + 1 : s;
}

SymbolId variable_to_token(Grammar& gr, SymbolId v) {
    int n = -v;
    if (n <= 0 || n >= gr.nvar) internal_error("variable_to_token: no variable %d", n);
    VariableRecord old = gr.vars[n];
    if (old.rules_list || old.rules) internal_error("variable_to_token: %s has rules", old.name);
    SymbolId t = append_token(gr, old.name, 0, old.type);
    for (int k = n; k + 1 < gr.nvar; k++) gr.vars[k] = gr.vars[k + 1];
    gr.vars[--gr.nvar] = VariableRecord{};
    for (vec<SourcePlace>* places : {&gr.used_at, &gr.defined_at})
        if (static_cast<size_t>(n) < places->size()) places->erase(places->begin() + n);
    gr.maxvarlen = 0;
    for (int k = 0; k < gr.nvar; k++)
        gr.maxvarlen = std::max(gr.maxvarlen, static_cast<int>(std::strlen(gr.vars[k].name)));
    for (ListNode* chain : gr.buckets)
        for (ListNode* p = chain; p; p = p->next)
            if (p->value < 0) p->value = after_removal(p->value, v, t);
    for (uint32_t i = 0; i < gr.index_capacity; i++)
        if (gr.name_index[i].symbol != FREE_SLOT && gr.name_index[i].symbol < 0)
            gr.name_index[i].symbol = after_removal(gr.name_index[i].symbol, v, t);
    if (gr.start_symbol < 0) gr.start_symbol = after_removal(gr.start_symbol, v, t);
    return t;
}

SymbolId newsym(const Diagnostics& diag, Grammar& gr, const char* name, int kind, int value) {
    int h = symhash(name);
    uint32_t nh = name_hash(name);
    if (gr.name_index) {
        const NameSlot* slot = index_slot(gr, name, nh);
        if (slot->symbol != FREE_SLOT) return slot->symbol;
    }
    if (tracing(diag, 1, 1))
        std::printf("newsym %s (%s, value %d)\n", name, kind == KIND_TOKEN ? "token" : "var",
                    value);
    int len = static_cast<int>(std::strlen(name));
    if (kind == KIND_TOKEN) {
        SymbolId t = append_token(gr, xstrdup(name), value, 0);
        gr.buckets[h] = pushnode(gr, gr.buckets[h], t);
        index_add(gr, nh, t);
        return t;
    }
    if (gr.nvar == gr.var_capacity - 1) {
        grow_step(gr.vars, gr.var_capacity);
    }
    if (len > gr.maxvarlen) gr.maxvarlen = len;
    gr.vars[gr.nvar] = VariableRecord{xstrdup(name), nullptr, nullptr, nullptr, nullptr, 0};
    gr.buckets[h] = pushnode(gr, gr.buckets[h], -gr.nvar);
    index_add(gr, nh, -gr.nvar);
    return -(gr.nvar++);
}

void newrule(Diagnostics& diag, Grammar& gr, int32_t lhs, const SymbolId* rhs,
             const SymbolId* rhs_end, int prec) {
    if (tracing(diag, 1, 1)) {
        std::printf("newrule %s: ", gr.vars[lhs].name);
        if (gr.nrule > 0)
            for (const SymbolId* p = rhs; p < rhs_end; p++) std::printf("%s ", symname(gr, *p));
    }
    if (gr.nrule == gr.rule_capacity - 1) {
        gr.rules = xresize(gr.rules, gr.rule_capacity, gr.rule_capacity + GROWTH_STEP);
        grow_step(gr.rmap, gr.rule_capacity);
    }
    int n = static_cast<int>(rhs_end - rhs);
    RuleRecord& r = gr.rules[gr.nrule];
    r.lhs = lhs;
    r.prec = prec;
    r.lookset_list = nullptr;
    r.lookset = nullptr;
    r.line = diag.lineno;
    r.rhs = nullptr;
    if (n > 0) {
        r.rhs = xnew<SymbolId>(n);
        std::memcpy(r.rhs, rhs, n * sizeof(SymbolId));
    }
    r.rhs_end = r.rhs + n;
    gr.nrule++;
    gr.maxival += n + 1;
}

// Releases the tables of an earlier set-up (only a test sets up more than once).
static void release_tables(Grammar& gr) {
    if (!gr.tokens) return;
    for (int t = 0; t < gr.ntoken; t++)
        xfree(gr.tokens[t].name, std::strlen(gr.tokens[t].name) + 1);
    for (int v = 0; v < gr.nvar; v++) xfree(gr.vars[v].name, std::strlen(gr.vars[v].name) + 1);
    for (int r = 0; r < gr.nrule; r++) {
        xdelete(gr.rules[r].rhs, gr.rules[r].rhs_end - gr.rules[r].rhs);
        set_free(gr.rules[r].lookset, gr.tokenset_words);
    }
    xdelete(gr.tokens, gr.token_capacity);
    xdelete(gr.vars, gr.var_capacity);
    xdelete(gr.rules, gr.rule_capacity);
    xdelete(gr.rmap, gr.rule_capacity);
}

void init_symbols(Diagnostics& diag, Grammar& gr) {
    release_tables(gr);
    release_index(gr);
    for (ListNode*& b : gr.buckets) b = nullptr;
    gr.ntoken = gr.nvar = gr.nrule = 0;
    gr.maxtoklen = gr.maxvarlen = gr.maxival = 0;
    gr.token_capacity = 40;
    gr.var_capacity = 80;
    gr.rule_capacity = 160;
    gr.tokens = xnew<TokenRecord>(gr.token_capacity);
    gr.vars = xnew<VariableRecord>(gr.var_capacity);
    gr.rules = xnew<RuleRecord>(gr.rule_capacity);
    gr.rmap = xnew<int32_t>(gr.rule_capacity);
    newsym(diag, gr, "$accept", KIND_VARIABLE, 0);
    gr.vars[0].rules_list = pushnode(gr, nullptr, 0);
    newsym(diag, gr, "$end", KIND_TOKEN, 0);
    newsym(diag, gr, "error", KIND_TOKEN, 256);
    const SymbolId rhs[2] = {0, 0};
    newrule(diag, gr, 0, rhs, rhs + 2, 0);
}

} // namespace vorg
