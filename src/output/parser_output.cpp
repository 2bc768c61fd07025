// SPDX-License-Identifier: MIT
// Parser file assembly: copies the parser prototype into the parser file in three stages,
// expanding its "$" escapes and the "yy"/"YY" name prefixes, inserts the action text
// (actiontemp) at $A, and places the grammar file's user code (codetemp for Turbo Pascal).
#include "output/parser_output.h"

#include "base/diagnostics.h"
#include "base/settings.h"
#include "grammar/grammar.h"
#include "output/builtin_prototypes.h"
#include "output/header.h"
#include "output/line_directives.h"
#include "output/output.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vorg {

// Opens the prototype: the named file, or, when the default file is missing, the built-in copy
// of the language's prototype read from memory. A missing -P file ends the run as before.
// The built-in copy has no file that line directives could name: its text counts as the
// parser file's own.
static FILE* open_prototype(Settings& cfg, Outputs& output) {
    set_prototype_origin(output, true);
    if (FILE* f = std::fopen(cfg.opt.protoname, "r")) return f;
    if (!cfg.opt.proto_given) {
        size_t size = 0;
        if (const char* text = builtin_prototype(cfg.opt.language, &size); text && size > 0)
            if (FILE* f = fmemopen(const_cast<char*>(text), size, "r")) {
                set_prototype_origin(output, false);
                return f;
            }
    }
    return openfile(cfg.opt.protoname, "r");
}

// Copies the action text from where it stands into the parser file, up to the separator (a
// newline followed by "%%") or the end. A newline is held back until the characters after it
// show that it is not the separator's; a newline that ends the text is dropped. The origins
// recorded in the action text take effect at their offsets.
static void copy_action_text(Settings& cfg, Outputs& output, FILE* actions, long& offset) {
    auto write = [&](int c, long at) {
        action_text_at(cfg, output, at);
        if (cfg.files.parserfile) putc_unlocked(c, cfg.files.parserfile);
    };
    long at = offset; // the offset of c
    int c = std::getc(actions);
    while (c != EOF) {
        if (c == '\n') {
            int next = std::getc(actions);
            if (next == EOF) break;
            if (next == '%') {
                int after = std::getc(actions);
                if (after == '%') {
                    offset = at + 3;
                    return;
                }
                if (after != EOF) std::ungetc(after, actions);
            }
            write('\n', at++);
            c = next;
            continue;
        }
        write(c, at++);
        c = std::getc(actions);
    }
    offset = at;
}

// Copies the action text from offset `from` up to offset `to` (a later case's start), as is.
static void copy_action_range(Settings& cfg, FILE* actions, long from, long to) {
    std::fseek(actions, from, SEEK_SET);
    for (long n = from; n < to; n++) {
        int c = std::getc(actions);
        if (c == EOF) return;
        if (cfg.files.parserfile) putc_unlocked(c, cfg.files.parserfile);
    }
}

// Action groups. One procedure holding thousands of action cases is more than the Turbo Pascal
// compiler can handle, so a Turbo Pascal prototype may frame the cases in stage 1 with "$[" and
// "$]" (elsewhere these escapes are copied as they stand, as unknown escapes are): that text is
// copied once per group of at most ACTION_GROUP_SIZE cases, its first $A copying the code
// block of the rules section and its second the group's cases; the text between "$(" and "$)"
// is copied once per group too (to call them); "$#" writes the number of the group, from 1.
constexpr size_t ACTION_GROUP_SIZE = 1000;

struct Repeat {
    long start = -1; // prototype offset of the repeated text, -1 outside it
    int line = 0;    // the prototype's line there
    int number = 0;  // the group being written, from 1
    int escapes = 0; // $A escapes met in this copy
};

static int action_groups(Outputs& output) {
    return output.action_starts.empty()
               ? 1
               : static_cast<int>((output.action_starts.size() + ACTION_GROUP_SIZE - 1) /
                                  ACTION_GROUP_SIZE);
}

// $A inside "$[ ... $]": the code block (from the start of the text to the separator), then
// the cases of the group.
static void copy_group_actions(Settings& cfg, Outputs& output, FILE* actions, Repeat& group) {
    long offset = 0;
    if (++group.escapes == 1) {
        std::rewind(actions);
        copy_action_text(cfg, output, actions, offset);
        return;
    }
    size_t first = static_cast<size_t>(group.number - 1) * ACTION_GROUP_SIZE;
    if (group.escapes > 2 || first >= output.action_starts.size()) return;
    size_t end = first + ACTION_GROUP_SIZE;
    if (end < output.action_starts.size()) {
        copy_action_range(cfg, actions, output.action_starts[first], output.action_starts[end]);
    } else {
        std::fseek(actions, output.action_starts[first], SEEK_SET);
        offset = output.action_starts[first];
        copy_action_text(cfg, output, actions, offset);
    }
}

