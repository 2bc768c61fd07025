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

#include <cstdarg>
#include <cstring>

namespace vorg {

void header_printf(Settings& cfg, const char* format, ...) {
    if (!cfg.headerfile) return;
    va_list ap;
    va_start(ap, format);
    std::vfprintf(cfg.headerfile, format, ap);
    va_end(ap);
}

static bool name_start(Settings& cfg, int c) {
    return is_letter(c) || c == '_' || (cfg.language == LANG_PASCAL && c == '.');
}
static bool name_char(Settings& cfg, int c) {
    return name_start(cfg, c) || is_digit(c);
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

// 'IF' defines IF; a quoted text that is no identifier ('+', 'a b') defines nothing, and
// neither does a double-quoted literal, whose text is no name in any output language. A name
// that is no identifier of the output language (-5, a.b, x-y, a reserved word such as int) gets
// no definition either, so the output still compiles, and a warning.
void write_token_definition(Settings& cfg, Diagnostics& diag, Outputs& output, const char* name,
                            int value) {
    if (name[0] == '"') return;
    if (name[0] == '\'') {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(name + 1);
        if (!name_start(cfg, *p)) return;
        size_t n = 1;
        while (name_char(cfg, p[n])) n++;
        if (p[n] != '\'' || p[n + 1] != '\0') return;
        if (!output.literal_name) output.literal_name = xnew<char>(MAXIDENT + 1);
        std::memcpy(output.literal_name, p, n);
        output.literal_name[n] = '\0';
        name = output.literal_name;
    }
    if (!output_identifier(name) || output_keyword(cfg, name)) {
        if (first_report(output, name))
            warn(diag, "Warning: %s is not a valid identifier; no definition written", name);
        return;
    }
    switch (cfg.language) {
    case LANG_C:
        printboth(cfg, "#define %s\t%d\n", name, value);
        break;
    case LANG_CPP:
        // C++ has no implicit int: the constant carries its type. Before stage 0 the
        // header's guard is not open yet: the constant waits for it.
        if (output.stage0_copied) {
            header_printf(cfg, "const int %s = %d;\n", name, value);
        } else if (cfg.headerfile) {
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

void write_location_type(Settings& cfg, Grammar& gr, Outputs& output) {
    if (output.location_type_written) return;
    output.location_type_written = true;
    const char* upper = gr.prefix_upper;
    printboth(cfg,
              "#if !defined %sLTYPE && !defined %sLTYPE_IS_DECLARED\n"
              "typedef struct %sLTYPE {\n    int first_line;\n    int first_column;\n"
              "    int last_line;\n    int last_column;\n} %sLTYPE;\n"
              "#define %sLTYPE_IS_DECLARED 1\n#define %sLTYPE_IS_TRIVIAL 1\n#endif\n",
              upper, upper, upper, upper, upper, upper);
}

// The value declarations at the first "%%". A parser with the classic interface declares its
// global state here and yyparse in the prototype's first stage; a pure parser or one with
// parameters declares yyparse with its parameters here, when they are all known (a pure
// parser has no global state but yydebug, and YYSTYPE is a type name). With locations the
// location type follows, unless the user has defined YYLTYPE, and yylloc when it is global.
void write_value_declarations(Settings& cfg, Grammar& gr, Outputs& output) {
    if (cfg.language == LANG_PASCAL) return;
    const DialectSettings& d = cfg.dialect;
    bool classic = classic_interface(d), pure = pure_parser(d);
    const char* lower = gr.prefix_lower;
    const char* upper = gr.prefix_upper;
    if (cfg.language == LANG_C && cfg.parserfile && !pure)
        std::fprintf(cfg.parserfile, "extern int %schar, %serrflag;\n", lower, lower);
    if (!gr.types_used && pure)
        printboth(cfg,
                  "#if !defined %sSTYPE && !defined %sSTYPE_IS_DECLARED\ntypedef int %sSTYPE;\n"
                  "#define %sSTYPE_IS_DECLARED 1\n#endif\n",
                  upper, upper, upper, upper);
    else if (!gr.types_used)
        printboth(cfg, "#ifndef %sSTYPE\n#define %sSTYPE int\n#endif\n", upper, upper);
    if (!pure) printboth(cfg, "extern %sSTYPE %slval;\n", upper, lower);
    if (d.locations) {
        write_location_type(cfg, gr, output);
        if (!pure) printboth(cfg, "extern %sLTYPE %slloc;\n", upper, lower);
    }
    if (classic) return;
    str params = parse_parameter_list(cfg);
    // C++: the parser file includes the header, which has the parameters' types.
    if (cfg.language == LANG_C)
        printboth(cfg, "int %sparse(%s);\n", lower, params.c_str());
    else
        header_printf(cfg, "int %sparse(%s);\n", lower, params.c_str());
    if (pure)
        header_printf(cfg, "extern int %sdebug;\n", lower);
    else
        header_printf(cfg, "extern int %schar, %serrflag, %snerrs, %sdebug;\n", lower, lower, lower,
                      lower);
}

void write_integer_type(Settings& cfg, Grammar& gr) {
    header_printf(cfg, "type\n\t%sSTYPE = integer;\n", gr.prefix_upper);
}

} // namespace vorg
