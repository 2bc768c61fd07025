// SPDX-License-Identifier: MIT
// The directives of the widely used generators' notation: %expect, %name-prefix, the switches
// (%debug, %verbose, %pure-parser, %locations, %error-verbose), the file directives (%defines,
// %output, %file-prefix), %code, %define, %parse-param, %lex-param and %destructor. They fill
// the dialect settings; %code text goes into the parser and header files.
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "grammar/names.h"
#include "output/line_directives.h"
#include "output/output.h"
#include "reader/operations.h"
#include "reader/scanner.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace vorg {

// The text without the white space at its ends.
static str trimmed(const str& text) {
    size_t a = 0, b = text.size();
    while (a < b && std::strchr(" \t\n\r\f\v", text[a])) a++;
    while (b > a && std::strchr(" \t\n\r\f\v", text[b - 1])) b--;
    return text.substr(a, b - a);
}

void begin_dialect(Settings& cfg, Reader& rd) {
    rd.aliases = vec<Alias>();
    rd.declaring = 0;
    cfg.dialect = DialectSettings();
    cfg.dialect.compatible =
        cfg.opt.yflag || !cfg.opt.command_defines.empty() || cfg.opt.name_prefix_option != nullptr;
    if (cfg.opt.name_prefix_option) cfg.dialect.name_prefix = cfg.opt.name_prefix_option;
    rd.empty_seen = false;
    rd.param_kind = PARAM_PARSE;
    rd.pending_code = vec<PendingCode>();
    rd.define_name = str();
}

// A feature the Turbo Pascal prototype does not have yet is a counted error there.
static void needs_c(Settings& cfg, Diagnostics& diag, const char* what) {
    if (cfg.opt.language == LANG_PASCAL)
        count_error(diag, "Sorry, %s is not available for Turbo Pascal", what);
}

// The text of a double-quoted literal (lextext) without its quotes.
static str unquoted(const char* text, int len) {
    if (len >= 2 && text[len - 1] == text[0]) return str(text + 1, static_cast<size_t>(len - 2));
    return str(text + 1);
}

const Alias* find_alias(Reader& rd, const char* text) {
    for (const Alias& a : rd.aliases)
        if (a.text == text) return &a;
    return nullptr;
}

static bool has_alias(Reader& rd, SymbolId s) {
    for (const Alias& a : rd.aliases)
        if (a.token == s) return true;
    return false;
}

// The token whose alias the literal text would become: the last name of a %token
// declaration, a token named by an identifier and without an alias yet; 0 for none.
static SymbolId alias_target(Grammar& gr, Reader& rd, const char* text) {
    if (rd.declaring != T_TOKEN || rd.in_rules || text[0] != '"' || rd.symbol_fill == 0) return 0;
    SymbolId last = rd.symbol_list[rd.symbol_fill - 1];
    if (last <= 1) return 0;
    const char* name = gr.tokens[last].name;
    if (name[0] == '"' || name[0] == '\'' || has_alias(rd, last)) return 0;
    return last;
}

// A double-quoted literal written right after a token's name in %token is that token's
// alias: its second spelling, not a token of its own.
SymbolId literal_symbol(ReadContext& rc, const char* text, int value) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (const Alias* a = text[0] == '"' ? find_alias(rd, text) : nullptr) {
        SymbolId s = alias_target(gr, rd, text);
        if (s && s != a->token)
            count_error(diag, "%s is the alias of %s already; it cannot name %s", text,
                        gr.tokens[a->token].name, gr.tokens[s].name);
        return a->token;
    }
    if (SymbolId s = alias_target(gr, rd, text)) {
        if (!has_symbol(gr, text)) {
            rd.aliases.push_back(Alias{str(text), s});
            return s;
        }
        count_error(diag, "%s is a token already; it cannot become the alias of %s", text,
                    gr.tokens[s].name);
    }
    return newsym(diag, gr, text, KIND_TOKEN, value);
}

