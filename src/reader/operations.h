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
void declare_names(Reader& rd, int keyword, int tag);
void set_token_value(Reader& rd, Outputs& output, SymbolId s, int value);
int find_type(const char* text);
int add_type(const char* text);
void set_symbol_type(SymbolId s, int type);
void set_start_symbol(const char* text);
void set_prefix(Outputs& output, const char* text); // null: fix the default prefix unless already fixed
void copy_code_block(Reader& rd, Outputs& output, FILE* dest);
void begin_rules(Reader& rd, Outputs& output);
void release_types();
void copy_quoted(Reader& rd, FILE* dest, int quote);
void write_line_marker(FILE* dest, bool newline_first);

// Reads the value-type declaration after "%union {" and writes it.
void read_union(Reader& rd, Outputs& output);
// Copies the third section of the grammar file (after the second "%%").
void copy_user_code(Reader& rd, Outputs& output);

// Actions.
void copy_action(Reader& rd, Outputs& output, int closing);

// Rule assembly.
void begin_rule(Reader& rd, const char* text);
void finish_rule(Reader& rd, int32_t lhs);
SymbolId make_midrule(Reader& rd);
void set_rule_prec(Reader& rd, SymbolId s);
void open_set(Reader& rd);
void add_to_set(Reader& rd, SymbolId s);
void close_set(Reader& rd, int sign);
void finish_grammar(Reader& rd, Outputs& output);

} // namespace vorg
