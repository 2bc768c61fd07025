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

// Declarations.
void declare_names(Diagnostics& diag, Grammar& gr, Reader& rd, int keyword, int tag);
void set_token_value(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                     SymbolId s, int value);
int find_type(Grammar& gr, const char* text);
int add_type(Grammar& gr, const char* text);
void set_symbol_type(Diagnostics& diag, Grammar& gr, SymbolId s, int type);
void set_start_symbol(Settings& cfg, Diagnostics& diag, Grammar& gr, const char* text);
void set_prefix(Settings& cfg, Diagnostics& diag, Grammar& gr, Outputs& output,
                const char* text); // null: fix the default prefix unless already fixed
void copy_code_block(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                     FILE* dest);
void begin_rules(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);
void release_types(Grammar& gr);
void copy_quoted(Settings& cfg, Diagnostics& diag, Reader& rd, FILE* dest, int quote);
void write_line_marker(Settings& cfg, Diagnostics& diag, FILE* dest, bool newline_first);

// Reads the value-type declaration after "%union {" and writes it.
void read_union(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);
// Copies the third section of the grammar file (after the second "%%").
void copy_user_code(Settings& cfg, Diagnostics& diag, Reader& rd, Outputs& output);

// Actions.
void copy_action(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                 int closing);

// Rule assembly.
void begin_rule(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, const char* text);
void finish_rule(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, int32_t lhs);
SymbolId make_midrule(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd);
void set_rule_prec(Diagnostics& diag, Grammar& gr, Reader& rd, SymbolId s);
void open_set(Grammar& gr, Reader& rd);
void add_to_set(Grammar& gr, Reader& rd, SymbolId s);
void close_set(Diagnostics& diag, Grammar& gr, Reader& rd, int sign);
void finish_grammar(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);

} // namespace vorg