// The name s of a declaration has just been read and the literal after it (the lookahead)
// will be its alias: its value comes with the alias (a number may follow that).
bool alias_follows(ReadContext& rc, SymbolId s) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (rd.lextoken != T_LITERAL || find_alias(rd, rd.lextext) || has_symbol(gr, rd.lextext))
        return false;
    // The name goes on the list before the literal is read.
    append_symbol(rd, s);
    bool follows = alias_target(gr, rd, rd.lextext) == s;
    rd.symbol_fill--;
    return follows;
}

// The end of the rules: an aliased token is shown by its alias from now on (messages,
// listing, debugging tables); its definition was written under its name.
void name_tokens_by_alias(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    for (const Alias& a : rd.aliases) {
        TokenRecord& t = gr.tokens[a.token];
        xfree(t.name, std::strlen(t.name) + 1);
        t.name = xstrdup(a.text.c_str());
        gr.maxtoklen = std::max(gr.maxtoklen, static_cast<int>(a.text.size()));
    }
    rd.aliases = vec<Alias>();
}

void set_expect(Settings& cfg, int kind, int count) {
    (kind == EXPECT_RR ? cfg.dialect.expect_rr : cfg.dialect.expect_sr) = count;
}

// %name-prefix "p": the external names of the compatible interface begin with p; Turbo
// Pascal has no such interface, and the prefix is the name prefix there.
void set_name_prefix(ReadContext& rc, const char* literal) {
    auto& [cfg, diag, gr, rd, output] = rc;
    str prefix = unquoted(literal, rd.lextext_len);
    if (cfg.opt.language == LANG_PASCAL)
        set_prefix(rc, prefix.c_str());
    else if (!cfg.opt.name_prefix_option)
        cfg.dialect.name_prefix = prefix;
}

// %debug or %define parse.trace: as -t (which wins).
static void set_trace(Settings& cfg, bool on) {
    if (on) cfg.dialect.trace = true; // once asked for, the debugging code stays
}

void set_switch(ReadContext& rc, int which) {
    auto& [cfg, diag, gr, rd, output] = rc;
    switch (which) {
    case SWITCH_DEBUG:
        set_trace(cfg, true);
        break;
    case SWITCH_VERBOSE:
        cfg.dialect.verbose = true;
        break;
    case SWITCH_PURE_PARSER:
        needs_c(cfg, diag, "a pure parser");
        cfg.dialect.pure = true;
        break;
    case SWITCH_LOCATIONS:
        needs_c(cfg, diag, "%locations");
        cfg.dialect.locations = true;
        break;
    case SWITCH_TOKEN_TABLE:
        cfg.dialect.token_table = true;
        break;
    default:
        needs_c(cfg, diag, "%error-verbose");
        cfg.dialect.verbose_errors = true;
        break;
    }
}

void set_file_option(ReadContext& rc, int which, const char* literal) {
    auto& [cfg, diag, gr, rd, output] = rc;
    static const char* const words[] = {"defines", "output", "file-prefix"};
    str text = literal ? unquoted(literal, rd.lextext_len) : str();
    if (which == FILE_DEFINES) {
        cfg.dialect.defines = true;
        cfg.dialect.header_name = text;
        return;
    }
    if (text.empty()) {
        count_error(diag, "%%%s needs a file name", words[which]);
        return;
    }
    if (which == FILE_PREFIX && std::strchr(text.c_str(), '.')) {
        count_error(diag, "Bad prefix '%s'", text.c_str());
        return;
    }
    (which == FILE_OUTPUT ? cfg.dialect.output_name : cfg.dialect.file_prefix) = text;
}

