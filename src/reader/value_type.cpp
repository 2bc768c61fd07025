// SPDX-License-Identifier: MIT
// The %union value type, read from the grammar file and written as the reader meets it: a
// typedef for C and C++, for Turbo Pascal an enumeration in the header and a variant record
// (kept in the union temporary file until the enumeration is complete).
#include "base/diagnostics.h"
#include "base/settings.h"
#include "grammar/grammar.h"
#include "output/header.h"
#include "output/line_directives.h"
#include "reader/operations.h"
#include "reader/scanner.h"

#include <cstdio>

namespace vorg {

[[noreturn]] static void union_never_ends(int first) {
    fatal("%%union declaration started at line %d never ends", first);
}

// One token of a Turbo Pascal %union body: a word of letters, digits, '_' and '.' (at most
// MAXIDENT characters) in word, returning 'w'; or any other character (or EOF) as it is.
static int read_word(Reader& rd, char* word) {
    int c = getch(rd);
    if (c == EOF || !(is_letter(c) || c == '_' || c == '.')) return c;
    int n = 0;
    while (n < MAXIDENT && (is_letter(c) || is_digit(c) || c == '_' || c == '.')) {
        word[n++] = static_cast<char>(c);
        c = getch(rd);
    }
    word[n] = '\0';
    ungetch(rd, c);
    return 256;
}

// Turbo Pascal: the first word of every member names a value of the enumerated type in the
// header; the members' text becomes the variants of the record, kept in the union temporary
// file until the enumeration is complete.
static void read_pascal_union(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd,
                              int first) {
    header_printf(cfg, "type\t%stype = (", gr.prefix_upper);
    FILE* tmp = open_temp(cfg.files.uniontemp, "w+");
    std::fprintf(tmp, "type\n\t%sSTYPE = record\n\tcase %stype of\n", gr.prefix_upper,
                 gr.prefix_upper);
    char word[MAXIDENT + 1];
    int depth = 1, words = 0;
    for (;;) {
        int c = read_word(rd, word);
        if (c == EOF) union_never_ends(first);
        if (c == 256) {
            header_printf(cfg, "%s%s", words++ ? ", " : "", word);
            std::fputs(word, tmp);
            do {
                c = getch(rd);
                if (c == EOF) union_never_ends(first);
                if (c == '\n') newline_seen(diag);
                std::fputc(c, tmp);
            } while (c != ';');
            continue;
        }
        if (c == '\n') newline_seen(diag);
        if (c == '{') depth++;
        if (c == '}' && --depth == 0) break;
        std::fputc(c, tmp);
    }
    header_printf(cfg, ");\n");
    std::rewind(tmp);
    int c;
    while ((c = std::getc(tmp)) != EOF)
        if (cfg.files.headerfile) std::fputc(c, cfg.files.headerfile);
    close_temp(cfg.files.uniontemp);
    remove_temp(cfg.files.uniontemp);
    header_printf(cfg, "\tend;\n");
}

// C and C++: the body is copied as it stands into a typedef (C: header and parser file,
// C++: the header only). The compatible interface names the union (YYSTYPE or the tag of
// %union NAME), as programs that declare their scanner over union YYSTYPE expect, and defines
// it once, so that a code block may include the header before the parser file defines it.
static void read_c_union(Settings& cfg, Diagnostics& diag, Grammar& gr, Reader& rd, Outputs& output,
                         int first) {
    bool both = cfg.opt.language == LANG_C;
    auto put = [&](const char* format, auto... args) {
        if (both)
            printboth(cfg, format, args...);
        else
            header_printf(cfg, format, args...);
    };
    auto put_char = [&](int c) {
        char one[2] = {static_cast<char>(c), '\0'};
        if (c == 0) {
            if (cfg.files.headerfile) std::fputc(0, cfg.files.headerfile);
            if (both && cfg.files.parserfile) std::fputc(0, cfg.files.parserfile);
        } else {
            put("%s", one);
        }
    };
    // The typedef's first and last lines carry the body's first and last lines.
    auto origin = [&](TextOrigin o, int line) {
        text_from(cfg, output, cfg.files.headerfile, o, line);
        if (both) text_from(cfg, output, cfg.files.parserfile, o, line);
    };
    const bool compat = cfg.dialect.compatible;
    const str type = macro_prefix(cfg, gr) + "STYPE";
    const str tag = cfg.dialect.union_tag.empty() ? type : cfg.dialect.union_tag;
    if (compat) put("#if !defined %s && !defined %s_IS_DECLARED\n", type.c_str(), type.c_str());
    origin(FROM_GRAMMAR, first);
    if (compat)
        put("union %s {", tag.c_str());
    else
        put("%s", "typedef union {");
    int depth = 1;
    for (;;) {
        int c = getch(rd);
        if (c == EOF) union_never_ends(first);
        if (c == '\n') newline_seen(diag);
        if (c == '/' && rd.line_comments) {
            // A "//" comment runs to the line end: a brace in it is its text.
            int d = getch(rd);
            if (d == '/') {
                put("%s", "//");
                line_comment(diag, rd, true, put_char);
                continue;
            }
            ungetch(rd, d);
        }
        if (c == '{') depth++;
        if (c == '}' && --depth == 0) break;
        put_char(c);
    }
    if (!compat) {
        put("} %sSTYPE;\n", gr.prefix_upper);
        origin(FROM_OUTPUT, 0);
        return;
    }
    put("%s", "};\n");
    origin(FROM_OUTPUT, 0);
    put("typedef union %s %s;\n#define %s_IS_TRIVIAL 1\n#define %s_IS_DECLARED 1\n#endif\n",
        tag.c_str(), type.c_str(), type.c_str(), type.c_str());
}

void read_union(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    gr.types_used = true;
    int first = diag.lineno;
    if (cfg.opt.language == LANG_PASCAL)
        read_pascal_union(cfg, diag, gr, rd, first);
    else
        read_c_union(cfg, diag, gr, rd, output, first);
    mark_slot(cfg, gr, output, SLOT_LOCATION_TYPE);
    int c = getch(rd);
    if (c != ';') ungetch(rd, c);
}

} // namespace vorg
