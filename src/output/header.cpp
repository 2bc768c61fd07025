// The header file and the value type, written as the grammar reader meets their causes: token
// definitions, the %union value type (through the union temporary file in Turbo Pascal), the
// value declarations at the first "%%" and the Turbo Pascal integer type. Reads the grammar
// file for %union; writes headerfile and parserfile.
#include "output/header.h"

#include "driver/diagnostics.h"
#include "driver/memory.h"
#include "driver/settings.h"
#include "output/line_directives.h"
#include "reader/grammar.h"
#include "reader/scanner.h"

#include <cstdarg>
#include <cstring>

namespace vorg {

static char* literal_name;      // the identifier inside a quoted literal, for its definition
static vec<str> unnamed_tokens; // the names reported as no identifiers

static void header_printf(const char* format, ...) VORG_PRINTF(1, 2);
static void header_printf(const char* format, ...) {
    if (!headerfile) return;
    va_list ap;
    va_start(ap, format);
    std::vfprintf(headerfile, format, ap);
    va_end(ap);
}

static bool name_start(int c) {
    return is_letter(c) || c == '_' || (language == LANG_PASCAL && c == '.');
}
static bool name_char(int c) {
    return name_start(c) || is_digit(c);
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
static bool first_report(const char* name) {
    for (const str& s : unnamed_tokens)
        if (s == name) return false;
    unnamed_tokens.push_back(str(name));
    return true;
}

// 'IF' defines IF; a quoted text that is no identifier ('+', 'a b') defines nothing, and
// neither does a double-quoted literal, whose text is no name in any output language. A name
// that is no identifier of the output language (-5, a.b, x-y) gets no definition either, so
// the output still compiles, and a warning.
void write_token_definition(const char* name, int value) {
    if (name[0] == '"') return;
    if (name[0] == '\'') {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(name + 1);
        if (!name_start(*p)) return;
        size_t n = 1;
        while (name_char(p[n])) n++;
        if (p[n] != '\'' || p[n + 1] != '\0') return;
        if (!literal_name) literal_name = xnew<char>(MAXIDENT + 1);
        std::memcpy(literal_name, p, n);
        literal_name[n] = '\0';
        name = literal_name;
    }
    if (!output_identifier(name)) {
        if (first_report(name))
            warn("Warning: %s is not a valid identifier; no definition written", name);
        return;
    }
    switch (language) {
    case LANG_C:
        printboth("#define %s\t%d\n", name, value);
        break;
    case LANG_CPP:
        // C++ has no implicit int: the constant carries its type.
        header_printf("const int %s = %d;\n", name, value);
        break;
    default:
        header_printf("const %s\t= %d;\n", name, value);
        break;
    }
}

void release_literal_names() {
    xdelete(literal_name, MAXIDENT + 1);
    literal_name = nullptr;
    unnamed_tokens = vec<str>();
}

[[noreturn]] static void union_never_ends(int first) {
    fatal("%%union declaration started at line %d never ends", first);
}

// One token of a Turbo Pascal %union body: a word of letters, digits, '_' and '.' (at most
// MAXIDENT characters) in word, returning 'w'; or any other character (or EOF) as it is.
static int read_word(char* word) {
    int c = getch();
    if (c == EOF || !(is_letter(c) || c == '_' || c == '.')) return c;
    int n = 0;
    while (n < MAXIDENT && (is_letter(c) || is_digit(c) || c == '_' || c == '.')) {
        word[n++] = static_cast<char>(c);
        c = getch();
    }
    word[n] = '\0';
    ungetch(c);
    return 256;
}

// Turbo Pascal: the first word of every member names a value of the enumerated type in the
// header; the members' text becomes the variants of the record, kept in the union temporary
// file until the enumeration is complete.
static void read_pascal_union(int first) {
    header_printf("type\t%stype = (", prefix_upper);
    FILE* tmp = open_temp(uniontemp, "w+");
    std::fprintf(tmp, "type\n\t%sSTYPE = record\n\tcase %stype of\n", prefix_upper, prefix_upper);
    char word[MAXIDENT + 1];
    int depth = 1, words = 0;
    for (;;) {
        int c = read_word(word);
        if (c == EOF) union_never_ends(first);
        if (c == 256) {
            header_printf("%s%s", words++ ? ", " : "", word);
            std::fputs(word, tmp);
            do {
                c = getch();
                if (c == EOF) union_never_ends(first);
                if (c == '\n') newline_seen();
                std::fputc(c, tmp);
            } while (c != ';');
            continue;
        }
        if (c == '\n') newline_seen();
        if (c == '{') depth++;
        if (c == '}' && --depth == 0) break;
        std::fputc(c, tmp);
    }
    header_printf(");\n");
    std::rewind(tmp);
    int c;
    while ((c = std::getc(tmp)) != EOF)
        if (headerfile) std::fputc(c, headerfile);
    close_temp(uniontemp);
    remove_temp(uniontemp);
    header_printf("\tend;\n");
}

// C and C++: the body is copied as it stands into a typedef (C: header and parser file,
// C++: the header only).
static void read_c_union(int first) {
    bool both = language == LANG_C;
    auto put = [&](const char* text) {
        if (both)
            printboth("%s", text);
        else
            header_printf("%s", text);
    };
    // The typedef's first and last lines carry the body's first and last lines.
    auto origin = [&](TextOrigin o, int line) {
        text_from(headerfile, o, line);
        if (both) text_from(parserfile, o, line);
    };
    origin(FROM_GRAMMAR, first);
    put("typedef union {");
    int depth = 1;
    for (;;) {
        int c = getch();
        if (c == EOF) union_never_ends(first);
        if (c == '\n') newline_seen();
        if (c == '{') depth++;
        if (c == '}' && --depth == 0) break;
        char one[2] = {static_cast<char>(c), '\0'};
        if (c == 0) {
            if (headerfile) std::fputc(0, headerfile);
            if (both && parserfile) std::fputc(0, parserfile);
        } else {
            put(one);
        }
    }
    if (both)
        printboth("} %sSTYPE;\n", prefix_upper);
    else
        header_printf("} %sSTYPE;\n", prefix_upper);
    origin(FROM_OUTPUT, 0);
}

void read_union() {
    types_used = true;
    int first = lineno;
    if (language == LANG_PASCAL)
        read_pascal_union(first);
    else
        read_c_union(first);
    int c = getch();
    if (c != ';') ungetch(c);
}

void write_value_declarations() {
    if (language == LANG_PASCAL) return;
    if (language == LANG_C && parserfile)
        std::fprintf(parserfile, "extern int %schar, %serrflag;\n", prefix_lower, prefix_lower);
    if (!types_used)
        printboth("#ifndef %sSTYPE\n#define %sSTYPE int\n#endif\n", prefix_upper, prefix_upper);
    printboth("extern %sSTYPE %slval;\n", prefix_upper, prefix_lower);
}

void write_integer_type() {
    header_printf("type\n\t%sSTYPE = integer;\n", prefix_upper);
}

} // namespace vorg
