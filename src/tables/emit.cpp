// Table emission: def, ex and lr2 computed after renumbering; act, pact, go, pgo from the
// packer; rlen, the constants, and the debugging block with the name tables. All values are
// known before the first table is written, so one element width serves every table: 16 bits
// when every value fits, otherwise the 32-bit element types.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/grammar.h"
#include "output/line_directives.h"
#include "output/output.h"
#include "tables/work.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace vorg {

PendingTables pending;
int element_counter;

int32_t checked32(long long value, const char* what) {
    if (value > INT32_MAX || value < INT32_MIN)
        fatal("Too many %s for the parse tables: %lld does not fit in 32 bits", what, value);
    return static_cast<int32_t>(value);
}

bool fits16(const int32_t* values, long n) {
    for (long i = 0; i < n; i++)
        if (values[i] < INT16_MIN || values[i] > INT16_MAX) return false;
    return true;
}

const char* table_type_text() {
    return pending.wide ? descriptor().wide_table_type : descriptor().table_type;
}
const char* short_type_text() {
    return pending.wide ? descriptor().wide_short_type : descriptor().short_type;
}

// def, ex and lr2 in the new numbering. With -2 the rules of all conflict records count as
// reduced, since the lookahead table can still reach them.
void build_def_ex_lr2() {
    vec<int32_t>& def = pending.def;
    def.assign(NDEF, 0);
    for (int32_t s = 0; s < nstate; s++) {
        int32_t u = smap[s];
        if (u >= NDEF) continue;
        int32_t d = default_action[s];
        def[u] = d < 0 ? d : rmap[action_target(d)];
    }
    vec<int32_t>& ex = pending.ex;
    ex.assign(exception_list.begin(), exception_list.end());
    for (size_t i = 0; i + 1 < ex.size(); i += 2) ex[i + 1] = mangle(ex[i + 1]);
    pending.lr2.clear();
    pending.have_lr2 = lr2flag && nconflicts > 0;
    if (pending.have_lr2) {
        checked32(3LL * nconflicts + 1, "lookahead table entries");
        for (int i = 0; i < nconflicts; i++) {
            const ConflictRecord& c = conflicts[i];
            if (is_reduce(c.action)) set_add(reduced_rules, action_target(c.action));
            pending.lr2.push_back(smap[c.state]);
            // The parser meets tokens by their values, so the cell names its token by value.
            pending.lr2.push_back(tokens[c.token].value);
            pending.lr2.push_back(mangle(c.action));
        }
    }
    release_conflicts();
    xdelete(default_action, nstate);
    default_action = nullptr;
    exception_list = vec<int32_t>();
}

long write_array_head(const char* type, const char* name, long count) {
    if (!parserfile) return 0;
    long at = std::ftell(parserfile);
    const LanguageDescriptor& d = descriptor();
    if (language == LANG_PASCAL) {
        std::fprintf(parserfile, d.array_head_form, prefix_lower, name, count > 0 ? count - 1 : 0);
        std::fprintf(parserfile, d.array_type_form, type);
    } else {
        std::fprintf(parserfile, d.array_type_form, type);
        std::fprintf(parserfile, d.array_head_form, prefix_lower, name);
    }
    element_counter = 0;
    return at;
}

void write_elements(const int32_t* values, long k) {
    if (!parserfile) return;
    for (long i = 0; i < k; i++) {
        if (element_counter % 10 == 0) std::fputs("\n\t", parserfile);
        element_counter++;
        std::fprintf(parserfile, "%4d, ", values[i]);
    }
}

void write_array_end(int32_t last) {
    if (!parserfile) return;
    std::fprintf(parserfile, descriptor().array_last_form, last);
    element_counter = 0;
}

void write_table(const char* name, const int32_t* values, long n, bool with_storage) {
    if (!parserfile) return;
    const char* storage = descriptor().array_storage;
    if (with_storage && storage) std::fprintf(parserfile, "%s ", storage);
    write_array_head(short_type_text(), name, n);
    write_elements(values, n > 0 ? n - 1 : 0);
    write_array_end(n > 0 ? values[n - 1] : 0);
}

// A table opened before its length is known in the packing order (act, go, lr2 heads use
// the table type); the count is known here, so the head carries the true bound at once.
static void write_open_table(const char* name, const vec<int32_t>& values) {
    write_array_head(table_type_text(), name, static_cast<long>(values.size()));
    write_elements(values.data(), static_cast<long>(values.size()) - 1);
    write_array_end(values.back());
}

// The inverse of smap: the old number of every new state.
static vec<int32_t> old_states() {
    vec<int32_t> r(nstate);
    for (int32_t s = 0; s < nstate; s++) r[smap[s]] = s;
    return r;
}

// Whether some value of any table, the debug tables included, needs more than 16 bits.
static bool needs_wide() {
    const vec<int32_t>* all[] = {&pending.def,  &pending.ex, &pending.lr2, &pending.act,
                                 &pending.pact, &pending.go, &pending.pgo, &pending.rlen};
    for (const vec<int32_t>* v : all)
        if (!fits16(v->data(), static_cast<long>(v->size()))) return true;
    return nrule - 1 > INT16_MAX || nstate - 1 > INT16_MAX;
}

static void write_lr2() {
    const LanguageDescriptor& d = descriptor();
    std::fprintf(parserfile, d.lr2_define_form, prefix_upper);
    long n = static_cast<long>(pending.lr2.size()) / 3;
    write_array_head(table_type_text(), "lr2", 3 * n + 1);
    for (long i = 0; i < n; i++) {
        const int32_t* t = &pending.lr2[3 * i];
        std::fprintf(parserfile, "%c%4d,%4d,%4d,", i % 4 == 0 ? '\n' : ' ', t[0], t[1], t[2]);
    }
    write_array_end(-1);
}

