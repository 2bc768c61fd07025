// SPDX-License-Identifier: MIT
// The lookup's own tables (C and C++): derived after packing from def, ex, act, pact, go, pgo
// and rlen, and written into the parser file where the prototype asks for them ($T), so that
// the parser finds every action and every goto with one look and prepares nothing at run
// time. The packed tables stay what defines the parser; these only find the same answers.
#include "automaton/automaton.h"
#include "base/settings.h"
#include "grammar/grammar.h"
#include "output/parser_output.h"
#include "tables/work.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>

namespace vorg {

namespace {

// The entries of a rule's record and of a state's record (a power of 2, so that the parser
// finds a record with a shift; two of a state's entries are unused).
constexpr size_t RULE_ENTRIES = 4, STATE_ENTRIES = 8;

// The entries of a row: (key, value) pairs, keys ascending.
struct RowEntries {
    vec<int32_t> keys, values;
};

// Rows laid over one another: a cell holds a key and its value, and belongs to the row whose
// base plus the key is the cell's place. Every row that has cells gets a base of its own, so
// a cell whose key is the key sought belongs to the row sought. Placing a row tries the bases
// that put its first key on a free cell, from the lowest free cell on, until all its keys fall
// on free cells; the rows go in by falling length, so the long ones find room early.
struct Comb {
    vec<int32_t> key, value;      // per cell: its key (-1 when free) and its value
    vec<int32_t> next;            // per taken cell: a later cell, nearer the next free one
    vec<uint64_t> used;           // per cell, a bit: it holds a key
    vec<uint64_t> based;          // per base + offset, a bit: some row has this base
    int32_t offset = 0;           // the largest key plus one: bases from -offset on
    int32_t low_base = INT32_MAX; // the lowest base given
};

// Room for cells cells at least. The bit vectors run a word past their cells, so that 64 bits
// can be read from any cell in the table.
void reserve_cells(Comb& c, size_t cells) {
    if (cells <= c.key.size()) return;
    size_t old = c.key.size(), size = std::max(cells, 2 * old);
    c.key.resize(size, -1);
    c.value.resize(size, 0);
    c.next.resize(size);
    for (size_t i = old; i < size; i++) c.next[i] = static_cast<int32_t>(i);
    c.used.resize(size / 64 + 2, 0);
    c.based.resize((size + static_cast<size_t>(c.offset)) / 64 + 2, 0);
}

// The first free cell at or after cell i (the cells beyond the table are free). A taken cell's
// next is a later cell, which the search shortens to the free cell it found.
int32_t free_cell(Comb& c, int32_t i) {
    int32_t f = i, size = static_cast<int32_t>(c.key.size());
    while (f < size && c.key[static_cast<size_t>(f)] >= 0) f = c.next[static_cast<size_t>(f)];
    while (i != f && i < size) {
        int32_t n = c.next[static_cast<size_t>(i)];
        c.next[static_cast<size_t>(i)] = f;
        i = n;
    }
    return f;
}

// The 64 bits of w from bit p on.
uint64_t bits_at(const vec<uint64_t>& w, size_t p) {
    size_t i = p / 64;
    unsigned shift = static_cast<unsigned>(p % 64);
    return shift == 0 ? w[i] : w[i] >> shift | w[i + 1] << (64 - shift);
}

// The base of a row with n > 0 keys (ascending), placed at the first fitting base: the lowest
// one from the first free cell on at which no other row's base lies and every key's cell is
// free. The bases are tried 64 at a time, each key striking out those its cell is taken for.
int32_t place(Comb& c, const int32_t* keys, const int32_t* values, size_t n) {
    int32_t top = keys[n - 1];
    for (int32_t b = free_cell(c, 0) - keys[0];; b += 64) {
        reserve_cells(c, static_cast<size_t>(b + top) + 65);
        uint64_t fit = ~bits_at(c.based, static_cast<size_t>(b + c.offset));
        for (size_t j = 0; j < n && fit != 0; j++)
            fit &= ~bits_at(c.used, static_cast<size_t>(b + keys[j]));
        if (fit == 0) continue;
        b += std::countr_zero(fit);
        for (size_t j = 0; j < n; j++) {
            size_t cell = static_cast<size_t>(b + keys[j]);
            c.key[cell] = keys[j];
            c.value[cell] = values[j];
            c.next[cell] = static_cast<int32_t>(cell) + 1;
            c.used[cell / 64] |= uint64_t{1} << (cell % 64);
        }
        size_t at = static_cast<size_t>(b + c.offset);
        c.based[at / 64] |= uint64_t{1} << (at % 64);
        c.low_base = std::min(c.low_base, b);
        return b;
    }
}

// The distinct rows of a table with their bases: rows with equal entries share one.
struct Rows {
    vec<int32_t> start, count; // per distinct row: its entries in keys/values
    vec<int32_t> keys, values;
    vec<int32_t> chain, head; // hash chains of the distinct rows
    vec<int32_t> base;        // per distinct row, once placed
};

uint32_t row_hash(const RowEntries& e) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < e.keys.size(); i++)
        h = (h ^ static_cast<uint32_t>(e.keys[i] * 31 + e.values[i])) * 16777619u;
    return h;
}

