// SPDX-License-Identifier: MIT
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

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace vorg {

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

const char* table_type_text(Settings& cfg, Tables& tb) {
    return tb.pending.wide ? descriptor(cfg).wide_table_type : descriptor(cfg).table_type;
}
const char* short_type_text(Settings& cfg, Tables& tb) {
    return tb.pending.wide ? descriptor(cfg).wide_short_type : descriptor(cfg).short_type;
}

// def, ex and lr2 in the new numbering. With -2 the rules of all conflict records count as
// reduced, since the lookahead table can still reach them.
void build_def_ex_lr2(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb) {
    vec<int32_t>& def = tb.pending.def;
    def.assign(tb.NDEF, 0);
    for (int32_t s = 0; s < au.nstate; s++) {
        int32_t u = tb.smap[s];
        if (u >= tb.NDEF) continue;
        int32_t d = tb.default_action[s];
        def[u] = d < 0 ? d : gr.rmap[action_target(d)];
    }
    vec<int32_t>& ex = tb.pending.ex;
    ex.assign(tb.exception_list.begin(), tb.exception_list.end());
    for (size_t i = 0; i + 1 < ex.size(); i += 2) ex[i + 1] = mangle(gr, tb, ex[i + 1]);
    tb.pending.lr2.clear();
    tb.pending.have_lr2 = cfg.opt.lr2flag && tb.nconflicts > 0;
    if (tb.pending.have_lr2) {
        checked32(3LL * tb.nconflicts + 1, "lookahead table entries");
        for (int i = 0; i < tb.nconflicts; i++) {
            const ConflictRecord& c = tb.conflicts[i];
            if (is_reduce(c.action)) set_add(tb.reduced_rules, action_target(c.action));
            tb.pending.lr2.push_back(tb.smap[c.state]);
            // The parser meets tokens by their values, so the cell names its token by value.
            tb.pending.lr2.push_back(gr.tokens[c.token].value);
            tb.pending.lr2.push_back(mangle(gr, tb, c.action));
        }
    }
    release_conflicts(tb);
    xdelete(tb.default_action, au.nstate);
    tb.default_action = nullptr;
    tb.exception_list = vec<int32_t>();
}

long write_array_head(Settings& cfg, Grammar& gr, Tables& tb, const char* type, const char* name,
                      long count) {
    if (!cfg.files.parserfile) return 0;
    long at = std::ftell(cfg.files.parserfile);
    const LanguageDescriptor& d = descriptor(cfg);
    if (cfg.opt.language == LANG_PASCAL) {
        std::fprintf(cfg.files.parserfile, d.array_head_form, gr.prefix_lower, name,
                     count > 0 ? count - 1 : 0);
        std::fprintf(cfg.files.parserfile, d.array_type_form, type);
    } else {
        std::fprintf(cfg.files.parserfile, d.array_type_form, type);
        std::fprintf(cfg.files.parserfile, d.array_head_form, gr.prefix_lower, name);
    }
    tb.element_counter = 0;
    return at;
}

void ElementText::put(const char* head, int32_t value, const char* tail) {
    if (end - text > static_cast<long>(sizeof text) - 64) flush();
    while (*head) *end++ = *head++;
    char digits[12];
    char* d = digits + sizeof digits;
    uint32_t u = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        *--d = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0) *--d = '-';
    for (long pad = 4 - (digits + sizeof digits - d); pad > 0; pad--) *end++ = ' ';
    while (d < digits + sizeof digits) *end++ = *d++;
    while (*tail) *end++ = *tail++;
}

void ElementText::flush() {
    std::fwrite(text, 1, static_cast<size_t>(end - text), file);
    end = text;
}

void write_elements(Settings& cfg, Tables& tb, const int32_t* values, long k) {
    if (!cfg.files.parserfile) return;
    ElementText out{cfg.files.parserfile};
    for (long i = 0; i < k; i++) {
        out.put(tb.element_counter % 10 == 0 ? "\n\t" : "", values[i], ", ");
        tb.element_counter++;
    }
}

void write_array_end(Settings& cfg, Tables& tb, int32_t last) {
    if (!cfg.files.parserfile) return;
    std::fprintf(cfg.files.parserfile, descriptor(cfg).array_last_form, last);
    tb.element_counter = 0;
}

