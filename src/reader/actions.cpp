// SPDX-License-Identifier: MIT
// Actions: each action is copied into the action text as one case of the parser's action
// switch, labelled with the number of the rule that will own it, its value references
// translated into value-stack expressions and checked against the declared types.
// Reads the grammar file, symbol_list and the type table; writes the action text.
#include "base/diagnostics.h"
#include "base/settings.h"
#include "output/line_directives.h"
#include "output/output.h"
#include "output/parser_output.h"
#include "reader/operations.h"
#include "reader/scanner.h"

namespace vorg {

static void write_type(Grammar& gr, Reader& rd, int t) {
    std::fprintf(rd.actiontext, ".%s", gr.type_names[t]);
}

// The type named by a tag, entered as a new type (with a warning) when it is unknown.
static int tag_type(Diagnostics& diag, Grammar& gr, const char* tag) {
    int t = find_type(gr, tag);
    if (t == 0) {
        warn(diag, "Warning: unknown type: <%s>", tag);
        t = add_type(gr, tag);
    }
    return t;
}

// The number of a $n or @n reference, c its first character after the '$' or '@' ('-' for a
// negative one); a missing number is reported with mangled and counts as 1.
static int reference_number(Diagnostics& diag, Reader& rd, int c, const char* mangled) {
    int sign = 1;
    if (c == '-')
        sign = -1;
    else
        ungetch(rd, c);
    int number = 1;
    int column = diag.column; // the place stays the reference's
    int token = scan(diag, rd);
    diag.column = column;
    if (token == T_NUMBER)
        number = rd.lexval;
    else
        warn(diag, "%s", mangled);
    return sign * number;
}

// A value reference after '$': $$, $n, $-n, optionally with a tag $<tag>.
static void value_reference(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    char tagbuf[MAXIDENT + 1];
    const char* tag = nullptr;
    int c = getch(rd);
    if (c == '<') {
        read_ident(diag, rd, getch(rd));
        std::snprintf(tagbuf, sizeof tagbuf, "%s", rd.lextext);
        tag = tagbuf;
        if (getch(rd) != '>') warn(diag, "Mangled $<...> construction");
        if (!gr.types_used) {
            count_error(diag, "It's too late to start using types");
            tag = nullptr;
        }
        c = getch(rd);
    }
    if (c == '$') {
        std::fprintf(rd.actiontext, "%sval", gr.prefix_lower);
        if (gr.ntypes > 1) {
            int t;
            if (tag) {
                t = find_type(gr, tag);
                if (t == 0) t = add_type(gr, tag);
            } else {
                t = gr.vars[rd.current_lhs].type;
                if (t == 0) type_error(diag, "Need a type for $$");
                rd.untagged_result = true;
            }
            write_type(gr, rd, t);
        }
        return;
    }
    int n = reference_number(diag, rd, c, "Mangled $n construction");
    int k = rd.symbol_fill;
    if (n > 0 && n > k) warn(diag, "Warning: $n value %d too big", n);
    std::fprintf(rd.actiontext, descriptor(cfg).value_ref_form, gr.prefix_lower, n - k);
    if (gr.ntypes <= 1) return;
    if (n > 0 && n <= k) {
        SymbolId s = rd.symbol_list[n - 1];
        int d = is_token(s) ? gr.tokens[s].type : gr.vars[-s].type;
        if (d != 0) {
            if (tag && find_type(gr, tag) != d)
                warn(diag, "Type is <%s> should be <%s>", gr.type_names[d], tag);
            write_type(gr, rd, d);
        } else if (!tag) {
            type_error(diag, "Need a type for %s", symname(gr, s));
            write_type(gr, rd, 0);
        } else {
            int t = tag_type(diag, gr, tag);
            set_symbol_type(rc, s, t);
            write_type(gr, rd, t);
        }
    } else if (tag) {
        // n <= 0, or a symbol not read yet: only the tag can give the type.
        write_type(gr, rd, tag_type(diag, gr, tag));
    } else if (n <= 0) {
        warn(diag, "Need an explicit type for $n when n <= 0");
        write_type(gr, rd, 0);
    } else {
        // Beyond the symbols read so far and untagged: no symbol can give a type.
        write_type(gr, rd, 0);
    }
}

// A location reference after '@' (with locations): @$ the location of the phrase being
// reduced, @n and @-n the locations on the location stack, as $n is found on the value stack.
static void location_reference(Diagnostics& diag, Grammar& gr, Reader& rd) {
    int c = getch(rd);
    if (c == '$') {
        std::fprintf(rd.actiontext, "%sloc", gr.prefix_lower);
        return;
    }
    int n = reference_number(diag, rd, c, "Mangled @n construction");
    int k = rd.symbol_fill;
    if (n > 0 && n > k) warn(diag, "Warning: @n location %d too big", n);
    std::fprintf(rd.actiontext, "%slpvt[%d]", gr.prefix_lower, n - k);
}

// In the compatible interface an action's @$, @n or @-n asks for locations, as a
// %locations would (C and C++).
static bool at_reference(Settings& cfg, Reader& rd) {
    if (!cfg.dialect.compatible || cfg.opt.language == LANG_PASCAL) return false;
    int c = getch(rd);
    ungetch(rd, c);
    if (c != '$' && c != '-' && !is_digit(c)) return false;
    cfg.dialect.locations = true;
    return true;
}

void copy_action(ReadContext& rc, int closing) {
    auto& [cfg, diag, gr, rd, output] = rc;
    const LanguageDescriptor& d = descriptor(cfg);
    if (cfg.opt.language == LANG_PASCAL) output.action_starts.push_back(std::ftell(rd.actiontext));
    // The case line is the parser file's own text. Every text of the action text ends by
    // saying so; before the first one (no code block after the first "%%") nothing has.
    if (output.lines.action_origins.empty()) text_from(cfg, output, rd.actiontext, FROM_OUTPUT, 0);
    std::fprintf(rd.actiontext, d.action_begin_form, gr.prefix_upper, gr.nrule);
    std::fprintf(rd.actiontext, "\t%s %s :  ", d.comment_open, gr.vars[rd.current_lhs].name);
    for (int i = 0; i < rd.symbol_fill; i++)
        std::fprintf(rd.actiontext, "%s ", symname(gr, rd.symbol_list[i]));
    std::fprintf(rd.actiontext, "%s\n", d.comment_close);
    write_line_marker(rc, rd.actiontext, false);
    int first = diag.lineno;
    text_from(cfg, output, rd.actiontext, FROM_GRAMMAR, first);
    int depth = 1;
    for (;;) {
        int c = getch(rd);
        int line = diag.lineno;
        switch (c) {
        case EOF:
            fatal("Code started at line %d never ends", first);
        case '\n':
            newline_seen(diag);
            write_line_marker(rc, rd.actiontext, true);
            break;
        case '$':
            if (rd.keep_source) { // a type clash names the $
                diag.column = source_column(rd);
                diag.column_line = diag.lineno;
            }
            value_reference(rc);
            // The number or tag may have been read across lines that are not copied.
            if (diag.lineno != line) text_resumes_at(cfg, output, rd.actiontext, diag.lineno);
            break;
        case '@':
            if (!cfg.dialect.locations && !at_reference(cfg, rd)) {
                std::fputc(c, rd.actiontext);
                break;
            }
            location_reference(diag, gr, rd);
            if (diag.lineno != line) text_resumes_at(cfg, output, rd.actiontext, diag.lineno);
            break;
        case '/':
            c = getch(rd);
            if (c == '*' || (c == '/' && rd.line_comments)) {
                // A comment is dropped: "/* */", or "//" to the line end (C and C++).
                if (c == '*')
                    skip_comment(diag, rd);
                else
                    line_comment(diag, rd, true, [](int) {});
                if (diag.lineno != line) text_resumes_at(cfg, output, rd.actiontext, diag.lineno);
                break;
            }
            std::fputc('/', rd.actiontext);
            ungetch(rd, c);
            break;
        case '{':
            depth++;
            std::fputc(c, rd.actiontext);
            break;
        case '}':
            if (--depth == 0) {
                text_from(cfg, output, rd.actiontext, FROM_OUTPUT, 0);
                std::fputs(d.action_end, rd.actiontext);
                return;
            }
            std::fputc(c, rd.actiontext);
            break;
        case ';':
            std::fputc(c, rd.actiontext);
            if (closing == ';' && depth == 1) {
                text_from(cfg, output, rd.actiontext, FROM_OUTPUT, 0);
                std::fputs(d.action_end, rd.actiontext);
                return;
            }
            break;
        case '"':
        case '\'':
            copy_quoted(rc, rd.actiontext, c);
            break;
        case '`':
            if (cfg.opt.language == LANG_PASCAL)
                copy_quoted(rc, rd.actiontext, c);
            else
                std::fputc(c, rd.actiontext);
            break;
        default:
            std::fputc(c, rd.actiontext);
            break;
        }
    }
}

} // namespace vorg
