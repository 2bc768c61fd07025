// SPDX-License-Identifier: MIT
// The header file and the value type, written as the grammar reader meets their causes: token
// definitions, the %union value type (through the union temporary file in Turbo Pascal), the
// value declarations at the first "%%" and the Turbo Pascal integer type. Writes headerfile and
// parserfile.
#include "output/header.h"
#include "output/parser_output.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "grammar/grammar.h"
#include "grammar/names.h"
#include "output/line_directives.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace vorg {

str parse_parameter_list(const Settings& cfg) {
    str list;
    for (const CodeParameter& p : cfg.dialect.parse_params) {
        if (!list.empty()) list += ", ";
        list += p.decl;
    }
    if (list.empty() && cfg.opt.language == LANG_C) list = "void";
    return list;
}

void header_printf(Settings& cfg, const char* format, ...) {
    if (!cfg.files.headerfile) return;
    va_list ap;
    va_start(ap, format);
    std::vfprintf(cfg.files.headerfile, format, ap);
    va_end(ap);
}

static bool name_start(Settings& cfg, int c) {
    return is_letter(c) || c == '_' || (cfg.opt.language == LANG_PASCAL && c == '.');
}
static bool name_char(Settings& cfg, int c) {
    return name_start(cfg, c) || is_digit(c);
}
// A character of a C identifier.
static bool name_char_c(int c) {
    return is_letter(c) || c == '_' || is_digit(c);
}