// Rows with hash buckets for about n distinct rows, so that a chain stays short however many
// rows the table has.
Rows rows_for(size_t n) {
    Rows r;
    r.head.assign(std::max<size_t>(4096, std::bit_ceil(n)), -1);
    return r;
}

// The number of the distinct row with these entries, entered when it is new.
int32_t row_number(Rows& r, const RowEntries& e) {
    size_t bucket = row_hash(e) % r.head.size();
    for (int32_t i = r.head[bucket]; i >= 0; i = r.chain[static_cast<size_t>(i)]) {
        size_t s = static_cast<size_t>(r.start[static_cast<size_t>(i)]);
        if (static_cast<size_t>(r.count[static_cast<size_t>(i)]) == e.keys.size() &&
            std::equal(e.keys.begin(), e.keys.end(), r.keys.begin() + static_cast<long>(s)) &&
            std::equal(e.values.begin(), e.values.end(), r.values.begin() + static_cast<long>(s)))
            return i;
    }
    int32_t i = static_cast<int32_t>(r.start.size());
    r.start.push_back(static_cast<int32_t>(r.keys.size()));
    r.count.push_back(static_cast<int32_t>(e.keys.size()));
    r.keys.insert(r.keys.end(), e.keys.begin(), e.keys.end());
    r.values.insert(r.values.end(), e.values.begin(), e.values.end());
    r.chain.push_back(r.head[bucket]);
    r.head[bucket] = i;
    return i;
}

// Places every distinct row with entries, the longest first; the rows without entries get
// one base that no other row has, below all of them.
void place_rows(Rows& r, Comb& c, int32_t largest_key) {
    c.offset = largest_key + 1;
    reserve_cells(c, r.keys.size() + static_cast<size_t>(c.offset) + 64);
    vec<int32_t> order;
    for (size_t i = 0; i < r.start.size(); i++)
        if (r.count[i] > 0) order.push_back(static_cast<int32_t>(i));
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return r.count[static_cast<size_t>(a)] > r.count[static_cast<size_t>(b)];
    });
    r.base.assign(r.start.size(), 0);
    for (int32_t i : order) {
        size_t s = static_cast<size_t>(r.start[static_cast<size_t>(i)]);
        r.base[static_cast<size_t>(i)] = place(
            c, &r.keys[s], &r.values[s], static_cast<size_t>(r.count[static_cast<size_t>(i)]));
    }
    int32_t empty = c.low_base == INT32_MAX ? 0 : c.low_base - 1;
    for (size_t i = 0; i < r.start.size(); i++)
        if (r.count[i] == 0) r.base[i] = empty;
    c.low_base = std::min(c.low_base, empty);
}

// The comb as the parser file holds it: per cell up to the last one that holds a key (at
// least one cell, so that no table is empty), its key (-1 when free) and its value.
vec<int32_t> cell_table(const Comb& c) {
    size_t n = c.key.size();
    while (n > 1 && c.key[n - 1] < 0) n--;
    vec<int32_t> t(2 * n);
    for (size_t i = 0; i < n; i++) {
        t[2 * i] = c.key[i];
        t[2 * i + 1] = c.value[i];
    }
    return t;
}