// "$]" or "$)": back to the start of the repeated text for the next group, or past it.
static void end_repeat(Outputs& output, Repeat& r) {
    if (r.number < action_groups(output)) {
        r.number++;
        r.escapes = 0;
        std::fseek(output.prototype, r.start, SEEK_SET);
        output.proto_line = r.line;
    } else {
        r = Repeat();
    }
}

// A "$" that begins no escape of the prototype language is an error naming it and its line
// (docs/prototype.md lists the escapes), so a misspelt escape never passes silently.
[[noreturn]] static void unknown_escape(Settings& cfg, Outputs& output, const char* head, int e) {
    int line = output.proto_line - (e == '\n' ? 1 : 0);
    if (e == EOF || e == '\n')
        fatal("Unknown escape \"%s\" at the end of line %d of the prototype %s", head, line,
              cfg.opt.protoname);
    fatal("Unknown escape \"%s%c\" in line %d of the prototype %s", head, e, line,
          cfg.opt.protoname);
}

// The prototype is copied a character at a time; vorg has one thread, so the streams need
// no locking.
static void put(FILE* destination, int c) {
    if (destination) putc_unlocked(c, destination);
}
static void puts_to(FILE* destination, const char* text) {
    if (destination) std::fputs(text, destination);
}

// The text written into destination from now on is the prototype's, from the current line.
static void prototype_text(Settings& cfg, Outputs& output, FILE* destination) {
    text_from(cfg, output, destination, FROM_PROTOTYPE, output.proto_line);
}

static int proto_getc(Outputs& output) {
    int c = getc_unlocked(output.prototype);
    if (c == '\n') output.proto_line++;
    return c;
}

// The conditions of "$?" lines and "$?{" blocks: P a pure parser, C the classic interface (impure,
// no parameters), L locations, V verbose syntax errors, X destructors (some symbol's discarded
// values have one), Y the interface of the widely used generators, E stacks that overflow with
// "memory exhausted" (verbose errors or that interface); the lower-case letters their
// negations. -1 for another letter.
static int interface_condition(Settings& cfg, Grammar& gr, int which) {
    const DialectSettings& d = cfg.dialect;
    switch (which) {
    case 'P':
    case 'p':
        return pure_parser(d) == (which == 'P');
    case 'C':
    case 'c':
        return classic_interface(d) == (which == 'C');
    case 'L':
    case 'l':
        return uses_locations(d) == (which == 'L');
    case 'V':
    case 'v':
        return d.verbose_errors == (which == 'V');
    case 'E':
    case 'e':
        return (d.verbose_errors || d.compatible) == (which == 'E');
    case 'X':
    case 'x':
        return gr.destroyed.empty() == (which == 'x');
    case 'Y':
    case 'y':
        return d.compatible == (which == 'Y');
    default:
        return -1;
    }
}

// $G: the header's include guard. The compatible interface makes it of the header's name and
// the prefix, so that a program can include the headers of several parsers.
static void write_header_guard(Settings& cfg, Grammar& gr, FILE* destination) {
    if (!destination) return;
    if (!cfg.dialect.compatible) {
        std::fprintf(destination, "%sPARSE_HEADER_INCLUDED", gr.prefix_upper);
        return;
    }
    str guard = macro_prefix(cfg, gr) + "_" + external_prefix(cfg, gr) + "_";
    const char* name = cfg.files.headername ? cfg.files.headername : "";
    if (const char* slash = std::strrchr(name, '/')) name = slash + 1;
    guard += name;
    guard += "_INCLUDED";
    for (char& c : guard)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            c = '_';
    std::fputs(guard.c_str(), destination);
}

