// SPDX-License-Identifier: MIT
// Entry points of the grammar reader.
#pragma once

#include "grammar/grammar.h"
#include "grammar/names.h"
#include "output/parser_output.h"

#include <cstdio>
#include <memory>

namespace vorg {

// The %code text that waits for its place: requires for the prefix to be fixed, provides
// (header, and for C the parser file too) and the unqualified form (parser file) for the
// first "%%"; each with its first line.
struct PendingCode {
    int place;
    str text;
    int line;
};

// The token aliases: a double-quoted literal that a %token declaration wrote right after a
// token's name is that token's second spelling.
struct Alias {
    str text;       // the literal with its quotes
    SymbolId token; // the token it names
};

// The grammar reader's working state while one grammar file is read.
struct Reader {
    // The scanner.
    int lexval = 0;                  // value of the last token (number, literal, keyword code)
    char lextext[MAXIDENT + 1] = {}; // text of the last identifier, reserved word or literal
    int lextext_len = 0;             // its length (a literal may hold NUL bytes)
    int token_line = 0;              // line of the first character of the last token
    int token_column = 0;            // and its column (the editor form of messages only)
    FILE* input = stdin;             // the grammar file
    int pending[2] = {};             // pushed-back characters, the last one pushed on top
    int npending = 0;

    // The working list of one declaration's names or of the right side built so far.
    SymbolId* symbol_list = nullptr;
    int symbol_fill = 0;     // entries in use
    int symbol_capacity = 0; // entries allocated

    int ident_kind = 0;              // kind of an identifier seen for the first time
    bool in_rules = false;           // the first "%%" has been read
    int next_token_value = 0;        // next automatic token value
    int next_prec_level = 0;         // level of the next precedence declaration
    int32_t current_lhs = 0;         // variable number of the rule being read
    int rule_prec = 0;               // %prec level of the part being read
    bool action_seen = false;        // the part being read has an action
    ListNode* pending_set = nullptr; // the lookahead set being read: head node (sign), then members
    bool untagged_result = false;    // an untagged $$ was translated in a typed grammar
    FILE* actiontext = nullptr;      // the action text stream, open while the grammar is read
    int body_line = 0;               // line of the first token of the alternative being read
    int lextoken = 0;                // code of the last token
    bool dialect_word = false;       // the last reserved word is a directive of the dialect
    bool keep_source = false;        // the text is kept (the editor form of messages)
    str source;                      // the grammar's text, when it is kept
    size_t line_start = 0;           // in source: where the line of the last column begins
    size_t column_at = 0;            // in source: the place whose column was asked last
    struct CloseFile {
        void operator()(FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<FILE, CloseFile> memory_input; // the stream over source, when it is kept
    bool line_comments = true; // "//" opens a comment to the line end (C and C++)

    // The dialect's directives.
    bool empty_seen = false;       // %empty was read in the alternative being read
    int param_kind = 0;            // the ParamKind of the %parse-param or %lex-param being read
    int declaring = 0;             // the keyword code of the declaration being read
    vec<Alias> aliases;            // the token aliases
    vec<PendingCode> pending_code; // the %code text that waits for its place
    str define_name;               // the variable of the %define being read
    bool command_defining = false; // the -Y definitions are applied (before the grammar)
};

// Start-up of the reader: the action text, the working lists, the type table.
void begin_grammar(Settings& cfg, Grammar& gr, Reader& rd, Outputs& output);
// Parses the whole grammar file; 0 on success, 1 when it failed.
int parse_grammar(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output);

} // namespace vorg