// The values from which on the keys are not kept in a table indexed by the value, but as
// (value, key) pairs searched by halving, so that the parser file stays in proportion to the
// grammar whatever numbers its tokens are given.
constexpr int32_t FAR_VALUE = 65536;

// A token value's key in the rows: the value itself, or its number when the values are sparse.
int32_t key_of(const LookupTables& t, int32_t value) {
    if (t.key.empty()) return value;
    if (static_cast<size_t>(value) < t.key.size()) return t.key[static_cast<size_t>(value)];
    size_t low = 0, high = t.far.size() / 2;
    while (low < high) {
        size_t mid = (low + high) / 2;
        if (t.far[2 * mid] < value)
            low = mid + 1;
        else
            high = mid;
    }
    return low < t.far.size() / 2 && t.far[2 * low] == value ? t.far[2 * low + 1] : t.nokey;
}

// The keys of the token values when the values are sparse (some value far above the count of
// tokens, as with explicit numbers), so that a row spans no more than the tokens: the number of
// each distinct value in the order of the tokens, and for every other value the number after
// them (nokey), which no row has. The values below FAR_VALUE are looked up in key, which
// reaches the largest of them; the others in far, by value. Both empty when the values serve
// as keys.
void token_keys(Grammar& gr, LookupTables& t) {
    int32_t top = 0, near_top = 0;
    vec<int32_t> far_values;
    for (int32_t tok = 0; tok < gr.ntoken; tok++) {
        int32_t v = gr.tokens[tok].value;
        top = std::max(top, v);
        if (v >= FAR_VALUE)
            far_values.push_back(v);
        else
            near_top = std::max(near_top, v);
    }
    t.key.clear();
    t.far.clear();
    if (top < 2 * (gr.ntoken + 256)) return;
    std::sort(far_values.begin(), far_values.end());
    far_values.erase(std::unique(far_values.begin(), far_values.end()), far_values.end());
    t.key.assign(static_cast<size_t>(near_top) + 1, -1);
    vec<int32_t> far_key(far_values.size(), -1);
    int32_t n = 0;
    for (int32_t tok = 0; tok < gr.ntoken; tok++) {
        int32_t v = gr.tokens[tok].value;
        if (v < 0) continue;
        size_t far_at = static_cast<size_t>(
            std::lower_bound(far_values.begin(), far_values.end(), v) - far_values.begin());
        int32_t& k = v < FAR_VALUE ? t.key[static_cast<size_t>(v)] : far_key[far_at];
        if (k < 0) k = n++;
    }
    for (int32_t& k : t.key)
        if (k < 0) k = n;
    for (size_t i = 0; i < far_values.size(); i++) {
        t.far.push_back(far_values[i]);
        t.far.push_back(far_key[i]);
    }
    t.nokey = n;
}

// The shifts and exceptions of state s, keys ascending, and its default action. A token has
// one entry: the plain lookup finds a shift before the exceptions, and the first exception of
// a token before later ones; an exception with the default action needs no entry.
int32_t state_entries(const PendingTables& p, const LookupTables& t, int32_t s, int32_t ndef,
                      int32_t error, RowEntries& e) {
    e.keys.clear();
    e.values.clear();
    int32_t m = p.pact[static_cast<size_t>(s)];
    for (int32_t j = 0; p.act[static_cast<size_t>(m + j)] >= 0; j++) {
        e.keys.push_back(key_of(t, p.act[static_cast<size_t>(m + j)]));
        e.values.push_back(p.act[static_cast<size_t>(m - 1 - j)]);
    }
    int32_t d = s >= ndef ? error : p.def[static_cast<size_t>(s)];
    if (d < 0) {
        size_t j = static_cast<size_t>(~d);
        while (p.ex[j] >= 0) j += 2;
        d = p.ex[j + 1];
        for (j = static_cast<size_t>(~p.def[static_cast<size_t>(s)]); p.ex[j] >= 0; j += 2) {
            if (p.ex[j + 1] == d) continue;
            e.keys.push_back(key_of(t, p.ex[j]));
            e.values.push_back(p.ex[j + 1]);
        }
    }
    // By key, the earlier entry of a key first; then the later entries of a key go.
    vec<int32_t> order(e.keys.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = static_cast<int32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return e.keys[static_cast<size_t>(a)] < e.keys[static_cast<size_t>(b)];
    });
    vec<int32_t> keys, values;
    for (int32_t i : order) {
        int32_t k = e.keys[static_cast<size_t>(i)];
        if (!keys.empty() && keys.back() == k) continue;
        keys.push_back(k);
        values.push_back(e.values[static_cast<size_t>(i)]);
    }
    e.keys.swap(keys);
    e.values.swap(values);
    return d;
}