void write_table(Settings& cfg, Grammar& gr, Tables& tb, const char* name, const int32_t* values,
                 long n, bool with_storage) {
    if (!cfg.files.parserfile) return;
    const char* storage = descriptor(cfg).array_storage;
    if (with_storage && storage) std::fprintf(cfg.files.parserfile, "%s ", storage);
    write_array_head(cfg, gr, tb, short_type_text(cfg, tb), name, n);
    write_elements(cfg, tb, values, n > 0 ? n - 1 : 0);
    write_array_end(cfg, tb, n > 0 ? values[n - 1] : 0);
}

// A table opened before its length is known in the packing order (act, go, lr2 heads use
// the table type); the count is known here, so the head carries the true bound at once.
static void write_open_table(Settings& cfg, Grammar& gr, Tables& tb, const char* name,
                             const vec<int32_t>& values) {
    write_array_head(cfg, gr, tb, table_type_text(cfg, tb), name, static_cast<long>(values.size()));
    write_elements(cfg, tb, values.data(), static_cast<long>(values.size()) - 1);
    write_array_end(cfg, tb, values.back());
}

// The inverse of smap: the old number of every new state.
static vec<int32_t> old_states(Automaton& au, Tables& tb) {
    vec<int32_t> r(au.nstate);
    for (int32_t s = 0; s < au.nstate; s++) r[tb.smap[s]] = s;
    return r;
}

// Whether some value of any table, the debug tables included, needs more than 16 bits.
static bool needs_wide(Grammar& gr, Automaton& au, Tables& tb) {
    const vec<int32_t>* all[] = {&tb.pending.def, &tb.pending.ex,   &tb.pending.lr2,
                                 &tb.pending.act, &tb.pending.pact, &tb.pending.go,
                                 &tb.pending.pgo, &tb.pending.rlen};
    for (const vec<int32_t>* v : all)
        if (!fits16(v->data(), static_cast<long>(v->size()))) return true;
    return gr.nrule - 1 > INT16_MAX || au.nstate - 1 > INT16_MAX;
}

static void write_lr2(Settings& cfg, Grammar& gr, Tables& tb) {
    const LanguageDescriptor& d = descriptor(cfg);
    std::fprintf(cfg.files.parserfile, d.lr2_define_form, gr.prefix_upper);
    long n = static_cast<long>(tb.pending.lr2.size()) / 3;
    write_array_head(cfg, gr, tb, table_type_text(cfg, tb), "lr2", 3 * n + 1);
    for (long i = 0; i < n; i++) {
        const int32_t* t = &tb.pending.lr2[3 * i];
        std::fprintf(cfg.files.parserfile, "%c%4d,%4d,%4d,", i % 4 == 0 ? '\n' : ' ', t[0], t[1],
                     t[2]);
    }
    write_array_end(cfg, tb, -1);
}