// Reads code in braces ("{" read) up to the brace that balances it, and returns it without
// the braces. Braces inside strings, character constants and comments do not count.
str read_braced_text(ReadContext& rc) {
    Diagnostics& diag = rc.diag;
    Reader& rd = rc.rd;
    str text;
    int first = diag.lineno;
    int depth = 1;
    auto next = [&] {
        int c = getch(rd);
        if (c == EOF) fatal("Code in braces started at line %d never ends", first);
        if (c == '\n') newline_seen(diag);
        return c;
    };
    for (;;) {
        int c = next();
        if (c == '}' && --depth == 0) return text;
        if (c == '{') depth++;
        text += static_cast<char>(c);
        if (c == '"' || c == '\'') {
            // A newline ends an unclosed string or character constant.
            for (int d = next(); d != '\n'; d = next()) {
                text += static_cast<char>(d);
                if (d == c) break;
                if (d == '\\') text += static_cast<char>(next());
            }
        } else if (c == '/') {
            int d = next();
            if (d == '*') {
                text += '*';
                for (int prev = 0;; prev = d) {
                    d = next();
                    text += static_cast<char>(d);
                    if (prev == '*' && d == '/') break;
                }
            } else if (d == '/') {
                text += '/';
                while ((d = next()) != '\n') text += static_cast<char>(d);
                text += '\n';
            } else {
                ungetch(rd, d);
                if (d == '\n') diag.lineno--; // counted again when it is read
            }
        }
    }
}

// Copies text that began at the given line of the grammar file into f: line directives (C,
// C++) or line markers on every line (Turbo Pascal) name its lines.
static void put_grammar_text(Settings& cfg, Diagnostics& diag, Outputs& output, FILE* f,
                             const str& text, int line) {
    if (!f) return;
    if (cfg.opt.language == LANG_PASCAL) {
        const char* form = cfg.opt.lflag ? nullptr : descriptor(cfg).line_form;
        if (form) std::fprintf(f, form, line, diag.grammarname);
        for (char c : text) {
            std::fputc(c, f);
            if (c == '\n' && form) std::fprintf(f, form, ++line, diag.grammarname);
        }
        std::fputc('\n', f);
        return;
    }
    text_from(cfg, output, f, FROM_GRAMMAR, line);
    std::fwrite(text.data(), 1, text.size(), f);
    text_from(cfg, output, f, FROM_OUTPUT, 0);
    std::fputc('\n', f);
}

// Where the definitions' text goes: the header, and for C the parser file as well.
static void put_definitions_text(Settings& cfg, Diagnostics& diag, Outputs& output, const str& text,
                                 int line) {
    put_grammar_text(cfg, diag, output, cfg.files.headerfile, text, line);
    if (cfg.opt.language == LANG_C)
        put_grammar_text(cfg, diag, output, cfg.files.parserfile, text, line);
}

int code_place(Diagnostics& diag, const char* qualifier) {
    if (std::strcmp(qualifier, "requires") == 0) return CODE_REQUIRES;
    if (std::strcmp(qualifier, "provides") == 0) return CODE_PROVIDES;
    if (std::strcmp(qualifier, "top") == 0) return CODE_TOP;
    count_error(diag, "Unknown %%code qualifier: %s", qualifier);
    return CODE_PLAIN;
}

// %code: top goes into the parser file at once, ahead of the prototype's first stage when the
// prefix is not fixed yet. Requires waits for the prefix to be fixed (a later %define
// api.prefix still counts) and goes right after the first stage, which opens the header's
// guard; a token definition or the value type fixes the prefix first, so that it follows.
// Provides and the unqualified form wait for the first "%%", so that they follow every
// token, value and location definition.
void copy_dialect_code(ReadContext& rc, int place) {
    auto& [cfg, diag, gr, rd, output] = rc;
    int line = diag.lineno;
    str text = read_braced_text(rc);
    if (place == CODE_TOP)
        put_grammar_text(cfg, diag, output, cfg.files.parserfile, text, line);
    else if (place == CODE_REQUIRES && prefix_is_fixed(gr))
        put_definitions_text(cfg, diag, output, text, line);
    else
        rd.pending_code.push_back(PendingCode{place, text, line});
}

bool code_requires_waiting(Reader& rd) {
    for (const PendingCode& p : rd.pending_code)
        if (p.place == CODE_REQUIRES) return true;
    return false;
}