// The goto entries of the list at m: the explicit (state, target) pairs, states ascending.
void goto_entries(const PendingTables& p, int32_t m, RowEntries& e) {
    e.keys.clear();
    e.values.clear();
    for (int32_t j = 0; p.go[static_cast<size_t>(m + 1 + j)] >= 0; j++) {
        e.keys.push_back(p.go[static_cast<size_t>(m + 1 + j)]);
        e.values.push_back(~p.go[static_cast<size_t>(m - 1 - j)]);
    }
    std::reverse(e.keys.begin(), e.keys.end());
    std::reverse(e.values.begin(), e.values.end());
}

// One array of the lookup in the parser file's table format: "short" elements when every
// value fits 16 bits, else "int".
void write_array(FILE* f, const char* prefix, const char* name, const char* comment,
                 const vec<int32_t>& values) {
    bool narrow = std::all_of(values.begin(), values.end(),
                              [](int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; });
    std::fprintf(f, "/* %s */\nstatic const %s %s%s[] = {", comment, narrow ? "short" : "int",
                 prefix, name);
    ElementText out{f};
    for (size_t i = 0; i < values.size(); i++)
        out.put(i % 10 == 0 ? "\n\t" : "", values[i], i + 1 < values.size() ? ", " : "\n};\n");
}

// A constant; a negative one in parentheses, so that it stays one operand wherever it stands.
void write_constant(FILE* f, const char* prefix, const char* name, long value) {
    std::fprintf(f, value < 0 ? "#define %s%s (%ld)\n" : "#define %s%s %ld\n", prefix, name, value);
}

// The prototype's $T: the constants and tables of the lookup, which are released then.
void write_lookup(FILE* f, void* tables) {
    LookupTables& t = *static_cast<LookupTables*>(tables);
    const char* lower = t.prefix_lower;
    const char* upper = t.prefix_upper;
    std::fputs("/* The lookup's own tables, derived from the tables above. */\n", f);
    write_constant(f, upper, "NOLOOK", t.nolook);
    if (!t.key.empty()) {
        write_constant(f, upper, "NKEY", static_cast<long>(t.key.size()));
        write_constant(f, upper, "NOKEY", t.nokey);
        write_array(f, lower, "key",
                    "per token value: its key in the rows (the values lie too far apart)", t.key);
    }
    if (!t.far.empty()) {
        write_constant(f, upper, "NFAR", static_cast<long>(t.far.size() / 2));
        write_array(f, lower, "far",
                    "per token value beyond key, ascending: the value, its key in the rows", t.far);
    }
    write_constant(f, upper, "NCOMB", static_cast<long>(t.comb.size() / 2));
    write_constant(f, upper, "NGOCOMB", static_cast<long>(t.gocomb.size() / 2));
    write_array(f, lower, "row",
                "per state: the base of its row in comb (NOLOOK: it reduces without the token), "
                "its default action and that rule's four entries of rule, and two unused (a "
                "state's record lies in one cache line)",
                t.row);
    write_array(f, lower, "comb", "per cell: the token it is for (-1 none), its action", t.comb);
    write_array(f, lower, "rule",
                "per mapped rule: its length (-1 for accepting, an error and the two-token "
                "lookahead), the place of $$ below the top, the base of its left side's gotos in "
                "gocomb, the default goto",
                t.rule);
    write_array(f, lower, "gocomb", "per cell: the state it is for (-1 none), the goto", t.gocomb);
    t = LookupTables();
}

} // namespace