// A name the output language takes as an identifier: ASCII letters, digits and '_', not
// beginning with a digit (grammar names may also hold '.', '-' and letters of the reference
// code page, which no compiler accepts).
static bool output_identifier(const char* name) {
    if (!((*name >= 'A' && *name <= 'Z') || (*name >= 'a' && *name <= 'z') || *name == '_'))
        return false;
    for (const char* p = name + 1; *p; p++)
        if (!((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ||
              *p == '_'))
            return false;
    return true;
}

// A name that cannot be defined is reported once, however often its value is set.
static bool first_report(Outputs& output, const char* name) {
    for (const str& s : output.unnamed_tokens)
        if (s == name) return false;
    output.unnamed_tokens.push_back(str(name));
    return true;
}

// The name a token's definition would define: 'IF' defines IF; a quoted text that is no
// identifier ('+', 'a b') defines nothing, and neither does a double-quoted literal, whose
// text is no name in any output language. Null for none.
static const char* candidate_name(Settings& cfg, Outputs& output, const char* name) {
    if (name[0] == '"') return nullptr;
    if (name[0] != '\'') return name;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(name + 1);
    if (!name_start(cfg, *p)) return nullptr;
    size_t n = 1;
    while (name_char(cfg, p[n])) n++;
    if (p[n] != '\'' || p[n + 1] != '\0') return nullptr;
    if (!output.literal_name) output.literal_name = xnew<char>(MAXIDENT + 1);
    std::memcpy(output.literal_name, p, n);
    output.literal_name[n] = '\0';
    return output.literal_name;
}

// A name that is no identifier of the output language (-5, a.b, x-y, a reserved word such as
// int) gets no definition, so the output still compiles, and a warning.
static bool definable(const Settings& cfg, const char* name) {
    return output_identifier(name) && !output_keyword(cfg, name);
}

bool token_definable(Settings& cfg, Diagnostics& diag, Outputs& output, const char* token) {
    const char* name = candidate_name(cfg, output, token);
    if (!name) return false;
    if (definable(cfg, name)) return true;
    if (first_report(output, name))
        warn(diag, "Warning: %s is not a valid identifier; no definition written", name);
    return false;
}

void write_token_definition(Settings& cfg, Outputs& output, const char* token, int value) {
    const char* name = candidate_name(cfg, output, token);
    if (!name || !definable(cfg, name)) return;
    switch (cfg.opt.language) {
    case LANG_C:
        printboth(cfg, "#define %s\t%d\n", name, value);
        break;
    case LANG_CPP:
        // C++ has no implicit int: the constant carries its type. Before stage 0 the
        // header's guard is not open yet: the constant waits for it.
        if (output.stage0_copied) {
            header_printf(cfg, "const int %s = %d;\n", name, value);
        } else if (cfg.files.headerfile) {
            char line[MAXIDENT + 40];
            std::snprintf(line, sizeof line, "const int %s = %d;\n", name, value);
            output.early_tokens += line;
        }
        break;
    default:
        header_printf(cfg, "const %s\t= %d;\n", name, value);
        break;
    }
}

void release_literal_names(Outputs& output) {
    xdelete(output.literal_name, MAXIDENT + 1);
    output.literal_name = nullptr;
    output.unnamed_tokens = vec<str>();
}

const char* external_prefix(const Settings& cfg, const Grammar& gr) {
    const DialectSettings& d = cfg.dialect;
    if (!d.api_prefix.empty()) return d.api_prefix.c_str();
    if (!d.name_prefix.empty()) return d.name_prefix.c_str();
    return gr.prefix_lower;
}

str macro_prefix(const Settings& cfg, const Grammar& gr) {
    str upper = cfg.dialect.api_prefix.empty() ? str(gr.prefix_upper) : cfg.dialect.api_prefix;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The value or location type named by a %define (api.value.type, api.location.type), as the
// type NAME ("YYSTYPE"), guarded so that it is defined once however often it is written.
static void write_defined_type(Settings& cfg, const char* name, const str& type) {
    printboth(cfg,
              "#if !defined %s && !defined %s_IS_DECLARED\ntypedef %s %s;\n"
              "#define %s_IS_TRIVIAL 1\n#define %s_IS_DECLARED 1\n#endif\n",
              name, name, type.c_str(), name, name, name);
}

void write_location_type(Settings& cfg, Grammar& gr, Outputs& output) {
    if (output.location_type_written) return;
    output.location_type_written = true;
    str upper = macro_prefix(cfg, gr);
    if (!cfg.dialect.location_type.empty()) {
        write_defined_type(cfg, (upper + "LTYPE").c_str(), cfg.dialect.location_type);
        return;
    }
    const char* u = upper.c_str();
    printboth(cfg,
              "#if !defined %sLTYPE && !defined %sLTYPE_IS_DECLARED\n"
              "typedef struct %sLTYPE {\n    int first_line;\n    int first_column;\n"
              "    int last_line;\n    int last_column;\n} %sLTYPE;\n"
              "#define %sLTYPE_IS_DECLARED 1\n#define %sLTYPE_IS_TRIVIAL 1\n#endif\n",
              u, u, u, u, u, u);
}

// Whether the text names the identifier (as a whole word).
static bool names(const str& text, const char* word) {
    size_t n = std::strlen(word);
    for (size_t at = text.find(word); at != str::npos; at = text.find(word, at + 1)) {
        bool starts = at == 0 || !name_char_c(text[at - 1]);
        bool ends = at + n == text.size() || !name_char_c(text[at + n]);
        if (starts && ends) return true;
    }
    return false;
}

// The compatible interface declares the scanner and the error function of the classic
// interface only where the program cannot have declared them: after the code blocks of the
// declarations, and not at all when the grammar's code (prologue) names them.
static void declare_user_functions(Settings& cfg, Grammar& gr, const str& prologue) {
    if (!cfg.files.parserfile || !classic_interface(cfg.dialect)) return;
    const char* ext = external_prefix(cfg, gr);
    bool c = cfg.opt.language == LANG_C;
    for (const char* f : {"lex", "error"}) {
        str own = str(gr.prefix_lower) + f, renamed = str(ext) + f;
        if (names(prologue, own.c_str()) || names(prologue, renamed.c_str())) continue;
        if (f[0] == 'l')
            std::fprintf(cfg.files.parserfile, "int %slex(%s);\n", gr.prefix_lower,
                         c ? "void" : "");
        else
            std::fprintf(cfg.files.parserfile, "void %serror(const char *);\n", gr.prefix_lower);
    }
}

// The value declarations at the first "%%". A parser with the classic interface declares its
// global state here and yyparse in the prototype's first stage; a pure parser or one with
// parameters declares yyparse with its parameters here, when they are all known (a pure
// parser has no global state but yydebug, and YYSTYPE is a type name). With locations the
// location type follows, unless the user has defined YYLTYPE, and yylloc when it is global.
// The compatible interface defines the value type once (guarded) and declares yylex and
// yyerror after the prologue, unless the prologue (the parser text held so far) names them.
void write_value_declarations(Settings& cfg, Grammar& gr, Outputs& output, const str& prologue) {
    if (cfg.opt.language == LANG_PASCAL) return;
    const DialectSettings& d = cfg.dialect;
    bool classic = classic_interface(d), pure = pure_parser(d), compat = d.compatible;
    const char* ext = external_prefix(cfg, gr);
    str upper_text = macro_prefix(cfg, gr);
    const char* upper = upper_text.c_str();
    if (cfg.opt.language == LANG_C && cfg.files.parserfile && !pure)
        std::fprintf(cfg.files.parserfile, "extern int %schar, %serrflag;\n", ext, ext);
    if (compat && !d.value_type.empty())
        write_defined_type(cfg, (upper_text + "STYPE").c_str(), d.value_type);
    else if (!gr.types_used && (pure || compat))
        printboth(cfg,
                  "#if !defined %sSTYPE && !defined %sSTYPE_IS_DECLARED\ntypedef int %sSTYPE;\n"
                  "#define %sSTYPE_IS_DECLARED 1\n#endif\n",
                  upper, upper, upper, upper);
    else if (!gr.types_used)
        printboth(cfg, "#ifndef %sSTYPE\n#define %sSTYPE int\n#endif\n", upper, upper);
    if (!pure) printboth(cfg, "extern %sSTYPE %slval;\n", upper, ext);
    if (d.locations) {
        write_location_type(cfg, gr, output);
        if (!pure) printboth(cfg, "extern %sLTYPE %slloc;\n", upper, ext);
    }
    if (compat) {
        declare_user_functions(cfg, gr, prologue);
        // The parser's own text says YYSTYPE and YYLTYPE.
        if (upper_text != gr.prefix_upper && cfg.files.parserfile) {
            std::fprintf(cfg.files.parserfile, "#define %sSTYPE %sSTYPE\n", gr.prefix_upper, upper);
            if (d.locations)
                std::fprintf(cfg.files.parserfile, "#define %sLTYPE %sLTYPE\n", gr.prefix_upper,
                             upper);
        }
    }
    if (classic) return;
    str params = parse_parameter_list(cfg);
    // C++: the parser file includes the header, which has the parameters' types.
    if (cfg.opt.language == LANG_C)
        printboth(cfg, "int %sparse(%s);\n", ext, params.c_str());
    else
        header_printf(cfg, "int %sparse(%s);\n", ext, params.c_str());
    if (pure)
        header_printf(cfg, "extern int %sdebug;\n", ext);
    else
        header_printf(cfg, "extern int %schar, %serrflag, %snerrs, %sdebug;\n", ext, ext, ext, ext);
}

// The external names that the compatible interface renames: the parser's functions and
// variables that a program links with (the global state of an impure parser among them).
void write_external_names(Settings& cfg, Grammar& gr) {
    const DialectSettings& d = cfg.dialect;
    if (!d.compatible || !cfg.files.parserfile || cfg.opt.language == LANG_PASCAL) return;
    const char* ext = external_prefix(cfg, gr);
    const char* own = gr.prefix_lower;
    FILE* f = cfg.files.parserfile;
    if (std::strcmp(ext, own) != 0) {
        vec<const char*> renamed = {"parse", "lex", "error", "debug", "nerrs"};
        if (!pure_parser(d)) {
            for (const char* n : {"lval", "char", "errflag", "val"}) renamed.push_back(n);
            if (d.locations) renamed.push_back("lloc");
        }
        for (const char* n : renamed) std::fprintf(f, "#define %s%s %s%s\n", own, n, ext, n);
    }
    // With api.prefix the debugging switch is named with it too; either name turns it on.
    str upper = macro_prefix(cfg, gr);
    const char* u = upper.c_str();
    const char* yy = gr.prefix_upper;
    if (upper != yy)
        std::fprintf(
            f,
            "#if !defined %sDEBUG && defined %sDEBUG\n#if %sDEBUG\n#define %sDEBUG 1\n"
            "#else\n#define %sDEBUG 0\n#endif\n#endif\n#ifndef %sDEBUG\n#define %sDEBUG %d\n"
            "#endif\n#undef %sDEBUG\n#define %sDEBUG %sDEBUG\n",
            u, yy, yy, u, u, u, u, debug_code(cfg) ? 1 : 0, yy, yy, u);
}

// The compatible interface's token kinds, after the first stage: the enumeration of the
// named tokens with the end of input, and (C) their definitions, and the predefined names
// that a scanner and actions use: YYEOF, YYEMPTY (no lookahead), YYUNDEF (a token the grammar
// does not know, above every token's value) and YYERRCODE (the error token).
void write_token_kinds(Settings& cfg, Grammar& gr, Outputs& output, const vec<HeldToken>& defined) {
    const DialectSettings& d = cfg.dialect;
    if (!d.compatible || cfg.opt.language == LANG_PASCAL) return;
    int undefined = 257;
    for (int t = 2; t < gr.ntoken; t++) undefined = std::max(undefined, gr.tokens[t].value + 1);
    bool c = cfg.opt.language == LANG_C;
    auto put = [&](const char* format, auto... args) {
        if (c)
            printboth(cfg, format, args...);
        else
            header_printf(cfg, format, args...);
    };
    // The names carry api.prefix, or vorg's own prefix.
    const char* lower = d.api_prefix.empty() ? gr.prefix_lower : d.api_prefix.c_str();
    str upper_text = macro_prefix(cfg, gr);
    const char* u = upper_text.c_str();
    const char* p = d.token_prefix.c_str();
    put("#ifndef %sTOKENTYPE\n#define %sTOKENTYPE\nenum %stokentype {\n    %s%sEMPTY = -1,\n"
        "    %s%sEOF = 0,\n    %s%serror = 256,\n    %s%sUNDEF = %d,\n",
        u, u, lower, p, u, p, u, p, u, p, u, undefined);
    // The tokens that the declarations define, each once, with its last value.
    vec<int> named;
    vec<bool> seen(static_cast<size_t>(gr.ntoken));
    for (const HeldToken& h : defined) {
        if (seen[static_cast<size_t>(h.token)]) continue;
        seen[static_cast<size_t>(h.token)] = true;
        const char* name = candidate_name(cfg, output, gr.tokens[h.token].name);
        put("    %s%s = %d,\n", p, name, gr.tokens[h.token].value);
        named.push_back(h.token);
    }
    put("};\ntypedef enum %stokentype %stoken_kind_t;\n#endif\n", lower, lower);
    // Macros as well: programs test them with #ifdef.
    put("#define %s%sEOF 0\n#define %s%sEMPTY (-1)\n#define %s%sUNDEF %d\n#define %s%sERRCODE "
        "256\n",
        p, u, p, u, p, u, undefined, p, u);
    if (!c) return;
    for (int t : named)
        printboth(cfg, "#define %s%s\t%d\n", p, candidate_name(cfg, output, gr.tokens[t].name),
                  gr.tokens[t].value);
}

void write_integer_type(Settings& cfg, Grammar& gr) {
    header_printf(cfg, "type\n\t%sSTYPE = integer;\n", gr.prefix_upper);
}

} // namespace vorg