// Every table and constant in their order: def, ex, lr2, act, pact, go, pgo, rlen, then the
// state and rule constants and the aliases of the pseudo-rules.
void emit_tables() {
    pending.rlen.assign(nrule, 0);
    for (int32_t m = 0; m < nrule; m++) pending.rlen[m] = rule_length[rinverse[m]];
    pending.wide = needs_wide();
    uint32_t bytes = pending.wide ? 4 : 2;
    if (!parserfile) return;
    const LanguageDescriptor& d = descriptor();

    write_table("def", pending.def.data(), static_cast<long>(pending.def.size()), true);
    table_bytes += bytes * static_cast<uint32_t>(pending.def.size());
    write_table("ex", pending.ex.data(), static_cast<long>(pending.ex.size()), true);
    table_bytes += bytes * static_cast<uint32_t>(pending.ex.size());
    if (pending.have_lr2) write_lr2();

    write_open_table("act", pending.act);
    write_table("pact", pending.pact.data(), static_cast<long>(pending.pact.size()), true);
    write_open_table("go", pending.go);
    write_table("pgo", pending.pgo.data(), static_cast<long>(pending.pgo.size()), true);

    simple_elim = 4 * (Hi - Lo);
    write_table("rlen", pending.rlen.data(), nrule, true);
    table_bytes += bytes * static_cast<uint32_t>(nrule);
    if (language == LANG_PASCAL) std::fputs("const\n", parserfile);
    std::fprintf(parserfile, d.named_constant_form, prefix_upper, "S0", smap[0]);
    std::fprintf(parserfile, d.named_constant_form, prefix_upper, "DELTA", nstate - Hi);
    std::fprintf(parserfile, d.named_constant_form, prefix_upper, "NPACT", nstate - (Hi - Lo));
    std::fprintf(parserfile, d.named_constant_form, prefix_upper, "NDEF", NDEF);
    std::fputs("\n", parserfile);
    for (int32_t m = 0; m < rin; m++)
        std::fprintf(parserfile, d.rule_number_form, prefix_upper, rinverse[m], m);
    std::fprintf(parserfile, d.rule_alias_form, prefix_upper, "ACCEPT", prefix_upper, nrule - 3);
    std::fprintf(parserfile, d.rule_alias_form, prefix_upper, "ERROR", prefix_upper, nrule - 2);
    std::fprintf(parserfile, d.rule_alias_form, prefix_upper, "LR2", prefix_upper, nrule - 1);
}

void release_pending() {
    pending = PendingTables();
}

// A name as the name tables hold it. In C a quote or backslash gets a backslash, so the
// string shows the name as written. Turbo Pascal strings cannot hold C escapes: a backslash
// and the character after it become a character code between closed and reopened quotes
// (names of at most 40 characters), and a quote inside the name is doubled.
static void write_name(const char* name) {
    const LanguageDescriptor& d = descriptor();
    std::fputc('\t', parserfile);
    std::fputc(d.name_quote, parserfile);
    if (language != LANG_PASCAL) {
        put_c_string_body(parserfile, name, false); // "abc" or '\n' as written in the grammar
    } else {
        bool rewrite = std::strchr(name, '\\') && std::strlen(name) <= 40;
        for (const char* p = name; *p; p++) {
            if (rewrite && *p == '\\' && p[1]) {
                p++;
                std::fprintf(parserfile, "'#%d'", *p & 0x7f);
            } else if (*p == '\'') {
                std::fputs("''", parserfile);
            } else {
                std::fputc(*p, parserfile);
            }
        }
    }
    std::fputc(d.name_quote, parserfile);
    std::fputs(",\n", parserfile);
}

static void write_int_constant(const char* name, int value) {
    const LanguageDescriptor& d = descriptor();
    if (d.const_section) std::fputs(d.const_section, parserfile);
    std::fprintf(parserfile, d.int_constant_form, prefix_lower, name, value);
}

// The debugging block: token and variable names, the rule and state maps, the four counts.
void write_debug_tables() {
    if (!parserfile || nstate == 0) return;
    const LanguageDescriptor& d = descriptor();
    std::fprintf(parserfile, d.debug_begin_form, prefix_upper);
    int c = 0;
    for (int t = 0; t < ntoken; t++)
        if (tokens[t].value > 256) c++;
    write_array_head(d.string_type, "stoken", c + 2);
    std::fprintf(parserfile, "\n\t%cerror%c,\n", d.name_quote, d.name_quote);
    for (int t = 0; t < ntoken; t++)
        if (tokens[t].value > 256) write_name(tokens[t].name);
    std::fputs(d.name_table_end, parserfile);
    write_array_head(d.string_type, "svar", nvar + 1);
    for (int v = 0; v < nvar; v++) write_name(vars[v].name);
    std::fputs(d.name_table_end, parserfile);
    write_table("rmap", rinverse, nrule, false);
    vec<int32_t> r = old_states();
    write_table("smap", r.data(), nstate, false);
    write_int_constant("ntoken", ntoken);
    write_int_constant("nvar", nvar);
    write_int_constant("nstate", nstate);
    write_int_constant("nrule", nrule);
    std::fputs(d.debug_end, parserfile);
    release_pending();
}

} // namespace vorg