// $I: the %initial-action code, in braces, with $$ (or $<tag>$) naming the first token's value
// and @$ its location, strings, characters and comments as they stand.
static void write_initial_action(Settings& cfg, Grammar& gr, Outputs& output, FILE* destination) {
    const str& code = cfg.dialect.initial_action;
    if (!destination || code.empty()) return;
    text_from(cfg, output, destination, FROM_GRAMMAR, cfg.dialect.initial_action_line);
    str out = "{";
    size_t n = code.size();
    for (size_t i = 0; i < n; i++) {
        char c = code[i];
        char next = i + 1 < n ? code[i + 1] : '\0';
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < n && code[j] != c && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
            out.append(code, i, std::min(j + 1, n) - i);
            i = j;
        } else if (c == '/' && (next == '*' || next == '/')) {
            size_t end = next == '*' ? code.find("*/", i + 2) : code.find('\n', i);
            end = end == str::npos ? n : next == '*' ? end + 2 : end;
            out.append(code, i, end - i);
            i = end - 1;
        } else if (c == '$' && next == '$') {
            out += str(gr.prefix_lower) + "lval";
            i++;
        } else if (c == '$' && next == '<' && code.find(">$", i) != str::npos) {
            size_t close = code.find(">$", i);
            out += str(gr.prefix_lower) + "lval." + code.substr(i + 2, close - i - 2);
            i = close + 1;
        } else if (c == '@' && next == '$') {
            out += str(gr.prefix_lower) + "lloc";
            i++;
        } else {
            out += c;
        }
    }
    out += "}";
    std::fputs(out.c_str(), destination);
    text_from(cfg, output, destination, FROM_OUTPUT, 0);
}

// The parameter lists of the interface: $Q the declarations of yyparse's parameters ("void"
// in C when there are none), $R the leading arguments of a yyerror call (the location in a
// pure parser with locations under api.pure full or with parse parameters, then the parse
// parameters, each followed by ", "), $D and $K the lex parameters' declarations and names
// each preceded by ", ", $d and $N the declarations and the names separated by ", ".
static void write_parameters(Settings& cfg, Grammar& gr, FILE* destination, int which) {
    const DialectSettings& d = cfg.dialect;
    if (which == 'Q') {
        puts_to(destination, parse_parameter_list(cfg).c_str());
        return;
    }
    const vec<CodeParameter>& list = which == 'R' ? d.parse_params : d.lex_params;
    if (which == 'R' && d.pure && d.locations && (d.pure_full || !d.parse_params.empty()) &&
        destination)
        std::fprintf(destination, "&%slloc, ", gr.prefix_lower);
    for (size_t i = 0; i < list.size(); i++) {
        if (which == 'D' || which == 'K' || (i > 0 && (which == 'N' || which == 'd')))
            puts_to(destination, ", ");
        puts_to(destination,
                which == 'D' || which == 'd' ? list[i].decl.c_str() : list[i].name.c_str());
        if (which == 'R') puts_to(destination, ", ");
    }
}

// Reads the prototype to the end of the line; false at the end of the prototype.
static bool skip_line(Outputs& output) {
    int c;
    while ((c = proto_getc(output)) != EOF && c != '\n') {
    }
    return c != EOF;
}

// A block marker ("$?" read, which the character after it): "$?{X" opens a block of lines
// kept only when the condition X holds, "$?}" closes the innermost block; each takes its
// whole line. A block whose condition fails is passed over to its closing marker, the blocks
// inside it with it. open counts the blocks open and kept. False at the end of the prototype.
static bool block_marker(Settings& cfg, Grammar& gr, Outputs& output, int which, int& open) {
    int line = output.proto_line;
    if (which == '}') {
        if (open == 0)
            fatal("\"$?}\" in line %d of the prototype %s closes no block", line,
                  cfg.opt.protoname);
        open--;
        return skip_line(output);
    }
    int letter = proto_getc(output);
    int holds = interface_condition(cfg, gr, letter);
    if (holds < 0) unknown_escape(cfg, output, "$?{", letter);
    bool more = skip_line(output);
    if (holds) {
        open++;
        return more;
    }
    for (int depth = 1; depth > 0;) {
        // At the start of a line: a marker, or else the rest of the line.
        int c = more ? proto_getc(output) : EOF;
        if (c == EOF)
            fatal("\"$?{%c\" in line %d of the prototype %s is never closed", letter, line,
                  cfg.opt.protoname);
        if (c == '$' && (c = proto_getc(output)) == '?') {
            c = proto_getc(output);
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        }
        more = c == '\n' || skip_line(output);
    }
    return more;
}

