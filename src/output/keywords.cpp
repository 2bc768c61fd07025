// SPDX-License-Identifier: MIT
// The reserved words of the output languages. A token named after one gets no definition: the
// definition would not compile (#define int 257 breaks every later int, const int if = 258;
// and const begin = 258; are no declarations).
#include "output/header.h"

#include "base/settings.h"

#include <cstring>
#include <strings.h>

namespace vorg {

// C99 and C11 (the parser is C99; the C11 words are reserved names there).
static const char* const c_keywords[] = {
    "auto",       "break",     "case",           "char",
    "const",      "continue",  "default",        "do",
    "double",     "else",      "enum",           "extern",
    "float",      "for",       "goto",           "if",
    "inline",     "int",       "long",           "register",
    "restrict",   "return",    "short",          "signed",
    "sizeof",     "static",    "struct",         "switch",
    "typedef",    "union",     "unsigned",       "void",
    "volatile",   "while",     "_Alignas",       "_Alignof",
    "_Atomic",    "_Bool",     "_Complex",       "_Generic",
    "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local",
};

// C++20, the alternative spellings of the operators included.
static const char* const cpp_keywords[] = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char8_t",     "char16_t",
    "char32_t",      "class",       "compl",
    "concept",       "const",       "consteval",
    "constexpr",     "constinit",   "const_cast",
    "continue",      "co_await",    "co_return",
    "co_yield",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",
};

// Turbo Pascal, as the compiler's Turbo Pascal mode reserves them. Pascal ignores case.
static const char* const pascal_keywords[] = {
    "and",    "array",       "asm",        "begin",   "case",
    "const",  "constructor", "destructor", "div",     "do",
    "downto", "else",        "end",        "exports", "file",
    "for",    "function",    "goto",       "if",      "implementation",
    "in",     "inherited",   "interface",  "label",   "library",
    "mod",    "nil",         "not",        "object",  "of",
    "or",     "packed",      "procedure",  "program", "record",
    "repeat", "set",         "shl",        "shr",     "string",
    "then",   "to",          "type",       "unit",    "until",
    "uses",   "var",         "while",      "with",    "xor",
};

template <size_t N>
static bool listed(const char* const (&words)[N], const char* name, bool ignore_case) {
    // Every word begins with a lower-case letter or '_': most token names are ruled out by
    // their first character, without a comparison per word.
    unsigned char first = static_cast<unsigned char>(name[0]);
    if (ignore_case && first >= 'A' && first <= 'Z')
        first = static_cast<unsigned char>(first - 'A' + 'a');
    if (first != '_' && (first < 'a' || first > 'z')) return false;
    for (const char* w : words)
        if (w[0] == first && (ignore_case ? strcasecmp(w, name) : std::strcmp(w, name)) == 0)
            return true;
    return false;
}

bool output_keyword(const Settings& cfg, const char* name) {
    switch (cfg.opt.language) {
    case LANG_C:
        return listed(c_keywords, name, false);
    case LANG_CPP:
        return listed(cpp_keywords, name, false);
    case LANG_PASCAL:
        return listed(pascal_keywords, name, true);
    }
    return false;
}

} // namespace vorg
