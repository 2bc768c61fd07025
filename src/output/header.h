// The header file and the value type: token definitions, the %union value type, the value
// declarations at the first "%%" and the integer value type, with the parts of the same text
// that the parser file carries.
#pragma once

#include "output/parser_output.h"

namespace vorg {

struct Settings;

struct Diagnostics;

struct Grammar;

// One token definition, for a name that is an identifier or a quoted identifier such as 'IF'.
void write_token_definition(Settings& cfg, Diagnostics& diag, Outputs& output, const char* name,
                            int value);
// A reserved word of the output language (int, if, begin), which no definition may name.
bool output_keyword(const Settings& cfg, const char* name);
// Writes into the header file when it is open.
void header_printf(Settings& cfg, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The declarations of the parser's value variables (first "%%").
void write_value_declarations(Settings& cfg, Grammar& gr, Outputs& output);
// The location type, unless the user defines YYLTYPE: after the value type when the grammar
// is known to use locations then, so that the code blocks after %union see both; else with
// the value declarations. Written once.
void write_location_type(Settings& cfg, Grammar& gr, Outputs& output);
// The Turbo Pascal integer value type, when no type is used.
void write_integer_type(Settings& cfg, Grammar& gr);
// Releases the literal-name buffer (end of parsing).
void release_literal_names(Outputs& output);

} // namespace vorg
