// SPDX-License-Identifier: MIT
// The grammar scanner and the input layer under it: characters of the grammar file with
// carriage returns before newlines dropped, and the tokens of the grammar file with lexval and
// lextext. Reads only the grammar file; writes lineno and diagnostics.
#include "reader/scanner.h"

#include "base/diagnostics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vorg {

void set_grammar_input(Reader& rd, FILE* f) {
    rd.input = f;
    rd.npending = 0;
}

// One raw character, or a pending one. A carriage return is looked past: when a newline
// follows, the pair reads as one newline, otherwise the character after it waits its turn.
int getch(Reader& rd) {
    if (rd.npending > 0) return rd.pending[--rd.npending];
    int c = std::getc(rd.input);
    if (c == '\r') {
        int n = std::getc(rd.input);
        if (n == '\n') return '\n';
        if (n != EOF) std::ungetc(n, rd.input);
    }
    return c;
}

void keep_source(Diagnostics& diag, Reader& rd) {
    str().swap(rd.source);
    rd.line_start = rd.column_at = 0;
    diag.source = nullptr;
    rd.keep_source = diag.editor_form;
    if (!rd.keep_source) return;
    char buffer[1 << 14];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, rd.input)) > 0;)
        rd.source.append(buffer, n);
    rd.memory_input.reset(fmemopen(rd.source.data(), rd.source.size(), "r"));
    if (rd.source.empty()) rd.memory_input.reset(std::fopen("/dev/null", "r"));
    if (!rd.memory_input) fatal("Cannot keep the grammar's text for the messages");
    rd.input = rd.memory_input.get();
    diag.source = &rd.source;
}

int source_column(Reader& rd) {
    long at = std::ftell(rd.input);
    size_t read = at < 0 ? 0
                         : static_cast<size_t>(at) -
                               std::min(static_cast<size_t>(at), static_cast<size_t>(rd.npending));
    if (read == 0) return 1;
    size_t last = read - 1; // the character read last
    // The line's start is carried forward from the place asked last, so that a long line is
    // not searched again for every token on it; a push-back across a line end searches back.
    if (last < rd.column_at && rd.line_start > last) {
        size_t newline = last == 0 ? str::npos : rd.source.rfind('\n', last - 1);
        rd.line_start = newline == str::npos ? 0 : newline + 1;
    }
    for (size_t i = rd.column_at; i < last; i++)
        if (rd.source[i] == '\n') rd.line_start = i + 1;
    rd.column_at = last;
    return static_cast<int>(last - rd.line_start + 1);
}

int grammar_getc(Reader& rd) {
    return getch(rd);
}

void ungetch(Reader& rd, int c) {
    if (c == EOF) return;
    if (rd.npending == 2) internal_error("grammar input: push-back overflow");
    rd.pending[rd.npending++] = c;
}

bool is_ident_char(int c) {
    return is_letter(c) || is_digit(c) || c == '_' || c == '.' || c == '-';
}

// A comment runs to the first "*/"; it must end before the file does.
void skip_comment(Diagnostics& diag, Reader& rd) {
    int start = diag.lineno;
    int c = getch(rd);
    for (;;) {
        if (c == EOF) fatal("Comment started at line %d never ends", start);
        if (c == '\n') newline_seen(diag);
        if (c == '*') {
            c = getch(rd);
            while (c == '*') c = getch(rd);
            if (c == '/') return;
            continue;
        }
        c = getch(rd);
    }
}

// A "//" comment between the symbols of the declarations and rules: its line end ends it.
static void skip_line_comment(Diagnostics& diag, Reader& rd) {
    line_comment(diag, rd, false, [](int) {});
}

// The identifier rule, shared by identifiers and reserved words: up to MAXIDENT characters
// are kept, the rest dropped with one warning; then white space and comments are skipped and
// a following ':' is taken with the identifier.
bool read_ident(Diagnostics& diag, Reader& rd, int first) {
    int n = 0;
    bool warned = false;
    if (first == '\n') newline_seen(diag);
    rd.lextext[n++] = static_cast<char>(first);
    int c;
    while (is_ident_char(c = getch(rd))) {
        if (n < MAXIDENT) {
            rd.lextext[n++] = static_cast<char>(c);
        } else if (!warned) {
            warn(diag, "Warning: Identifier too long (max %d)", MAXIDENT);
            warned = true;
        }
    }
    rd.lextext[n] = '\0';
    rd.lextext_len = n;
    for (;;) {
        if (c == ' ' || c == '\t' || c == '\f') {
        } else if (c == '\n') {
            newline_seen(diag);
        } else if (c == '/') {
            int d = getch(rd);
            if (d == '*') {
                skip_comment(diag, rd);
            } else if (d == '/' && rd.line_comments) {
                skip_line_comment(diag, rd);
            } else {
                ungetch(rd, d);
                break;
            }
        } else {
            break;
        }
        c = getch(rd);
    }
    if (c == ':') return true;
    ungetch(rd, c);
    return false;
}

