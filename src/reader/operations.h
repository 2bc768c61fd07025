// SPDX-License-Identifier: MIT
// The grammar reader's shared working state and the operations the grammar-file parser
// performs when it recognises a phrase: declarations, actions and rule assembly.
// Private to src/reader (and the header writer in src/output).
#pragma once

#include "base/memory.h"
#include "grammar/grammar.h"
#include "reader/reader.h"

#include <cstdio>

namespace vorg {

// The records the reader's operations read and write, passed as one: the run's settings, its
// messages, the grammar being built, the reader's own state and the output writers'. An
// operation opens it into the five names (auto& [cfg, diag, gr, rd, output] = rc), so the
// records keep their names in every body, and the grammar's actions (gram.y) pass it on.
struct ReadContext {
    Settings& cfg;
    Diagnostics& diag;
    Grammar& gr;
    Reader& rd;
    Outputs& output;
};

void append_symbol(Reader& rd, SymbolId s);
SymbolId ident_symbol(ReadContext& rc, const char* text);

// Declarations.
void declare_names(ReadContext& rc, int keyword, int tag);
void set_token_value(ReadContext& rc, SymbolId s, int value);
int find_type(Grammar& gr, const char* text);
int add_type(Grammar& gr, const char* text);
void set_symbol_type(ReadContext& rc, SymbolId s, int type);
void set_start_symbol(ReadContext& rc, const char* text);
void note_place(vec<SourcePlace>& places, const Reader& rd, SymbolId s); // the editor form
void set_prefix(ReadContext& rc,
                const char* text); // null: fix the default prefix unless already fixed
bool prefix_is_fixed(Grammar& gr);
void copy_code_block(ReadContext& rc, FILE* dest);
void begin_rules(ReadContext& rc);
void end_rules(ReadContext& rc);
void release_types(Grammar& gr);
void copy_quoted(ReadContext& rc, FILE* dest, int quote);
void write_line_marker(ReadContext& rc, FILE* dest, bool newline_first);

// Reads the value-type declaration after "%union {" and writes it.
void read_union(ReadContext& rc);
// Copies the third section of the grammar file (after the second "%%").
void copy_user_code(ReadContext& rc);

// The dialect's directives (dialect.cpp); they fill the dialect settings.
enum CodePlace { CODE_PLAIN, CODE_REQUIRES, CODE_PROVIDES, CODE_TOP };
SymbolId literal_symbol(ReadContext& rc, const char* text,
                        int value); // a literal's symbol (aliases resolved)
bool alias_follows(ReadContext& rc,
                   SymbolId s);             // the lookahead literal will be the alias of the name s
void name_tokens_by_alias(ReadContext& rc); // end of the rules: aliases become names
void write_token_table(ReadContext& rc);    // %token-table
const Alias* find_alias(Reader& rd, const char* text); // the alias written so, or null
void begin_dialect(Settings& cfg, Reader& rd);
void set_expect(Settings& cfg, int kind, int count);
void set_name_prefix(ReadContext& rc, const char* literal);
void set_switch(ReadContext& rc, int which);
void set_file_option(ReadContext& rc, int which,
                     const char* literal); // literal: the quoted name, or null
int code_place(Diagnostics& diag, const char* qualifier);
void copy_dialect_code(ReadContext& rc, int place); // "{" read
bool code_requires_waiting(Reader& rd);    // a %code requires waits for the prefix to be fixed
void write_code_requires(ReadContext& rc); // writes it (the prefix has just been fixed)
void write_pending_code(ReadContext& rc);  // the %code text that waits for the first "%%"
void begin_define(Reader& rd, const char* name);
void apply_command_defines(ReadContext& rc);         // -Y, before the grammar is read
void set_define(ReadContext& rc, const char* value); // null: no value
void set_define_literal(ReadContext& rc, const char* text, int len);
str read_braced_text(ReadContext& rc);    // "{" read: the text up to the balancing "}"
void add_parameter(ReadContext& rc);      // "{" read
void begin_destructor(ReadContext& rc);   // "{" read
void begin_printer(ReadContext& rc);      // "{" read
void set_initial_action(ReadContext& rc); // "{" read
void unavailable(ReadContext& rc, int which,
                 const char* literal); // %glr-parser, %skeleton, %language
void add_destructor_target(Settings& cfg, const char* open, const char* text);
// The end of the rules: resolves the destructors' symbols and tags (Grammar::destroyed) and
// writes the function that runs their code into the parser file.
void write_destructors(ReadContext& rc);

// Actions.
void copy_action(ReadContext& rc, int closing);

// Rule assembly.
void begin_rule(ReadContext& rc, const char* text);
void finish_rule(ReadContext& rc, int32_t lhs);
SymbolId make_midrule(ReadContext& rc);
void set_rule_prec(ReadContext& rc, SymbolId s);
void missing_semicolon(ReadContext& rc);
void open_set(ReadContext& rc);
void add_to_set(ReadContext& rc, SymbolId s);
void close_set(ReadContext& rc, int sign);
void finish_grammar(ReadContext& rc);

} // namespace vorg
