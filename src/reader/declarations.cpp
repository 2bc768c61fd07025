// SPDX-License-Identifier: MIT
// The declarations section: token values, precedence levels, value types and the type table,
// %start, the name prefix, code blocks, and the reader's start-up and first "%%". Writes the
// token and variable records, type_names, the prefixes, the parser file and the action text.
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "output/header.h"
#include "output/line_directives.h"
#include "output/output.h"
#include "output/parser_output.h"
#include "reader/operations.h"
#include "reader/reader.h"
#include "reader/scanner.h"

#include <cstring>

namespace vorg {

void append_symbol(Reader& rd, SymbolId s) {
    if (rd.symbol_fill == rd.symbol_capacity) {
        grow_step(rd.symbol_list, rd.symbol_capacity);
    }
    rd.symbol_list[rd.symbol_fill++] = s;
}

static void replace_prefix(Grammar& gr, const char* text) {
    size_t n = std::strlen(text);
    if (gr.owned_lower) xfree(gr.owned_lower, std::strlen(gr.owned_lower) + 1);
    if (gr.owned_upper) xfree(gr.owned_upper, std::strlen(gr.owned_upper) + 1);
    gr.prefix_lower = gr.owned_lower = xstrdup(text);
    gr.prefix_upper = gr.owned_upper = xstrdup(text);
    for (size_t i = 0; i < n; i++)
        if (gr.prefix_upper[i] >= 'a' && gr.prefix_upper[i] <= 'z')
            gr.prefix_upper[i] = static_cast<char>(gr.prefix_upper[i] - 'a' + 'A');
}

// Start-up: the action text, the working list, the mapped-index counter and the type table
// with entry 0. The rule map itself comes with the rule table.
void begin_grammar(Settings& cfg, Grammar& gr, Reader& rd, Outputs& output) {
    rd.actiontext = open_temp(cfg.files.actiontemp, "w");
    clear_action_origins(output);
    vec<long>().swap(output.action_starts);
    xdelete(rd.symbol_list, rd.symbol_capacity); // left by an earlier parse that failed (tests)
    release_types(gr);
    rd.symbol_capacity = 10;
    rd.symbol_list = xnew<SymbolId>(rd.symbol_capacity);
    rd.symbol_fill = 0;
    gr.rin = 3;
    rd.ident_kind = KIND_TOKEN;
    rd.in_rules = false;
    rd.next_token_value = 257;
    rd.next_prec_level = 1;
    gr.start_symbol = 0;
    gr.prefix_fixed = 0;
    replace_prefix(gr, cfg.opt.default_prefix);
    add_type(gr, "NoneDefined");
    gr.types_used = false;
    rd.current_lhs = 0;
    rd.rule_prec = 0;
    rd.action_seen = false;
    rd.pending_set = nullptr;
    rd.untagged_result = false;
    rd.line_comments = cfg.opt.language != LANG_PASCAL;
    begin_dialect(cfg, rd);
    hold_first_part(cfg, output);
}

// %token, %left, %right, %nonassoc, %precedence and %type applied to the names just read. Every
// declaration but %type takes one precedence level, used or not.
void declare_names(ReadContext& rc, int keyword, int tag) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (keyword == T_TYPE) {
        if (tag == 0) warn(diag, "Mangled %%type construction");
        for (int i = 0; i < rd.symbol_fill; i++) set_symbol_type(rc, rd.symbol_list[i], tag);
        rd.ident_kind = KIND_TOKEN;
        rd.symbol_fill = 0;
        rd.declaring = 0;
        return;
    }
    for (int i = 0; i < rd.symbol_fill; i++) {
        SymbolId s = rd.symbol_list[i];
        if (!is_token(s)) {
            warn(diag, "Variables aren't allowed here");
            continue;
        }
        TokenRecord& t = gr.tokens[s];
        if (keyword != T_TOKEN) {
            if (t.assoc || t.prec) warn(diag, "Warning: precedence of %s redefined", t.name);
            t.assoc = keyword == T_LEFT         ? ASSOC_LEFT
                      : keyword == T_RIGHT      ? ASSOC_RIGHT
                      : keyword == T_PRECEDENCE ? ASSOC_PRECEDENCE
                                                : ASSOC_NONASSOC;
            t.prec = rd.next_prec_level;
        }
        if (tag) set_symbol_type(rc, s, tag);
    }
    rd.next_prec_level++;
    rd.symbol_fill = 0;
    rd.declaring = 0;
}

// The editor form of messages: the place of the last token, for variable s unless it has one.
void note_place(vec<SourcePlace>& places, const Reader& rd, SymbolId s) {
    if (!rd.keep_source || s >= 0) return;
    size_t v = static_cast<size_t>(-s);
    if (places.size() <= v) places.resize(v + 1);
    if (places[v].line == 0) places[v] = SourcePlace{rd.token_line, rd.token_column};
}

