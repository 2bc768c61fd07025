// Parser file assembly from the prototype: the stages with their escapes and the user code.
#pragma once

#include "base/memory.h"
#include "output/line_directives.h"

#include <cstdio>

namespace vorg {

struct Settings;

struct Grammar;

// The output writers' state in one run.
struct Outputs {
    FILE* prototype = nullptr;    // the prototype stream, open from the first stage on
    int proto_line = 1;           // line of the prototype the next character is on
    bool user_code_saved = false; // codetemp holds the Turbo Pascal user code
    // Turbo Pascal: where each action case begins in the action text (for the action groups),
    // recorded by the reader as it writes the actions.
    vec<long> action_starts;
    char* literal_name = nullptr; // the identifier inside a quoted literal, for its definition
    vec<str> unnamed_tokens;      // the names reported as no identifiers
    LineDirectives lines;
    bool stage0_copied = false; // stage 0 (the header's guard and declarations) is written
    str early_tokens;           // C++ token constants declared before, for the header
    bool location_type_written = false; // the location type's definition is written
    // C and C++: the prototype's $T writes the lookup's own tables with the writer the table
    // phase installs (derive_lookup), which releases them; none when null.
    void (*lookup_writer)(FILE* destination, void* tables) = nullptr;
    void* lookup_tables = nullptr; // what the writer receives
};

// Called when the name prefix is fixed: the Turbo Pascal debug definition and stage 0.
void start_parser_output(Settings& cfg, Grammar& gr, Outputs& output);
// Copies stage 0, 1 or 2 of the prototype into the parser file (stage 1 with the actions).
void copy_prototype_stage(Settings& cfg, Grammar& gr, Outputs& output, int stage);
// Where the user code goes: the parser file for C and C++; for Turbo Pascal codetemp, opened
// afresh, whose text append_user_code places later.
FILE* user_code_destination(Settings& cfg, Outputs& output);
// Turbo Pascal: appends the saved user code to the parser file (between stages 1 and 2).
void append_user_code(Settings& cfg, Outputs& output);
// Closes the prototype so that a later stage opens it afresh (for tests that run twice).
void reset_parser_output(Outputs& output);

} // namespace vorg
