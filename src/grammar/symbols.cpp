// Symbol table, rule store and the list-node pool.
#include "grammar/grammar.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "grammar/bitset.h"

#include <climits>
#include <cstring>

namespace vorg {

TokenRecord* tokens;
VariableRecord* vars;
RuleRecord* rules;
int ntoken, nvar, nrule;
int token_capacity, var_capacity, rule_capacity;
int32_t* rmap;
int maxtoklen, maxvarlen;
int maxival;
ListNode* buckets[HASH_BUCKETS];

// An index over the names beside the 201 chains, which grow long with thousands of names:
// open addressing on a 32-bit hash of the name, at most half full. Each slot holds the hash
// and the SymbolId. Lives as long as names can be looked up.
constexpr int32_t FREE_SLOT = INT32_MIN;
struct NameSlot {
    uint32_t hash;
    int32_t symbol; // a SymbolId, or FREE_SLOT
};
static NameSlot* name_index;
static uint32_t index_capacity, index_used;

static uint32_t name_hash(const char* name) {
    uint32_t h = 2166136261u;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; p++)
        h = (h ^ *p) * 16777619u;
    return h;
}

static void release_index() {
    xdelete(name_index, index_capacity);
    name_index = nullptr;
    index_capacity = index_used = 0;
}

// The slot of name: the one holding it, or the free slot where it belongs.
static NameSlot* index_slot(const char* name, uint32_t h) {
    uint32_t mask = index_capacity - 1;
    for (uint32_t i = h & mask;; i = (i + 1) & mask) {
        NameSlot& slot = name_index[i];
        if (slot.symbol == FREE_SLOT) return &slot;
        if (slot.hash == h && std::strcmp(symname(slot.symbol), name) == 0) return &slot;
    }
}

static void index_add(uint32_t h, SymbolId symbol) {
    if (2 * (index_used + 1) > index_capacity) {
        NameSlot* old = name_index;
        uint32_t old_capacity = index_capacity;
        index_capacity = old_capacity ? 2 * old_capacity : 256;
        name_index = xnew<NameSlot>(index_capacity);
        for (uint32_t k = 0; k < index_capacity; k++) name_index[k] = NameSlot{0, FREE_SLOT};
        uint32_t mask = index_capacity - 1;
        for (uint32_t k = 0; k < old_capacity; k++) {
            if (old[k].symbol == FREE_SLOT) continue;
            uint32_t i = old[k].hash & mask;
            while (name_index[i].symbol != FREE_SLOT) i = (i + 1) & mask;
            name_index[i] = old[k];
        }
        xdelete(old, old_capacity);
    }
    uint32_t mask = index_capacity - 1;
    uint32_t i = h & mask;
    while (name_index[i].symbol != FREE_SLOT) i = (i + 1) & mask;
    name_index[i] = NameSlot{h, symbol};
    index_used++;
}

// Node pool: blocks of 200 nodes, each with a small header linking the blocks.
constexpr int POOL_BLOCK = 200;
struct PoolBlock {
    PoolBlock* next;
    ListNode nodes[POOL_BLOCK];
};
static PoolBlock* pool_first;
static PoolBlock* pool_last;
static ListNode* free_nodes;

static void link_block(PoolBlock* b) {
    for (int i = 0; i < POOL_BLOCK - 1; i++) b->nodes[i].next = &b->nodes[i + 1];
    b->nodes[POOL_BLOCK - 1].next = free_nodes;
    free_nodes = &b->nodes[0];
}

ListNode* newnode(int32_t value) {
    if (!free_nodes) {
        PoolBlock* b = xnew<PoolBlock>(1);
        b->next = nullptr;
        if (pool_last)
            pool_last->next = b;
        else
            pool_first = b;
        pool_last = b;
        link_block(b);
    }
    ListNode* n = free_nodes;
    free_nodes = n->next;
    n->value = value;
    n->next = nullptr;
    return n;
}

ListNode* pushnode(ListNode* head, int32_t value) {
    ListNode* n = newnode(value);
    n->next = head;
    return n;
}

ListNode* insertsorted(ListNode* head, int32_t value) {
    ListNode** at = &head;
    while (*at && (*at)->value < value) at = &(*at)->next;
    ListNode* n = newnode(value);
    n->next = *at;
    *at = n;
    return head;
}

int listlen(const ListNode* list) {
    int n = 0;
    for (; list; list = list->next) n++;
    return n;
}

void freelist(ListNode* list) {
    if (!list) return;
    ListNode* last = list;
    while (last->next) last = last->next;
    last->next = free_nodes;
    free_nodes = list;
}

int32_t* listarray(ListNode* list, int32_t** end) {
    int n = listlen(list);
    if (n == 0) {
        *end = nullptr;
        return nullptr;
    }
    int32_t* a = xnew<int32_t>(n);
    int i = 0;
    for (ListNode* p = list; p; p = p->next) a[i++] = p->value;
    freelist(list);
    *end = a + n;
    return a;
}