// Copies one stage of the prototype, from where the last stage stopped to the next "$@" or the
// end of the prototype. "yy" and "YY" become the prefixes; "$" starts an escape. $H without a
// header file discards the text up to the next $E (escapes still act), so optional header
// text in a prototype never cuts a parser file short. In C and C++ the generator writes the
// line directives itself, so a $L line (a hand-kept directive) is dropped with or without -l.
static void copy_stage_chars(Settings& cfg, Grammar& gr, Outputs& output, int stage,
                             FILE* actions) {
    FILE* destination = cfg.files.parserfile;
    long offset = 0;     // position in the action text
    Repeat group, calls; // "$[ ... $]" and "$( ... $)"
    // The last two characters copied as they stand, and whether a line skipped inside a
    // macro's continued lines waits for the macro's end to name the prototype's line again
    // (a line directive cannot stand inside a macro).
    int tail[2] = {0, 0};
    bool resync = false;
    int blocks = 0; // "$?{" blocks open and kept
    auto end_of_stage = [&] {
        if (blocks > 0)
            fatal("A \"$?{\" block of the prototype %s is never closed", cfg.opt.protoname);
    };
    // The lines passed over wrote nothing: the next names the prototype's line, or inside a
    // macro's continued lines does so when the macro ends.
    auto lines_passed_over = [&] {
        if (tail[0] == '\\' && tail[1] == '\n')
            resync = true;
        else
            prototype_text(cfg, output, destination);
    };
    const str header_macros_text = macro_prefix(cfg, gr);
    const char* header_macros = header_macros_text.c_str();
    prototype_text(cfg, output, destination);
    for (;;) {
        int c = proto_getc(output);
        if (c == EOF) return end_of_stage();
        if (c == 'y' || c == 'Y') {
            int next = proto_getc(output);
            if (next == c) {
                // The header's names are the ones the program shares with the parser.
                if (destination && destination == cfg.files.headerfile)
                    puts_to(destination, c == 'y' ? external_prefix(cfg, gr) : header_macros);
                else
                    puts_to(destination, c == 'y' ? gr.prefix_lower : gr.prefix_upper);
                continue;
            }
            put(destination, c);
            if (next == EOF) return;
            put(destination, next);
            continue;
        }
        // In Turbo Pascal "{$" opens a compiler directive ({$IFDEF X}, {$I file}), no escape.
        bool directive = c == '$' && cfg.opt.language == LANG_PASCAL && tail[1] == '{';
        if (c != '$' || directive) {
            put(destination, c);
            if (c == '\n' && resync && tail[1] != '\\') {
                resync = false;
                prototype_text(cfg, output, destination);
            }
            tail[0] = tail[1];
            tail[1] = c;
            continue;
        }
        int e = proto_getc(output);
        if (e == EOF) { // a "$" that ends the prototype stands for itself
            put(destination, '$');
            return end_of_stage();
        }
        if (e == '@') return end_of_stage();
        switch (e) {
        case 'A':
            if (stage == 1 && group.start >= 0)
                copy_group_actions(cfg, output, actions, group);
            else if (stage == 1)
                copy_action_text(cfg, output, actions, offset);
            prototype_text(cfg, output, cfg.files.parserfile);
            break;
        case '[':
        case '(':
            if (cfg.opt.language == LANG_PASCAL && stage == 1) {
                Repeat& r = e == '[' ? group : calls;
                r = Repeat();
                r.start = std::ftell(output.prototype);
                r.line = output.proto_line;
                r.number = 1;
            } else {
                put(destination, '$');
                put(destination, e);
            }
            break;
        case ']':
        case ')':
        case '#': {
            Repeat& r = e == ']' ? group : e == ')' ? calls : group.start >= 0 ? group : calls;
            if (r.start < 0) {
                put(destination, '$');
                put(destination, e);
            } else if (e == '#') {
                char number[16];
                std::snprintf(number, sizeof number, "%d", r.number);
                puts_to(destination, number);
            } else {
                end_repeat(output, r);
            }
            break;
        }
        case 'E':
            text_from(cfg, output, cfg.files.headerfile, FROM_OUTPUT, 0);
            destination = cfg.files.parserfile;
            prototype_text(cfg, output, destination);
            break;
        case 'H':
            destination = cfg.files.headerfile;
            prototype_text(cfg, output, destination);
            break;
        case 'L':
            if (cfg.opt.lflag || cfg.opt.language != LANG_PASCAL) {
                if (!skip_line(output)) return end_of_stage();
                prototype_text(cfg, output, destination);
            }
            break;
        case 'P':
            puts_to(destination, cfg.opt.protoname);
            break;
        case 'G':
        case 'I':
        case 'T':
            // C and C++ only: a Turbo Pascal prototype writes {$I file} and {$IFDEF ...}.
            if (cfg.opt.language == LANG_PASCAL) {
                put(destination, '$');
                put(destination, e);
            } else if (e == 'G') {
                write_header_guard(cfg, gr, destination);
            } else if (e == 'I') {
                write_initial_action(cfg, gr, output, destination);
            } else {
                text_from(cfg, output, destination, FROM_OUTPUT, 0);
                if (output.lookup_writer && destination)
                    output.lookup_writer(destination, output.lookup_tables);
                output.lookup_writer = nullptr;
                prototype_text(cfg, output, destination);
            }
            break;
        case '?': {
            int which = proto_getc(output);
            if (which == '{' || which == '}') {
                if (!block_marker(cfg, gr, output, which, blocks)) return end_of_stage();
                lines_passed_over();
                break;
            }
            int holds = interface_condition(cfg, gr, which);
            if (holds < 0) unknown_escape(cfg, output, "$?", which);
            if (!holds) {
                if (!skip_line(output)) return end_of_stage();
                lines_passed_over();
            }
            break;
        }
        case 'Q':
        case 'R':
        case 'D':
        case 'K':
        case 'N':
        case 'd':
            write_parameters(cfg, gr, destination, e);
            break;
        case 'Y':
            put(destination, debug_code(cfg) ? '1' : '0');
            break;
        case 'p':
            puts_to(destination, gr.prefix_lower);
            break;
        case '$':
            put(destination, '$');
            break;
        default:
            unknown_escape(cfg, output, "$", e);
        }
    }
}

