// SPDX-License-Identifier: MIT
// The header file and the value type: token definitions, the %union value type, the value
// declarations at the first "%%" and the integer value type, with the parts of the same text
// that the parser file carries.
#pragma once

#include "output/parser_output.h"

namespace vorg {

struct Settings;

struct Diagnostics;

struct Grammar;

// Whether a token gets a definition: its name is an identifier of the output language or a
// quoted one such as 'IF'; a name meant as one that is not gets a warning.
bool token_definable(Settings& cfg, Diagnostics& diag, Outputs& output, const char* token);
// One token definition, for a token that token_definable allows.
void write_token_definition(Settings& cfg, Outputs& output, const char* token, int value);
// The compatible interface: the #define lines that give the external names their prefix (at
// the top of the parser file), and the token kinds (after the first stage).
void write_external_names(Settings& cfg, Grammar& gr);
void write_token_kinds(Settings& cfg, Grammar& gr, Outputs& output, const vec<HeldToken>& defined);
// A reserved word of the output language (int, if, begin), which no definition may name.
bool output_keyword(const Settings& cfg, const char* name);
// yyparse's parameter declarations as the parser and its header write them: the parse
// parameters separated by ", ", "void" in C when there are none.
str parse_parameter_list(const Settings& cfg);
// Writes into the header file when it is open.
void header_printf(Settings& cfg, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The declarations of the parser's value variables (first "%%"); prologue is the parser
// file's text up to here, whose code blocks may declare the user's functions.
void write_value_declarations(Settings& cfg, Grammar& gr, Outputs& output, const str& prologue);
// The prefixes of the names the parser shares with the program: the external names (yyparse,
// yylval, ...; in the compatible interface %name-prefix or api.prefix) and the type and
// debugging macros (YYSTYPE, YYLTYPE, YYDEBUG; api.prefix upper-cased); else the name prefix.
const char* external_prefix(const Settings& cfg, const Grammar& gr);
str macro_prefix(const Settings& cfg, const Grammar& gr);
// The location type, unless the user defines YYLTYPE: after the value type when the grammar
// is known to use locations then, so that the code blocks after %union see both; else with
// the value declarations. Written once.
void write_location_type(Settings& cfg, Grammar& gr, Outputs& output);
// The Turbo Pascal integer value type, when no type is used.
void write_integer_type(Settings& cfg, Grammar& gr);
// Releases the literal-name buffer (end of parsing).
void release_literal_names(Outputs& output);

} // namespace vorg