void clear_hash(ListNode* (&hash)[HASH_BUCKETS]) {
    for (ListNode*& b : hash) b = nullptr;
}

void clearsyms() {
    release_index();
    clear_hash(buckets);
    free_nodes = nullptr;
    if (!pool_first) return;
    for (PoolBlock* b = pool_first->next; b;) {
        PoolBlock* next = b->next;
        xdelete(b, 1);
        b = next;
    }
    pool_first->next = nullptr;
    pool_last = pool_first;
    link_block(pool_first);
}

int symhash(const char* name) {
    int16_t sum = 0;
    for (const char* p = name; *p; p++) sum = static_cast<int16_t>(sum + static_cast<int8_t>(*p));
    int h = sum % HASH_BUCKETS;
    return h < 0 ? h + HASH_BUCKETS : h;
}

const char* symname(SymbolId s) {
    return s >= 0 ? tokens[s].name : vars[-s].name;
}

SymbolId newsym(const char* name, int kind, int value) {
    int h = symhash(name);
    uint32_t nh = name_hash(name);
    if (name_index) {
        const NameSlot* slot = index_slot(name, nh);
        if (slot->symbol != FREE_SLOT) return slot->symbol;
    }
    if (tracelevel == 1)
        std::printf("newsym %s (%s, value %d)\n", name, kind == KIND_TOKEN ? "token" : "var",
                    value);
    int len = static_cast<int>(std::strlen(name));
    if (kind == KIND_TOKEN) {
        if (ntoken == token_capacity - 1) {
            grow_step(tokens, token_capacity);
        }
        if (len > maxtoklen) maxtoklen = len;
        tokens[ntoken] = TokenRecord{xstrdup(name), value, 0, 0, 0};
        buckets[h] = pushnode(buckets[h], ntoken);
        index_add(nh, ntoken);
        return ntoken++;
    }
    if (nvar == var_capacity - 1) {
        grow_step(vars, var_capacity);
    }
    if (len > maxvarlen) maxvarlen = len;
    vars[nvar] = VariableRecord{xstrdup(name), nullptr, nullptr, nullptr, nullptr, 0};
    buckets[h] = pushnode(buckets[h], -nvar);
    index_add(nh, -nvar);
    return -(nvar++);
}

void newrule(int32_t lhs, const SymbolId* rhs, const SymbolId* rhs_end, int prec) {
    if (tracelevel == 1) {
        std::printf("newrule %s: ", vars[lhs].name);
        if (nrule > 0)
            for (const SymbolId* p = rhs; p < rhs_end; p++) std::printf("%s ", symname(*p));
    }
    if (nrule == rule_capacity - 1) {
        rules = xresize(rules, rule_capacity, rule_capacity + GROWTH_STEP);
        grow_step(rmap, rule_capacity);
    }
    int n = static_cast<int>(rhs_end - rhs);
    RuleRecord& r = rules[nrule];
    r.lhs = lhs;
    r.prec = prec;
    r.lookset_list = nullptr;
    r.lookset = nullptr;
    r.line = lineno;
    r.rhs = nullptr;
    if (n > 0) {
        r.rhs = xnew<SymbolId>(n);
        std::memcpy(r.rhs, rhs, n * sizeof(SymbolId));
    }
    r.rhs_end = r.rhs + n;
    nrule++;
    maxival += n + 1;
}

// Releases the tables of an earlier set-up (only a test sets up more than once).
static void release_tables() {
    if (!tokens) return;
    for (int t = 0; t < ntoken; t++) xfree(tokens[t].name, std::strlen(tokens[t].name) + 1);
    for (int v = 0; v < nvar; v++) xfree(vars[v].name, std::strlen(vars[v].name) + 1);
    for (int r = 0; r < nrule; r++) {
        xdelete(rules[r].rhs, rules[r].rhs_end - rules[r].rhs);
        set_free(rules[r].lookset, tokenset_words);
    }
    xdelete(tokens, token_capacity);
    xdelete(vars, var_capacity);
    xdelete(rules, rule_capacity);
    xdelete(rmap, rule_capacity);
}

void init_symbols() {
    release_tables();
    release_index();
    for (ListNode*& b : buckets) b = nullptr;
    ntoken = nvar = nrule = 0;
    maxtoklen = maxvarlen = maxival = 0;
    token_capacity = 40;
    var_capacity = 80;
    rule_capacity = 160;
    tokens = xnew<TokenRecord>(token_capacity);
    vars = xnew<VariableRecord>(var_capacity);
    rules = xnew<RuleRecord>(rule_capacity);
    rmap = xnew<int32_t>(rule_capacity);
    newsym("$accept", KIND_VARIABLE, 0);
    vars[0].rules_list = pushnode(nullptr, 0);
    newsym("$end", KIND_TOKEN, 0);
    newsym("error", KIND_TOKEN, 256);
    const SymbolId rhs[2] = {0, 0};
    newrule(0, rhs, rhs + 2, 0);
}

} // namespace vorg