// The symbol an identifier names, entered as a token or a variable (ident_kind) when it is
// new. In the compatible interface the declarations may name a symbol in %type before its
// %token, %left, %right, %nonassoc or %precedence: the variable %type made becomes a token
// then (unless it is the start symbol), and the names read so far follow its renumbering.
SymbolId ident_symbol(ReadContext& rc, const char* text) {
    auto& [cfg, diag, gr, rd, output] = rc;
    // YYEOF, unless the grammar declares it, names the end of the input.
    if (cfg.dialect.compatible && std::strcmp(text, "YYEOF") == 0 && !has_symbol(gr, text))
        return 0;
    SymbolId s = newsym(diag, gr, text, rd.ident_kind, 0);
    note_place(gr.used_at, rd, s);
    bool token_declaration = rd.declaring == T_TOKEN || rd.declaring == T_LEFT ||
                             rd.declaring == T_RIGHT || rd.declaring == T_NONASSOC ||
                             rd.declaring == T_PRECEDENCE;
    if (!cfg.dialect.compatible || !token_declaration || rd.in_rules || is_token(s) ||
        s == gr.start_symbol)
        return s;
    SymbolId t = variable_to_token(gr, s);
    for (int i = 0; i < rd.symbol_fill; i++)
        rd.symbol_list[i] = after_removal(rd.symbol_list[i], s, t);
    return t;
}

void set_token_value(ReadContext& rc, SymbolId s, int value) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (!is_token(s)) return;
    if (value == 0 || value == 256) {
        warn(diag, "Sorry, value %d is reserved for %s", value, value == 0 ? "EOF" : "error");
        value = rd.next_token_value++;
    }
    TokenRecord& t = gr.tokens[s];
    if (t.value != 0) warn(diag, "Warning: %s redefined", t.name);
    t.value = value;
    if (code_requires_waiting(rd)) set_prefix(rc, nullptr); // the %code requires text comes first
    if (token_definable(cfg, diag, output, t.name))
        hold_token_definition(cfg, gr, output, s, value);
}

int find_type(Grammar& gr, const char* text) {
    if (!text) return 0;
    for (int i = 0; i < gr.ntypes; i++)
        if (std::strcmp(gr.type_names[i], text) == 0) return i;
    return 0;
}

int add_type(Grammar& gr, const char* text) {
    if (gr.ntypes == gr.type_capacity) {
        grow_step(gr.type_names, gr.type_capacity);
    }
    gr.type_names[gr.ntypes] = xstrdup(text);
    gr.types_used = true;
    return gr.ntypes++;
}

// Releases the type table with the sizes it was allocated with.
void release_types(Grammar& gr) {
    for (int i = 0; i < gr.ntypes; i++) xfree(gr.type_names[i], std::strlen(gr.type_names[i]) + 1);
    xdelete(gr.type_names, gr.type_capacity);
    gr.type_names = nullptr;
    gr.ntypes = gr.type_capacity = 0;
}

void set_symbol_type(ReadContext& rc, SymbolId s, int type) {
    auto& [cfg, diag, gr, rd, output] = rc;
    int& t = is_token(s) ? gr.tokens[s].type : gr.vars[-s].type;
    if (t != 0 && t != type) warn(diag, "Warning: redeclaration of type of %s", symname(gr, s));
    t = type;
}

void set_start_symbol(ReadContext& rc, const char* text) {
    auto& [cfg, diag, gr, rd, output] = rc;
    SymbolId s = newsym(diag, gr, text, KIND_VARIABLE, 0);
    note_place(gr.used_at, rd, s);
    if (is_token(s)) {
        warn(diag, "Start symbol must be a variable");
        return;
    }
    if (gr.start_symbol)
        warn(diag, "Warning: start symbol redefined; was %s", symname(gr, gr.start_symbol));
    gr.start_symbol = s;
}

bool prefix_is_fixed(Grammar& gr) {
    return gr.prefix_fixed != 0;
}

// The prefix is fixed once, by the first %prefix, code block, %union or "%%"; fixing it
// copies the first prototype stage. A later %prefix is reported and changes nothing, so the
// output keeps one prefix and the prototype stages stay in step.
void set_prefix(ReadContext& rc, const char* text) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (!text) {
        if (gr.prefix_fixed) return;
        text = cfg.opt.default_prefix;
    }
    if (gr.prefix_fixed) {
        warn(diag, "%%prefix is already set to \"%s\"", gr.prefix_lower);
        gr.prefix_fixed++;
        return;
    }
    gr.prefix_fixed++;
    replace_prefix(gr, text);
    start_parser_output(cfg, gr, output);
    write_code_requires(rc);
}