static void copy_stage_text(Settings& cfg, Grammar& gr, Outputs& output, int stage, FILE* actions) {
    copy_stage_chars(cfg, gr, output, stage, actions);
    text_from(cfg, output, cfg.files.parserfile, FROM_OUTPUT, 0);
    text_from(cfg, output, cfg.files.headerfile, FROM_OUTPUT, 0);
}

// The name prefix is fixed: the prototype is opened (a missing one ends the run here) and
// the first stage's slot is marked.
void start_parser_output(Settings& cfg, Grammar& gr, Outputs& output) {
    if (!output.prototype) output.prototype = open_prototype(cfg, output);
    mark_slot(cfg, gr, output, SLOT_FIRST_STAGE);
}

// One stage of the prototype copy. Stage 1 reads the action text for its $A escapes; the
// Turbo Pascal parser file ends with a newline after stage 2.
void copy_prototype_stage(Settings& cfg, Grammar& gr, Outputs& output, int stage) {
    if (!output.prototype) output.prototype = open_prototype(cfg, output);
    FILE* actions = stage == 1 ? open_temp(cfg.files.actiontemp, "r") : nullptr;
    copy_stage_text(cfg, gr, output, stage, actions);
    if (stage == 1) {
        close_temp(cfg.files.actiontemp);
        vec<long>().swap(output.action_starts);
        output.lookup_writer = nullptr;
    }
    if (stage == 2 && cfg.opt.language == LANG_PASCAL && cfg.files.parserfile)
        std::fputc('\n', cfg.files.parserfile);
}

FILE* user_code_destination(Settings& cfg, Outputs& output) {
    if (cfg.opt.language != LANG_PASCAL) return cfg.files.parserfile;
    output.user_code_saved = true;
    return open_temp(cfg.files.codetemp, "w+");
}

// The saved Turbo Pascal user code goes into the parser file between stages 1 and 2; the
// temporary file is deleted afterwards.
void append_user_code(Settings& cfg, Outputs& output) {
    if (!output.user_code_saved) return;
    output.user_code_saved = false;
    FILE* saved = cfg.files.codetemp.stream;
    std::rewind(saved);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, saved)) > 0)
        if (cfg.files.parserfile) std::fwrite(buffer, 1, n, cfg.files.parserfile);
    close_temp(cfg.files.codetemp);
    remove_temp(cfg.files.codetemp);
}

// Forgets the open prototype, so the next stage opens it afresh (used between test runs).
void reset_parser_output(Settings& cfg, Outputs& output) {
    drop_first_part(cfg, output);
    if (output.prototype) std::fclose(output.prototype);
    output.prototype = nullptr;
    output.proto_line = 1;
    output.user_code_saved = false;
}

} // namespace vorg
