// SPDX-License-Identifier: MIT
// The grammar file's input layer and its scanner. Every reader of the grammar file (the scanner
// and the raw-text copiers of code blocks, actions, %union and user code) takes its characters
// from getch/ungetch and reports each newline it consumes through newline_seen.
#pragma once

#include "base/diagnostics.h"
#include "grammar/names.h"
#include "reader/reader.h"

#include <cstdio>

namespace vorg {

// Token codes of the scanner; single characters are returned as their own code.
enum TokenCode {
    T_END = 0,
    T_ERROR = 256,
    T_IDENT = 257,
    T_C_IDENT = 258,
    T_LCURL = 259,
    T_LEFT = 260,
    T_RIGHT = 261,
    T_NONASSOC = 262,
    T_LITERAL = 263,
    T_MARK = 264,
    T_NUMBER = 265,
    T_PREC = 266,
    T_START = 267,
    T_TOKEN = 268,
    T_TYPE = 269,
    T_UNION = 270,
    T_PREFIX = 271,
    // The directives of the widely used generators' notation. Words that share a code tell
    // themselves apart by lexval (the enumerations below).
    T_EXPECT = 272,         // %expect, %expect-rr (lexval: EXPECT_SR, EXPECT_RR)
    T_NAME_PREFIX = 273,    // %name-prefix
    T_PRECEDENCE = 274,     // %precedence (lexval: its own code, as the other declarations)
    T_EMPTY = 275,          // %empty
    T_SWITCH = 276,         // %debug, %verbose, ... (lexval: a DialectSwitch)
    T_FILE_OPTION = 277,    // %defines, %output, %file-prefix (lexval: a FileOption)
    T_CODE = 278,           // %code
    T_DEFINE = 279,         // %define
    T_PARAM = 280,          // %parse-param, %lex-param (lexval: PARAM_PARSE, PARAM_LEX)
    T_DESTRUCTOR = 281,     // %destructor
    T_REQUIRE = 282,        // %require
    T_INITIAL_ACTION = 283, // %initial-action
    T_PRINTER = 284,        // %printer
    T_UNAVAILABLE = 285,    // %glr-parser, %skeleton, %language (lexval: an Unavailable)
};

enum ExpectKind { EXPECT_SR, EXPECT_RR };
enum DialectSwitch {
    SWITCH_DEBUG,
    SWITCH_VERBOSE,
    SWITCH_PURE_PARSER,
    SWITCH_LOCATIONS,
    SWITCH_ERROR_VERBOSE,
    SWITCH_TOKEN_TABLE,
};
enum FileOption { FILE_DEFINES, FILE_OUTPUT, FILE_PREFIX };
enum ParamKind { PARAM_PARSE, PARAM_LEX, PARAM_BOTH };
enum Unavailable { UNAVAILABLE_GLR, UNAVAILABLE_SKELETON, UNAVAILABLE_LANGUAGE };

// Reads the grammar from f (standard input unless a test says otherwise), from its start.
void set_grammar_input(Reader& rd, FILE* f);
// The next character as the reference text mode delivers it: a carriage return directly
// before a newline is dropped. EOF at the end.
int getch(Reader& rd);
// The editor form of messages shows the grammar's lines: the whole text is read into memory
// first (also from a pipe) and the reader reads it there.
void keep_source(Diagnostics& diag, Reader& rd);
// The column of the character read last (from 1), when the text is kept (keep_source).
int source_column(Reader& rd);
// The same input for the readers outside the reader (the user-code copy).
int grammar_getc(Reader& rd);
// Pushes a character back (up to two may be pending; EOF is ignored).
void ungetch(Reader& rd, int c);
// The shared newline hook: one more line of the grammar file has been consumed.
inline void newline_seen(Diagnostics& diag) {
    diag.lineno++;
}

int scan(Diagnostics& diag, Reader& rd);
// Reads an identifier whose first character is first into lextext; true when a ':' followed.
bool read_ident(Diagnostics& diag, Reader& rd, int first);
// Skips the rest of a comment whose "/*" has been read.
void skip_comment(Diagnostics& diag, Reader& rd);
// Reads the rest of a "//" comment whose two slashes have been read, up to its line end,
// which is left to be read, and passes each character to put. Spliced (C and C++ code): a
// backslash right before a newline continues the comment on the next line, as the compiler
// splices the lines.
template <class Put> void line_comment(Diagnostics& diag, Reader& rd, bool spliced, Put put) {
    for (;;) {
        int c = getch(rd);
        if (c == '\n' || c == EOF) {
            ungetch(rd, c);
            return;
        }
        put(c);
        if (c == '\\' && spliced) {
            int d = getch(rd);
            if (d == '\n') {
                newline_seen(diag);
                put(d);
            } else {
                ungetch(rd, d);
            }
        }
    }
}
// A character of an identifier after its first: a letter, a digit, '_', '.' or '-'.
bool is_ident_char(int c);

} // namespace vorg
