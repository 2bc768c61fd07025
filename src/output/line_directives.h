// SPDX-License-Identifier: MIT
// Line directives of the C and C++ parser and header files. Both files are written through a
// stream that counts their lines and, wherever the origin of the text changes, puts in a
// "#line" directive: text copied from the grammar file names the grammar and its line, text of
// the prototype names the prototype and its line, and everything else (tables, declarations,
// the action cases' frames) names the output file at its own line. The writers only say where
// the text they write next comes from; the stream writes a directive at the start of a line
// when the compiler would otherwise attribute the line to a wrong place.
#pragma once

#include "base/memory.h"

#include <cstdio>

namespace vorg {

struct Settings;

struct Outputs; // the output writers' record (parser_output.h)

enum TextOrigin { FROM_OUTPUT, FROM_GRAMMAR, FROM_PROTOTYPE };

struct Place {
    TextOrigin origin;
    long line;     // the line at the reference point
    long at_count; // the line count (file lines or text lines) at the reference point
};

enum LineKind { LINE_BLANK, LINE_DIRECTIVE, LINE_CODE };

// A line-counting stream's state: what it wrote and where the text came from.
struct LineFilter {
    FILE* stream = nullptr;
    int fd = -1;
    const char* name = nullptr;           // the file's name, for the directives of its own lines
    const char* grammar_name = nullptr;   // the grammar's name, for the grammar's text
    const char* prototype_name = nullptr; // the prototype's name, for the prototype's text
    long file_lines = 0;    // newlines written into the file, the directives' own included
    long text_lines = 0;    // newlines of the text written through the stream
    bool line_start = true; // the next byte begins a line
    bool boundary = false;  // an origin was announced in the middle of a line
    int kind = 0;           // what the current line holds so far (LINE_...)
    Place wanted = {};      // where the text comes from: line counts with text_lines
    Place presumed = {};    // where the compiler places the current line: counts with file_lines
    int error = 0;          // errno of the first failed write, 0 while none
    size_t used = 0;
    char buffer[1 << 15]; // not cleared: only the used part is ever read
};

// An origin announced for text written aside (the action text, the held first part of the
// output files): it takes effect when the text is copied into its file.
struct TextMark {
    long offset; // position in the text written aside
    TextOrigin origin;
    int line;
    bool resume;   // text_resumes_at rather than text_from
    int slot = -1; // held text: the place of the first part's slot of this number, else -1
};

// The line-directive streams of one run.
struct LineDirectives {
    LineFilter filters[2]; // the parser file and the header file
    bool prototype_from_file = true;
    const char* grammar_name = nullptr;   // the names the directives give the grammar's text
    const char* prototype_name = nullptr; // and the prototype's (set before the files open)
    vec<TextMark> action_origins;
    size_t next_action_origin = 0;
};

// A stream writing to fd (which it owns and closes) that puts in the line directives; name is
// the file's own name for the directives that return to its lines. Null when no stream can be
// made (fd is then still open).
FILE* open_directive_stream(Outputs& output, int fd, const char* name);

// The file of the stream f has a new name (the directives returning to its lines name it).
void rename_directive_stream(Outputs& output, FILE* f, const char* name);
// The text written into f from now on comes from origin, beginning at the given line of the
// grammar file or the prototype (the line is ignored for FROM_OUTPUT). When grammar text begins
// or ends in the middle of a line, the rest of the line goes on a line of its own. f may be
// any stream: the parser and header streams apply it at once, the action text records it for
// the copy into the parser file (copy_action_text), other streams ignore it.
void text_from(Settings& cfg, Outputs& output, FILE* f, TextOrigin origin, int line);
// The grammar text written into f from now on continues at line (lines of the grammar were
// read without being copied, as a comment in an action is). In the middle of a line that is
// not a preprocessor directive, the rest of the line goes on a line of its own.
void text_resumes_at(Settings& cfg, Outputs& output, FILE* f, int line);
// The prototype's text is attributed to the prototype file (it was read from a file) or, for
// the built-in copy, to the output file itself.
void set_prototype_origin(Outputs& output, bool from_file);

// Copying the action text into the parser file: before the character at offset (counted from
// the start of the action text) is written, the origins recorded there take effect.
void action_text_at(Settings& cfg, Outputs& output, long offset);
// Forgets the origins recorded in the action text (a new action text begins).
void clear_action_origins(Outputs& output);

// Writes text as the inside of a C string literal: '"' and '\\' get a backslash; with controls,
// control characters also become octal escapes (a file name must stay on its line).
void put_c_string_body(FILE* f, const char* text, bool controls);

} // namespace vorg
