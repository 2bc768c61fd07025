// SPDX-License-Identifier: MIT
// Parser file assembly from the prototype: the stages with their escapes and the user code.
#pragma once

#include "base/memory.h"
#include "output/line_directives.h"

#include <cstdio>

namespace vorg {

struct Settings;

struct Grammar;

// The parser's interface is known only when the grammar has been read, while the prototype's
// first stage, which declares it, stands where the name prefix is fixed, often before the
// directives that shape it (and an action's @n may still ask for locations). So everything
// written into the parser and header files while the declarations and rules are read is held
// in memory with the origins announced for it, and the slots whose text depends on the whole
// grammar are marked where they stand; at the end of the rules the held text is written out
// with the slots filled.
enum FirstPartSlot {
    SLOT_NAMES,              // the compatible interface's renamed external names (the top)
    SLOT_FIRST_STAGE,        // prototype stage 0 (and the compatible interface's token kinds)
    SLOT_TOKENS,             // token definitions (a run of them)
    SLOT_LOCATION_TYPE,      // the location type after %union, when locations are used
    SLOT_VALUE_DECLARATIONS, // the value declarations of the first "%%"
};

// The held text of one output file.
struct HeldText {
    FILE* stream = nullptr; // the stream the writers use meanwhile, or null once closed
    FILE* target = nullptr; // the file the text goes to, or null (a C run without a header yet)
    str text;               // what was written through stream so far
    vec<TextMark> marks;    // the origins announced and the slots, in the order they came
};

// A token definition waiting in a slot: the token and the value it was given then.
struct HeldToken {
    int token;
    int value;
};

struct Slot {
    int kind;        // a FirstPartSlot
    size_t first;    // SLOT_TOKENS: the first of its definitions in FirstPart::tokens
    size_t count;    // and how many
    size_t after[4]; // SLOT_TOKENS: text and mark counts of both files after it was marked
};

// The first part of the parser and header files while it is held.
struct FirstPart {
    bool holding = false;
    HeldText files[2];     // the parser file, the header file
    vec<Slot> slots;       // by number
    vec<HeldToken> tokens; // the token definitions of the SLOT_TOKENS slots
};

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
    bool stage0_copied = false;         // stage 0 (the header's guard and declarations) is written
    str early_tokens;                   // C++ token constants declared before, for the header
    bool location_type_written = false; // the location type's definition is written
    // C and C++: the prototype's $T writes the lookup's own tables with the writer the table
    // phase installs (derive_lookup), which releases them; none when null.
    void (*lookup_writer)(FILE* destination, void* tables) = nullptr;
    void* lookup_tables = nullptr; // what the writer receives
    FirstPart first_part; // the parser and header text held until the declarations are read
};

// The declarations are about to be read: the parser and header files' text is held from now
// on (cfg.files.parserfile and cfg.files.headerfile become the holding streams).
void hold_first_part(Settings& cfg, Outputs& output);
// A slot of the first part is here: its text is written when the held text goes out (at
// once when nothing is held).
void mark_slot(Settings& cfg, Grammar& gr, Outputs& output, FirstPartSlot kind);
// A token definition (of a name that has one): held in a slot, which consecutive definitions
// share, or written at once when nothing is held.
void hold_token_definition(Settings& cfg, Grammar& gr, Outputs& output, int token, int value);
// The held stream of f, or null when f holds no text.
HeldText* held_text(Outputs& output, FILE* f);
// The rules are read: the parser and header files are their own again (the header file
// opened when the directives ask for one), and the held text goes into them with the slots
// filled.
void write_first_part(Settings& cfg, Grammar& gr, Outputs& output);
void drop_first_part(Settings& cfg, Outputs& output);
// The file names the directives settle (file_names.cpp). The command line and what it chose
// of the file names, kept for the grammar file's directives (%output, %defines,
// %file-prefix, %verbose), which settle only what the command line left open: the file
// prefix (-b, or null), whether -o, -D and -V named the parser, header and listing files, and
// the default names of the three (without a prefix).
void note_command_line(Settings& cfg, int argc, char** argv, const char* fileprefix,
                       bool parser_named, bool header_named, bool listing_named,
                       const char* const defaults[3]);
// Settles the parser, header and listing names from the dialect settings where the command
// line left them open, and opens the header when %defines asks for one.
void apply_dialect_names(Settings& cfg);
// %verbose without -v or -V: opens the listing now (before anything is listed), with the
// command line as its first line.
void open_dialect_listing(Settings& cfg);

// Called when the name prefix is fixed: the prototype is opened and the first stage's slot
// marked (the Turbo Pascal debug definition and stage 0 go there, and the C++ token constants
// declared before).
void start_parser_output(Settings& cfg, Grammar& gr, Outputs& output);
// Copies stage 0, 1 or 2 of the prototype into the parser file (stage 1 with the actions).
void copy_prototype_stage(Settings& cfg, Grammar& gr, Outputs& output, int stage);
// Where the user code goes: the parser file for C and C++; for Turbo Pascal codetemp, opened
// afresh, whose text append_user_code places later.
FILE* user_code_destination(Settings& cfg, Outputs& output);
// Turbo Pascal: appends the saved user code to the parser file (between stages 1 and 2).
void append_user_code(Settings& cfg, Outputs& output);
// Closes the prototype so that a later stage opens it afresh (for tests that run twice), and
// drops what is still held, giving the output files back to the settings.
void reset_parser_output(Settings& cfg, Outputs& output);

} // namespace vorg