// Every table and constant in their order: def, ex, lr2, act, pact, go, pgo, rlen, then the
// state and rule constants and the aliases of the pseudo-rules.
void emit_tables(Settings& cfg, Grammar& gr, Stats& stats, Automaton& au, Tables& tb) {
    tb.pending.rlen.assign(gr.nrule, 0);
    for (int32_t m = 0; m < gr.nrule; m++) tb.pending.rlen[m] = au.rule_length[tb.rinverse[m]];
    tb.pending.wide = needs_wide(gr, au, tb);
    uint32_t bytes = tb.pending.wide ? 4 : 2;
    if (!cfg.files.parserfile) return;
    const LanguageDescriptor& d = descriptor(cfg);

    write_table(cfg, gr, tb, "def", tb.pending.def.data(), static_cast<long>(tb.pending.def.size()),
                true);
    stats.table_bytes += bytes * static_cast<uint32_t>(tb.pending.def.size());
    write_table(cfg, gr, tb, "ex", tb.pending.ex.data(), static_cast<long>(tb.pending.ex.size()),
                true);
    stats.table_bytes += bytes * static_cast<uint32_t>(tb.pending.ex.size());
    if (tb.pending.have_lr2) write_lr2(cfg, gr, tb);

    write_open_table(cfg, gr, tb, "act", tb.pending.act);
    write_table(cfg, gr, tb, "pact", tb.pending.pact.data(),
                static_cast<long>(tb.pending.pact.size()), true);
    write_open_table(cfg, gr, tb, "go", tb.pending.go);
    write_table(cfg, gr, tb, "pgo", tb.pending.pgo.data(), static_cast<long>(tb.pending.pgo.size()),
                true);

    stats.simple_elim = 4 * (tb.Hi - tb.Lo);
    write_table(cfg, gr, tb, "rlen", tb.pending.rlen.data(), gr.nrule, true);
    stats.table_bytes += bytes * static_cast<uint32_t>(gr.nrule);
    if (cfg.opt.language == LANG_PASCAL) std::fputs("const\n", cfg.files.parserfile);
    std::fprintf(cfg.files.parserfile, d.named_constant_form, gr.prefix_upper, "S0", tb.smap[0]);
    std::fprintf(cfg.files.parserfile, d.named_constant_form, gr.prefix_upper, "DELTA",
                 au.nstate - tb.Hi);
    std::fprintf(cfg.files.parserfile, d.named_constant_form, gr.prefix_upper, "NPACT",
                 au.nstate - (tb.Hi - tb.Lo));
    std::fprintf(cfg.files.parserfile, d.named_constant_form, gr.prefix_upper, "NDEF", tb.NDEF);
    std::fputs("\n", cfg.files.parserfile);
    for (int32_t m = 0; m < gr.rin; m++)
        std::fprintf(cfg.files.parserfile, d.rule_number_form, gr.prefix_upper,
                     rule_label(gr, tb.rinverse[m]), m);
    // The action cases of dropped useless rules stay in the switch under numbers above every
    // mapped index, never chosen.
    for (size_t i = 0; i < gr.dropped_labels.size(); i++)
        std::fprintf(cfg.files.parserfile, d.rule_number_form, gr.prefix_upper,
                     gr.dropped_labels[i], gr.nrule + static_cast<int>(i));
    std::fprintf(cfg.files.parserfile, d.rule_alias_form, gr.prefix_upper, "ACCEPT",
                 gr.prefix_upper, rule_label(gr, gr.nrule - 3));
    std::fprintf(cfg.files.parserfile, d.rule_alias_form, gr.prefix_upper, "ERROR", gr.prefix_upper,
                 rule_label(gr, gr.nrule - 2));
    std::fprintf(cfg.files.parserfile, d.rule_alias_form, gr.prefix_upper, "LR2", gr.prefix_upper,
                 rule_label(gr, gr.nrule - 1));
}

void release_pending(Tables& tb) {
    tb.pending = PendingTables();
}

// A name as the name tables hold it. In C a quote or backslash gets a backslash, so the
// string shows the name as written. Turbo Pascal strings cannot hold C escapes: a backslash
// and the character after it become a character code between closed and reopened quotes
// (names of at most 40 characters), and a quote inside the name is doubled.
static void write_name(Settings& cfg, const char* name) {
    const LanguageDescriptor& d = descriptor(cfg);
    std::fputc('\t', cfg.files.parserfile);
    std::fputc(d.name_quote, cfg.files.parserfile);
    if (cfg.opt.language != LANG_PASCAL) {
        put_c_string_body(cfg.files.parserfile, name,
                          false); // "abc" or '\n' as written in the grammar
    } else {
        bool rewrite = std::strchr(name, '\\') && std::strlen(name) <= 40;
        for (const char* p = name; *p; p++) {
            if (rewrite && *p == '\\' && p[1]) {
                p++;
                std::fprintf(cfg.files.parserfile, "'#%d'", *p & 0x7f);
            } else if (*p == '\'') {
                std::fputs("''", cfg.files.parserfile);
            } else {
                std::fputc(*p, cfg.files.parserfile);
            }
        }
    }
    std::fputc(d.name_quote, cfg.files.parserfile);
    std::fputs(",\n", cfg.files.parserfile);
}

static void write_int_constant(Settings& cfg, Grammar& gr, const char* name, int value) {
    const LanguageDescriptor& d = descriptor(cfg);
    if (d.const_section) std::fputs(d.const_section, cfg.files.parserfile);
    std::fprintf(cfg.files.parserfile, d.int_constant_form, gr.prefix_lower, name, value);
}