// Writes the waiting %code text of the places given, in the order of the grammar file.
static void write_code(Settings& cfg, Diagnostics& diag, Reader& rd, Outputs& output,
                       std::initializer_list<int> places) {
    vec<PendingCode> rest;
    for (int place : places)
        for (const PendingCode& p : rd.pending_code)
            if (p.place != place)
                continue;
            else if (place == CODE_PLAIN)
                put_grammar_text(cfg, diag, output, cfg.files.parserfile, p.text, p.line);
            else
                put_definitions_text(cfg, diag, output, p.text, p.line);
    for (PendingCode& p : rd.pending_code)
        if (std::find(places.begin(), places.end(), p.place) == places.end())
            rest.push_back(std::move(p));
    rd.pending_code.swap(rest);
}

void write_code_requires(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    write_code(cfg, diag, rd, output, {CODE_REQUIRES});
}

void write_pending_code(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    write_code(cfg, diag, rd, output, {CODE_REQUIRES, CODE_PROVIDES, CODE_PLAIN});
}

void begin_define(Reader& rd, const char* name) {
    rd.define_name = name;
}

void set_define_literal(ReadContext& rc, const char* text, int len) {
    set_define(rc, unquoted(text, len).c_str());
}

// Whether -Y defined the variable: the command line wins over the grammar's %define.
static bool defined_on_command_line(const Settings& cfg, const char* name) {
    size_t n = std::strlen(name);
    for (const str& d : cfg.opt.command_defines)
        if (trimmed(d.substr(0, d.find('='))) == str(name, n)) return true;
    return false;
}

// %define NAME [VALUE]: the variables the dialect's grammars use. An unknown name or a value
// the variable does not take is a counted error, and so is a variable whose meaning vorg does
// not have.
void set_define(ReadContext& rc, const char* value) {
    Settings& cfg = rc.cfg;
    Diagnostics& diag = rc.diag;
    Reader& rd = rc.rd;
    const char* name = rd.define_name.c_str();
    if (!rd.command_defining && defined_on_command_line(cfg, name)) return;
    str v = value ? trimmed(str(value)) : str(); // blanks around a braced value drop
    bool given = value != nullptr;
    DialectSettings& d = cfg.dialect;
    auto is = [&](const char* word) { return v == word; };
    auto named = [&](const char* variable) { return std::strcmp(name, variable) == 0; };
    auto bad_value = [&] {
        count_error(diag, "%%define %s does not take the value \"%s\"", name, v.c_str());
    };
    auto needs_value = [&](str& into) {
        if (v.empty())
            count_error(diag, "%%define %s needs a value", name);
        else
            into = v;
    };
    if (named("api.pure")) {
        if (!given || is("full") || is("true")) {
            needs_c(cfg, diag, "a pure parser");
            d.pure = true;
            d.pure_full = is("full");
        } else if (is("false")) {
            d.pure = d.pure_full = false;
        } else {
            bad_value();
        }
    } else if (named("api.prefix")) {
        if (v.empty())
            count_error(diag, "%%define api.prefix needs a prefix");
        else if (cfg.opt.language == LANG_PASCAL)
            set_prefix(rc, v.c_str());
        else
            d.api_prefix = v;
    } else if (named("api.token.prefix")) {
        d.token_prefix = v;
    } else if (named("api.value.type")) {
        if (is("union") || is("variant"))
            count_error(diag, "Sorry, %%define api.value.type %s is not available", v.c_str());
        else
            needs_value(d.value_type);
    } else if (named("api.location.type")) {
        needs_value(d.location_type);
    } else if (named("api.header.include")) {
        // The parser file holds the header's definitions itself: nothing to include.
    } else if (named("api.push-pull")) {
        if (!is("pull"))
            count_error(diag, "Sorry, %%define api.push-pull %s is not available", v.c_str());
    } else if (named("lr.type")) {
        if (!is("lalr"))
            count_error(diag,
                        "Sorry, %%define lr.type %s is not available: vorg builds LALR(1) "
                        "tables",
                        v.c_str());
    } else if (named("parse.error")) {
        if (is("verbose") || is("detailed")) {
            needs_c(cfg, diag, "%define parse.error verbose");
            d.verbose_errors = true;
        } else if (is("simple")) {
            d.verbose_errors = false;
        } else if (is("custom")) {
            count_error(diag, "Sorry, %%define parse.error custom is not available");
        } else {
            bad_value();
        }
    } else if (named("parse.lac")) {
        if (!is("none") && !is("full")) bad_value();
    } else if (named("parse.trace") || named("locations")) {
        bool on = !given || is("true");
        if (!on && !is("false")) {
            bad_value();
        } else if (name[0] == 'l') {
            if (on) needs_c(cfg, diag, "%define locations");
            d.locations = on;
        } else {
            set_trace(cfg, on);
        }
    } else if (named("lr.default-reduction")) {
        if (is("most"))
            d.default_reduction = DEFAULT_MOST;
        else if (is("consistent"))
            d.default_reduction = DEFAULT_CONSISTENT;
        else if (is("accepting"))
            d.default_reduction = DEFAULT_ACCEPTING;
        else
            bad_value();
    } else {
        count_error(diag, "Unknown %%define variable: %s", name);
    }
}

