// The grammar reader's shared working state and the operations the grammar-file parser
// performs when it recognises a phrase: declarations, actions and rule assembly.
// Private to src/reader (and the header writer in src/output).
#pragma once

#include "base/memory.h"
#include "grammar/grammar.h"
#include "reader/reader.h"

#include <cstdio>

namespace vorg {

void append_symbol(Reader& rd, SymbolId s);
SymbolId ident_symbol(Settings& cfg, Grammar& gr, Reader& rd, const char* text);

// Declarations.
void declare_names(Diagnostics& diag, Grammar& gr, Reader& rd, int keyword, int tag);
void set_token_value(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                     SymbolId s, int value);
int find_type(Grammar& gr, const char* text);
int add_type(Grammar& gr, const char* text);
void set_symbol_type(Diagnostics& diag, Grammar& gr, SymbolId s, int type);
void set_start_symbol(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, const char* text);
void note_place(vec<SourcePlace>& places, const Reader& rd, SymbolId s); // the editor form
void set_prefix(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                const char* text); // null: fix the default prefix unless already fixed
bool prefix_is_fixed(Grammar& gr);
void copy_code_block(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                     FILE* dest);
void begin_rules(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);
void end_rules(Settings& cfg, Grammar& gr, Reader& rd, Outputs& output);
void release_types(Grammar& gr);
void copy_quoted(Settings& cfg, Diagnostics& diag, Reader& rd, FILE* dest, int quote);
void write_line_marker(Settings& cfg, Diagnostics& diag, FILE* dest, bool newline_first);

// Reads the value-type declaration after "%union {" and writes it.
void read_union(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);
// Copies the third section of the grammar file (after the second "%%").
void copy_user_code(Settings& cfg, Diagnostics& diag, Reader& rd, Outputs& output);

// The dialect's directives (dialect.cpp); they fill the dialect settings.
enum CodePlace { CODE_PLAIN, CODE_REQUIRES, CODE_PROVIDES, CODE_TOP };
SymbolId literal_symbol(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, const char* text,
                        int value); // a literal's symbol (aliases resolved)
bool alias_follows(Grammar& gr, Reader& rd,
                   SymbolId s); // the lookahead literal will be the alias of the name s
void name_tokens_by_alias(Grammar& gr, Reader& rd); // end of the rules: aliases become names
void write_token_table(Settings& cfg, Grammar& gr, Reader& rd); // %token-table
const Alias* find_alias(Reader& rd, const char* text);          // the alias written so, or null
void begin_dialect(Settings& cfg, Reader& rd);
void set_expect(Settings& cfg, int kind, int count);
void set_name_prefix(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                     const char* literal);
void set_switch(Settings& cfg, Diagnostics& diag, int which);
void set_file_option(Settings& cfg, Diagnostics& diag, Reader& rd, int which,
                     const char* literal); // literal: the quoted name, or null
int code_place(Diagnostics& diag, const char* qualifier);
void copy_dialect_code(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                       int place);      // "{" read
bool code_requires_waiting(Reader& rd); // a %code requires waits for the prefix to be fixed
void write_code_requires(Settings& cfg, Diagnostics& diag, Reader& rd,
                         Outputs& output); // writes it (the prefix has just been fixed)
void write_pending_code(Settings& cfg, Diagnostics& diag, Reader& rd,
                        Outputs& output); // the %code text that waits for the first "%%"
void begin_define(Reader& rd, const char* name);
void apply_command_defines(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd,
                           Outputs& output); // -Y, before the grammar is read
void set_define(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                const char* value); // null: no value
void set_define_literal(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                        const char* text, int len);
str read_braced_text(Diagnostics& diag, Reader& rd); // "{" read: the text up to the balancing "}"
void add_parameter(Settings& cfg, Diagnostics& diag, Reader& rd);      // "{" read
void begin_destructor(Settings& cfg, Diagnostics& diag, Reader& rd);   // "{" read
void begin_printer(Settings& cfg, Diagnostics& diag, Reader& rd);      // "{" read
void set_initial_action(Settings& cfg, Diagnostics& diag, Reader& rd); // "{" read
void unavailable(Settings& cfg, Diagnostics& diag, int which,
                 const char* literal); // %glr-parser, %skeleton, %language
void add_destructor_target(Settings& cfg, const char* open, const char* text);
// The end of the rules: resolves the destructors' symbols and tags (Grammar::destroyed) and
// writes the function that runs their code into the parser file.
void write_destructors(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);

// Actions.
void copy_action(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                 int closing);

// Rule assembly.
void begin_rule(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, const char* text);
void finish_rule(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, int32_t lhs);
SymbolId make_midrule(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd);
void set_rule_prec(Diagnostics& diag, Grammar& gr, Reader& rd, SymbolId s);
void missing_semicolon(Settings& cfg, Diagnostics& diag);
void open_set(Grammar& gr, Reader& rd);
void add_to_set(Grammar& gr, Reader& rd, SymbolId s);
void close_set(Diagnostics& diag, Grammar& gr, Reader& rd, int sign);
void finish_grammar(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);

} // namespace vorg