// The debugging block: token and variable names, the rule and state maps, the four counts.
void write_debug_tables(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb) {
    if (!cfg.files.parserfile || au.nstate == 0) return;
    const LanguageDescriptor& d = descriptor(cfg);
    std::fprintf(cfg.files.parserfile, d.debug_begin_form, gr.prefix_upper);
    int c = 0;
    for (int t = 0; t < gr.ntoken; t++)
        if (gr.tokens[t].value > 256) c++;
    write_array_head(cfg, gr, tb, d.string_type, "stoken", c + 2);
    std::fprintf(cfg.files.parserfile, "\n\t%cerror%c,\n", d.name_quote, d.name_quote);
    for (int t = 0; t < gr.ntoken; t++)
        if (gr.tokens[t].value > 256) write_name(cfg, gr.tokens[t].name);
    std::fputs(d.name_table_end, cfg.files.parserfile);
    write_array_head(cfg, gr, tb, d.string_type, "svar", gr.nvar + 1);
    for (int v = 0; v < gr.nvar; v++) write_name(cfg, gr.vars[v].name);
    std::fputs(d.name_table_end, cfg.files.parserfile);
    write_table(cfg, gr, tb, "rmap", tb.rinverse, gr.nrule, false);
    vec<int32_t> r = old_states(au, tb);
    write_table(cfg, gr, tb, "smap", r.data(), au.nstate, false);
    write_int_constant(cfg, gr, "ntoken", gr.ntoken);
    write_int_constant(cfg, gr, "nvar", gr.nvar);
    write_int_constant(cfg, gr, "nstate", au.nstate);
    write_int_constant(cfg, gr, "nrule", gr.nrule);
    std::fputs(d.debug_end, cfg.files.parserfile);
    release_pending(tb);
}

} // namespace vorg

namespace vorg {

void write_error_names(Settings& cfg, Grammar& gr) {
    if (!cfg.dialect.verbose_errors || cfg.opt.language == LANG_PASCAL || !cfg.files.parserfile)
        return;
    FILE* f = cfg.files.parserfile;
    std::fprintf(f, "/* The tokens of the syntax error messages: values and names, in the order of "
                    "their first\n   appearance in the grammar file. */\n");
    std::fprintf(f, "#define %sVTOKENS %d\n", gr.prefix_upper, gr.ntoken);
    std::fprintf(f, "static const int %svvalue[%d] = {", gr.prefix_lower, gr.ntoken);
    for (int t = 0; t < gr.ntoken; t++)
        std::fprintf(f, "%s%d", t == 0 ? "" : t % 10 == 0 ? ",\n\t" : ", ", gr.tokens[t].value);
    std::fprintf(f, "};\nstatic const char *const %svname[%d] = {\n", gr.prefix_lower, gr.ntoken);
    for (int t = 0; t < gr.ntoken; t++) {
        // The end of the input by its meaning, a double-quoted name without its quotes.
        const char* name = t == 0 ? "end of file" : gr.tokens[t].name;
        size_t n = std::strlen(name);
        std::fputs("\t\"", f);
        if (n >= 2 && name[0] == '"' && name[n - 1] == '"') {
            str inner(name + 1, n - 2);
            put_c_string_body(f, inner.c_str(), false);
        } else {
            put_c_string_body(f, name, false);
        }
        std::fputs("\",\n", f);
    }
    std::fputs("};\n", f);
}

void note_destroy_keys(Grammar& gr, Automaton& au, Tables& tb) {
    if (gr.destroyed.empty()) return;
    tb.destroy_keys.assign(au.nstate, -1);
    for (int32_t s = 1; s < au.nstate; s++) { // state 0 is entered by no symbol
        SymbolId x = au.states[s]->preds->symbol;
        if (std::binary_search(gr.destroyed.begin(), gr.destroyed.end(), x))
            tb.destroy_keys[tb.smap[s]] = destructor_key(gr, x);
    }
}

void write_destructor_keys(Settings& cfg, Grammar& gr, Tables& tb) {
    if (tb.destroy_keys.empty() || !cfg.files.parserfile) return;
    FILE* f = cfg.files.parserfile;
    const int32_t* keys = tb.destroy_keys.data();
    long n = static_cast<long>(tb.destroy_keys.size());
    std::fprintf(f,
                 "/* The destructor key of the symbol each state is entered by, -1 for none. */\n");
    write_array_head(cfg, gr, tb, fits16(keys, n) ? "static const short" : "static const int",
                     "dkey", n);
    write_elements(cfg, tb, keys, n - 1);
    write_array_end(cfg, tb, keys[n - 1]);
    tb.destroy_keys = vec<int32_t>();
}

} // namespace vorg