// The command line's -Y NAME[=VALUE], before the grammar is read: each as %define NAME VALUE,
// the value as it would stand in braces or quotes (which it may keep).
void apply_command_defines(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    rd.command_defining = true;
    for (const str& d : cfg.opt.command_defines) {
        size_t eq = d.find('=');
        rd.define_name = trimmed(d.substr(0, eq));
        if (eq == str::npos) {
            set_define(rc, nullptr);
            continue;
        }
        str value = trimmed(d.substr(eq + 1));
        if (value.size() >= 2 && ((value.front() == '{' && value.back() == '}') ||
                                  (value.front() == '"' && value.back() == '"')))
            value = value.substr(1, value.size() - 2);
        set_define(rc, value.c_str());
    }
    rd.command_defining = false;
}

// %token-table, at the end of the rules (before the user code, which may use it): the symbols'
// names in yytname, the tokens ($end, error, $undefined for a value no token has, then the
// grammar's tokens in their order, an aliased one by its alias) and then the variables;
// YYNTOKENS counts the tokens, and YYTRANSLATE turns a token value into its place there.
void write_token_table(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    if (!cfg.dialect.token_table || cfg.opt.language == LANG_PASCAL || !cfg.files.parserfile)
        return;
    FILE* f = cfg.files.parserfile;
    const char* lower = gr.prefix_lower;
    const char* upper = gr.prefix_upper;
    auto name = [&](const char* text) {
        std::fputs("\t\"", f);
        put_c_string_body(f, text, true);
        std::fputs("\",\n", f);
    };
    const char* unused = "#if defined(__GNUC__)\n__attribute__((unused))\n#endif\n";
    std::fprintf(f,
                 "/* The symbols' names (%%token-table): the tokens, placed by %sTRANSLATE, then "
                 "the variables. */\n#define %sNTOKENS %d\n%sstatic const char *const %stname[] "
                 "= {\n",
                 upper, upper, gr.ntoken + 1, unused, lower);
    name("$end");
    name("error");
    name("$undefined");
    for (SymbolId t = 2; t < gr.ntoken; t++) {
        auto a = std::find_if(rd.aliases.begin(), rd.aliases.end(),
                              [&](const Alias& x) { return x.token == t; });
        name(a != rd.aliases.end() ? a->text.c_str() : gr.tokens[t].name);
    }
    for (int v = 0; v < gr.nvar; v++) name(gr.vars[v].name);
    std::fputs("\t0\n};\n", f);
    int top = 256;
    for (int t = 2; t < gr.ntoken; t++) top = std::max(top, gr.tokens[t].value);
    vec<int> place(static_cast<size_t>(top) + 1, 2);
    place[0] = 0;
    place[256] = 1;
    for (int t = 2; t < gr.ntoken; t++)
        if (gr.tokens[t].value >= 0) place[static_cast<size_t>(gr.tokens[t].value)] = t + 1;
    std::fprintf(f, "%sstatic const int %stranslate[%d] = {", unused, lower, top + 1);
    for (size_t v = 0; v < place.size(); v++)
        std::fprintf(f, "%s%d", v == 0 ? "" : v % 16 == 0 ? ",\n\t" : ", ", place[v]);
    std::fprintf(f, "};\n#define %sTRANSLATE(t) ((t) >= 0 && (t) <= %d ? %stranslate[t] : 2)\n",
                 upper, top, lower);
}