void write_line_marker(ReadContext& rc, FILE* dest, bool newline_first) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (!dest) return;
    if (newline_first) std::fputc('\n', dest);
    if (cfg.opt.language == LANG_PASCAL && !cfg.opt.lflag)
        std::fprintf(dest, descriptor(cfg).line_form, diag.lineno, diag.grammarname);
}

static void put(FILE* dest, int c) {
    if (dest) std::fputc(c, dest);
}

// A string or character constant, copied as it stands; the language's escape character
// protects the character after it, a newline included.
void copy_quoted(ReadContext& rc, FILE* dest, int quote) {
    auto& [cfg, diag, gr, rd, output] = rc;
    put(dest, quote);
    int start = diag.lineno;
    for (;;) {
        int c = getch(rd);
        if (c == quote) {
            put(dest, c);
            return;
        }
        if (c == EOF) fatal("String started at line %d never ends", start);
        if (c == '\n') {
            newline_seen(diag);
            warn(diag, "Newline in string started at line %d", start);
            write_line_marker(rc, dest, true);
            return;
        }
        put(dest, c);
        if (c == descriptor(cfg).escape_char) {
            c = getch(rd);
            if (c == EOF) fatal("String started at line %d never ends", start);
            if (c == '\n') {
                newline_seen(diag);
                write_line_marker(rc, dest, true);
            } else {
                put(dest, c);
            }
        }
    }
}

// A "%{ ... %}" block ("%{" read), copied unchanged but for line markers; strings and
// comments ("/* */", and in C and C++ "//") are copied whole, so a "%}" inside them does not
// end the block.
void copy_code_block(ReadContext& rc, FILE* dest) {
    auto& [cfg, diag, gr, rd, output] = rc;
    set_prefix(rc, nullptr);
    write_line_marker(rc, dest, false);
    int first = diag.lineno;
    text_from(cfg, output, dest, FROM_GRAMMAR, first);
    int c = getch(rd);
    for (;;) {
        if (c == EOF) fatal("Code segment started at line %d never ends", first);
        if (c == '\n') {
            newline_seen(diag);
            write_line_marker(rc, dest, true);
        } else if (c == '"' || c == '\'' || c == '`') {
            copy_quoted(rc, dest, c);
        } else if (c == '%') {
            c = getch(rd);
            if (c == '}') {
                text_from(cfg, output, dest, FROM_OUTPUT, 0);
                return;
            }
            put(dest, '%');
            continue;
        } else if (c == '/') {
            put(dest, '/');
            c = getch(rd);
            if (c == '/' && rd.line_comments) {
                // A "//" comment runs to the line end; a "%}" or a quote in it is its text.
                put(dest, '/');
                line_comment(diag, rd, true, [&](int k) { put(dest, k); });
                c = getch(rd);
                continue;
            }
            if (c != '*') continue;
            put(dest, '*');
            int start = diag.lineno;
            int prev = 0;
            for (;;) {
                c = getch(rd);
                if (c == EOF) fatal("Comment started at line %d never ends", start);
                if (c == '\n') newline_seen(diag);
                put(dest, c);
                if (prev == '*' && c == '/') break;
                prev = c;
            }
        } else {
            put(dest, c);
        }
        c = getch(rd);
    }
}

// The first "%%": the prefix is fixed, the value declarations (a slot: the rules' actions
// may still ask for locations) and the %code text kept for this point follow, and from now
// on new identifiers are variables.
void begin_rules(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    set_prefix(rc, nullptr);
    mark_slot(cfg, gr, output, SLOT_VALUE_DECLARATIONS);
    write_pending_code(rc);
    rd.ident_kind = KIND_VARIABLE;
    rd.in_rules = true;
}

// The end of the rules: the grammar's interface is complete, so the first part of the output
// files goes out with its slots filled, then the token table; and the listing that %verbose
// asks for opens.
void end_rules(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    write_first_part(cfg, gr, output);
    write_token_table(rc);
    open_dialect_listing(cfg);
}

// The third section of the grammar file (after the second "%%"), from its first non-blank
// character to the end: straight into the parser file for C and C++, into codetemp for Turbo
// Pascal (appended after stage 1), every Pascal line opened by a line marker.
void copy_user_code(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    int c;
    while ((c = getch(rd)) != EOF && c != 0 && std::strchr(" \t\n\v\f\r", c)) {
        if (c == '\n') newline_seen(diag);
    }
    if (c == EOF) return;
    FILE* destination = user_code_destination(cfg, output);
    write_line_marker(rc, destination, false);
    text_from(cfg, output, destination, FROM_GRAMMAR, diag.lineno);
    for (; c != EOF; c = getch(rd)) {
        if (destination) std::fputc(c, destination);
        if (c == '\n' && cfg.opt.language == LANG_PASCAL) {
            newline_seen(diag);
            write_line_marker(rc, destination, false);
        }
    }
    text_from(cfg, output, destination, FROM_OUTPUT, 0);
}

} // namespace vorg