// Reserved words after '%', searched from the top; the first equal entry wins.
struct ReservedWord {
    const char* word;
    int code;
};
static const ReservedWord reserved[] = {
    {"token", T_TOKEN},   {"left", T_LEFT},   {"right", T_RIGHT},     {"nonassoc", T_NONASSOC},
    {"prec", T_PREC},     {"start", T_START}, {"type", T_TYPE},       {"union", T_UNION},
    {"prefix", T_PREFIX}, {"term", T_TOKEN},  {"binary", T_NONASSOC}, {"0", T_TOKEN},
    {"=", T_PREC},        {"<", T_LEFT},      {">", T_RIGHT},         {"2", T_NONASSOC},
};

// The directives of the widely used generators' notation, spelt exactly as their manuals do:
// the scanner's code and the value it leaves in lexval.
struct DialectWord {
    const char* word;
    int code;
    int value;
};
static const DialectWord dialect_words[] = {
    {"expect", T_EXPECT, EXPECT_SR},
    {"expect-rr", T_EXPECT, EXPECT_RR},
    {"name-prefix", T_NAME_PREFIX, T_NAME_PREFIX},
    {"precedence", T_PRECEDENCE, T_PRECEDENCE},
    {"empty", T_EMPTY, T_EMPTY},
    {"debug", T_SWITCH, SWITCH_DEBUG},
    {"verbose", T_SWITCH, SWITCH_VERBOSE},
    {"pure-parser", T_SWITCH, SWITCH_PURE_PARSER},
    {"locations", T_SWITCH, SWITCH_LOCATIONS},
    {"error-verbose", T_SWITCH, SWITCH_ERROR_VERBOSE},
    {"defines", T_FILE_OPTION, FILE_DEFINES},
    {"output", T_FILE_OPTION, FILE_OUTPUT},
    {"file-prefix", T_FILE_OPTION, FILE_PREFIX},
    {"code", T_CODE, T_CODE},
    {"define", T_DEFINE, T_DEFINE},
    {"parse-param", T_PARAM, PARAM_PARSE},
    {"lex-param", T_PARAM, PARAM_LEX},
    {"destructor", T_DESTRUCTOR, T_DESTRUCTOR},
    {"header", T_FILE_OPTION, FILE_DEFINES},
    {"nterm", T_TYPE, T_TYPE},
    {"param", T_PARAM, PARAM_BOTH},
    {"token-table", T_SWITCH, SWITCH_TOKEN_TABLE},
    {"require", T_REQUIRE, T_REQUIRE},
    {"initial-action", T_INITIAL_ACTION, T_INITIAL_ACTION},
    {"printer", T_PRINTER, T_PRINTER},
    {"glr-parser", T_UNAVAILABLE, UNAVAILABLE_GLR},
    {"skeleton", T_UNAVAILABLE, UNAVAILABLE_SKELETON},
    {"language", T_UNAVAILABLE, UNAVAILABLE_LANGUAGE},
};

// A word starting with an upper-case letter is compared with its upper-case letters lowered.
// vorg's own words come first; the dialect's words are compared as they stand.
static int lookup_reserved(Reader& rd, const char* word) {
    for (const DialectWord& d : dialect_words)
        if (std::strcmp(d.word, word) == 0) {
            rd.lexval = d.value;
            rd.dialect_word = true;
            return d.code;
        }
    size_t n = std::strlen(word);
    if (n > 8) return 0;
    char w[9];
    std::memcpy(w, word, n + 1);
    if (is_upper(static_cast<unsigned char>(w[0])))
        for (char* p = w; *p; p++)
            if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    for (const ReservedWord& r : reserved)
        if (std::strcmp(r.word, w) == 0) return r.code;
    return 0;
}

static bool is_octal(int c) {
    return c >= '0' && c <= '7';
}

