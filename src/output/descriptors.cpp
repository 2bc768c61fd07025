// SPDX-License-Identifier: MIT
// The language descriptors and the default file names.
#include "output/output.h"

#include "base/settings.h"

namespace vorg {

const LanguageDescriptor c_descriptor = {
    '\\',
    '"',
    "int %s%s = %d;\n",
    "\t0\n};\n",
    "%s ",
    "%4d\n};\n",
    "%s%s[] = {",
    "#endif\n",
    "#if %sDEBUG\n",
    "*/",
    "/*",
    "%spvt[%d]",
    "\n} break;\n",
    "\ncase %sr%d: {",
    "#define %sLR2\n",
    "#define %sr%s\t%sr%d\n",
    "#define %sr%d\t%d\n",
    "#define %s%s\t%d\n",
    "char *",
    "static short",
    "short",
    "static",
    nullptr,
    nullptr,
    "/etc/yyparse.cpp",
    "static int",
    "int",
};

const LanguageDescriptor pascal_descriptor = {
    '#',
    '\'',
    "\t%s%s = %d;\n",
    "\t''\n);\n",
    "of %s = (",
    "%4d\n);\n",
    "const\n\t%s%s: array[0..%d] ",
    "{$ENDIF}\n",
    "{$IFDEF %sDEBUG}\n",
    "*)",
    "(*",
    "yyv^[%spvt+(%d)]",
    "\nend;\n",
    "\n%sr%d: begin",
    "{$DEFINE %sLR2}\n", // a compiler directive, so the prototype can see the lr2 table
    "\t%sr%s = %sr%d;\n",
    "\t%sr%d = %d;\n",
    "\t%s%s = %d;\n",
    "string",
    "integer",
    "integer",
    nullptr,
    "const",
    "{LINE %d %s}",
    "/etc/yyparse.pas",
    "longint",
    "longint",
};

// C++ shares the texts of C except the debugging name tables, arrays of const char * ended by
// nullptr, which compile without -Wwrite-strings and -Wzero-as-null-pointer-constant warnings.
const LanguageDescriptor cpp_descriptor = [] {
    LanguageDescriptor d = c_descriptor;
    d.string_type = "const char *";
    d.name_table_end = "\tnullptr\n};\n";
    return d;
}();

const LanguageDescriptor& descriptor(Settings& cfg) {
    return cfg.opt.language == LANG_PASCAL ? pascal_descriptor
           : cfg.opt.language == LANG_CPP  ? cpp_descriptor
                                           : c_descriptor;
}

const char* const default_parser_name[3] = {"ytab.c", "ytab.pas", "ytab.cpp"};
const char* const default_header_name[3] = {"ytab.h", "ytab.hp", "ytab.hpp"};

} // namespace vorg