void derive_lookup(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb, Outputs& output) {
    output.lookup_writer = nullptr;
    if (!cfg.files.parserfile || au.nstate == 0 || cfg.opt.language == LANG_PASCAL) return;
    const PendingTables& p = tb.pending;
    LookupTables& t = tb.lookup;
    const int32_t nstate = au.nstate, nrule = gr.nrule;
    const int32_t npact = nstate - (tb.Hi - tb.Lo), delta = nstate - tb.Hi, ndef = tb.NDEF;
    // The mapped indices of the placeholder rules: accepting, an error, the two-token lookahead.
    const int32_t accept = gr.rmap[nrule - 3], error = gr.rmap[nrule - 2], lr2 = gr.rmap[nrule - 1];
    RowEntries e;

    // Actions: per state its row of shifts and exceptions in the comb, and its default.
    token_keys(gr, t);
    vec<int32_t> state_base(static_cast<size_t>(nstate)), state_default(nstate, 0);
    {
        Rows rows = rows_for(static_cast<size_t>(nstate));
        vec<int32_t> state_row(static_cast<size_t>(nstate), -1);
        int32_t largest = 0;
        for (int32_t s = 0; s < nstate; s++) {
            if (s >= npact) {
                state_default[static_cast<size_t>(s)] = s - delta;
                continue;
            }
            int32_t d = state_entries(p, t, s, ndef, error, e);
            state_default[static_cast<size_t>(s)] = d;
            bool plain = d >= 0 && d != accept && d != error && d != lr2;
            if (e.keys.empty() && plain && s < ndef && p.def[static_cast<size_t>(s)] >= 0) continue;
            if (!e.keys.empty()) largest = std::max(largest, e.keys.back());
            state_row[static_cast<size_t>(s)] = row_number(rows, e);
        }
        Comb comb;
        place_rows(rows, comb, largest);
        t.comb = cell_table(comb);
        t.nolook = comb.low_base - 1;
        for (int32_t s = 0; s < nstate; s++) {
            int32_t r = state_row[static_cast<size_t>(s)];
            state_base[static_cast<size_t>(s)] =
                r < 0 ? t.nolook : rows.base[static_cast<size_t>(r)];
        }
    }

    // Gotos: per goto list (rules with one left side share it) its explicit pairs in the goto
    // comb; per rule the entries its reduction reads.
    {
        Rows lists = rows_for(static_cast<size_t>(nrule));
        vec<int32_t> rule_list(static_cast<size_t>(nrule));
        for (int32_t r = 0; r < nrule; r++) {
            goto_entries(p, p.pgo[static_cast<size_t>(r)], e);
            rule_list[static_cast<size_t>(r)] = row_number(lists, e);
        }
        Comb gocomb;
        place_rows(lists, gocomb, nstate);
        t.gocomb = cell_table(gocomb);
        t.rule.assign(RULE_ENTRIES * static_cast<size_t>(nrule), 0);
        for (int32_t r = 0; r < nrule; r++) {
            size_t at = RULE_ENTRIES * static_cast<size_t>(r);
            int32_t len = p.rlen[static_cast<size_t>(r)];
            bool placeholder = r == accept || r == error || r == lr2;
            t.rule[at] = placeholder ? -1 : len;
            t.rule[at + 1] = len ? 1 - len : 0;
            t.rule[at + 2] = lists.base[static_cast<size_t>(rule_list[static_cast<size_t>(r)])];
            t.rule[at + 3] = ~p.go[static_cast<size_t>(p.pgo[static_cast<size_t>(r)])];
        }
    }

    // Per state: its row's base, its default action and the default rule's entries, so that
    // a default reduction reads one record.
    t.row.assign(STATE_ENTRIES * static_cast<size_t>(nstate), 0);
    for (int32_t s = 0; s < nstate; s++) {
        size_t at = STATE_ENTRIES * static_cast<size_t>(s);
        int32_t d = state_default[static_cast<size_t>(s)];
        t.row[at] = state_base[static_cast<size_t>(s)];
        t.row[at + 1] = d;
        std::copy_n(&t.rule[RULE_ENTRIES * static_cast<size_t>(d)], RULE_ENTRIES, &t.row[at + 2]);
    }
    t.prefix_lower = gr.prefix_lower;
    t.prefix_upper = gr.prefix_upper;
    output.lookup_writer = write_lookup;
    output.lookup_tables = &t;
}

} // namespace vorg