// The value of a literal's text (quotes included): a single character's code, an escape's
// value, or 0 for anything longer.
static int literal_value(const char* t, int len, int q) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(t);
    if (len == 3 && u[2] == q) return u[1];
    if (len < 3 || u[1] != '\\') return 0;
    int c = u[2];
    if (len > (is_octal(c) ? 6 : 4)) return 0;
    if (is_octal(c)) {
        int v = 0, i = 2;
        while (i < len && i < 5 && is_octal(u[i])) v = v * 8 + (u[i++] - '0');
        if (i >= len || u[i] != q) fatal("Mangled character constant");
        return v;
    }
    switch (c) {
    case 'b':
        return 8;
    case 'f':
        return 12;
    case 'n':
        return 10;
    case 'r':
        return 13;
    case 't':
        return 9;
    case 'v':
        return 11;
    default:
        return c;
    }
}

// A quoted literal opened by q. Its text shares the identifier buffer: characters beyond
// MAXIDENT are read and dropped with one warning, so a long literal never overruns it.
static void read_literal(Diagnostics& diag, Reader& rd, int q) {
    int n = 0;
    bool warned = false;
    auto store = [&](int c) {
        if (n < MAXIDENT) {
            rd.lextext[n++] = static_cast<char>(c);
        } else if (!warned) {
            warn(diag, "Warning: Character constant too long (max %d)", MAXIDENT);
            warned = true;
        }
    };
    store(q);
    for (;;) {
        int c = getch(rd);
        if (c == EOF) fatal("End of file in character constant");
        if (c == '\n') {
            warn(diag, "Warning:  newline in character constant");
            newline_seen(diag);
            break;
        }
        store(c);
        if (c == q) break;
        if (c == '\\') {
            c = getch(rd);
            if (c == EOF) fatal("End of file in character constant");
            store(c);
        }
    }
    rd.lextext[n] = '\0';
    rd.lextext_len = n;
    if (n == 2 && static_cast<unsigned char>(rd.lextext[1]) == q) fatal("Empty character string");
    rd.lexval = literal_value(rd.lextext, n, q);
}

static int scan_token(Diagnostics& diag, Reader& rd) {
    for (;;) {
        int c = getch(rd);
        rd.token_line = diag.lineno;
        if (rd.keep_source) {
            diag.column = rd.token_column = source_column(rd);
            diag.column_line = diag.lineno;
        }
        switch (c) {
        case ' ':
        case '\t':
        case '\f':
            continue;
        case '\n':
            newline_seen(diag);
            continue;
        case EOF:
        case 0:
            return T_END;
        case '%': {
            c = getch(rd);
            if (c == '%') return rd.lexval = T_MARK;
            if (c == '{') return rd.lexval = T_LCURL;
            if (c == EOF) {
                rd.lextext[0] = '\0';
            } else {
                read_ident(diag, rd, c);
            }
            rd.lexval = 0;
            rd.dialect_word = false;
            int code = lookup_reserved(rd, rd.lextext);
            if (!code) fatal("Unknown reserved word: %%%s", rd.lextext);
            if (code < T_EXPECT && !rd.dialect_word) rd.lexval = code;
            return code;
        }
        case '\'':
        case '"':
            read_literal(diag, rd, c);
            return T_LITERAL;
        case '=':
            for (;;) {
                c = getch(rd);
                if (c == '\n')
                    newline_seen(diag);
                else if (c != ' ' && c != '\t' && c != '\v' && c != '\f' && c != '\r')
                    break;
            }
            if (c == '{') return '{';
            ungetch(rd, c);
            return '=';
        case '/':
            c = getch(rd);
            if (c == '*') {
                skip_comment(diag, rd);
                continue;
            }
            if (c == '/' && rd.line_comments) {
                skip_line_comment(diag, rd);
                continue;
            }
            ungetch(rd, c);
            return '/';
        default:
            if (is_letter(c) || c == '_' || c == '.' || c == '-')
                return read_ident(diag, rd, c) ? T_C_IDENT : T_IDENT;
            if (is_digit(c)) {
                // Numbers are token values and value-reference numbers: they are kept whole
                // (the tables widen to 32 bits when a value needs it) rather than wrapped.
                int64_t v = 0;
                while (is_digit(c)) {
                    v = v * 10 + (c - '0');
                    if (v > INT32_MAX) fatal("Number too large (max %d)", INT32_MAX);
                    c = getch(rd);
                }
                ungetch(rd, c);
                rd.lexval = static_cast<int>(v);
                return T_NUMBER;
            }
            return c;
        }
    }
}

int scan(Diagnostics& diag, Reader& rd) {
    return rd.lextoken = scan_token(diag, rd);
}

} // namespace vorg