// A parameter's name: the last identifier of its declaration ("int *count" names count).
static str last_identifier(const str& decl) {
    str name;
    for (size_t i = 0; i < decl.size();) {
        unsigned char c = static_cast<unsigned char>(decl[i]);
        if (is_letter(c) || c == '_' || is_digit(c)) {
            size_t j = i;
            while (j < decl.size() && (is_letter(static_cast<unsigned char>(decl[j])) ||
                                       decl[j] == '_' || is_digit(decl[j])))
                j++;
            if (!is_digit(c)) name = decl.substr(i, j - i);
            i = j;
        } else {
            i++;
        }
    }
    return name;
}

// One "{decl}" of %parse-param, %lex-param or %param (both) ("{" read).
void add_parameter(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    int line = diag.lineno;
    str decl = trimmed(read_braced_text(rc));
    static const char* const names[] = {"%parse-param", "%lex-param", "%param"};
    needs_c(cfg, diag, names[rd.param_kind]);
    str name = last_identifier(decl);
    if (name.empty()) {
        count_error(diag, "Parameter declaration \"%s\" has no name", decl.c_str());
        return;
    }
    if (rd.param_kind != PARAM_LEX)
        cfg.dialect.parse_params.push_back(CodeParameter{decl, name, line});
    if (rd.param_kind != PARAM_PARSE)
        cfg.dialect.lex_params.push_back(CodeParameter{decl, name, line});
}

// %destructor: the code ("{" read); the symbols and tags follow.
void begin_destructor(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    int line = diag.lineno;
    str code = read_braced_text(rc);
    needs_c(cfg, diag, "%destructor");
    cfg.dialect.destructors.push_back(Destructor{code, line, {}});
}

// %printer: the code ("{" read) that writes a value for the trace; the symbols and tags follow.
void begin_printer(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    int line = diag.lineno;
    str code = read_braced_text(rc);
    needs_c(cfg, diag, "%printer");
    cfg.dialect.destructors.push_back(Destructor{code, line, {}, true});
}

// %initial-action: the code ("{" read) that yyparse runs before it reads the first token.
void set_initial_action(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    int line = diag.lineno;
    str code = read_braced_text(rc);
    needs_c(cfg, diag, "%initial-action");
    cfg.dialect.initial_action = code;
    cfg.dialect.initial_action_line = line;
}

// The directives for parsers that vorg does not write: a counted error naming the directive.
// %language "C" asks for what vorg writes anyway.
void unavailable(ReadContext& rc, int which, const char* literal) {
    auto& [cfg, diag, gr, rd, output] = rc;
    static const char* const names[] = {"%glr-parser", "%skeleton", "%language"};
    str value = literal ? str(literal) : str();
    if (which == UNAVAILABLE_LANGUAGE && (value == "\"C\"" || value == "\"c\"") &&
        cfg.opt.language == LANG_C)
        return;
    if (value.empty())
        count_error(diag, "Sorry, %s is not available", names[which]);
    else
        count_error(diag, "Sorry, %s %s is not available", names[which], value.c_str());
}

// A target of the last %destructor: a symbol name as written, or (open "<") a tag, "*" or
// nothing between angle brackets.
void add_destructor_target(Settings& cfg, const char* open, const char* text) {
    str target = open;
    target += text;
    if (*open) target += '>';
    cfg.dialect.destructors.back().targets.push_back(target);
}

} // namespace vorg
