// SPDX-License-Identifier: MIT
// The command line's texts and the program's own names: the help and usage texts, the name
// the usage texts give the program, and the program's own file (from which an installed vorg
// finds the prototypes installed with it).
#include "run/run.h"

#include "base/diagnostics.h"
#include "base/settings.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace vorg {

// The help text. %C, %P and %X stand for the paths of the default prototypes of C, Pascal and
// C++.
static const char* const help_text[] = {
    "vorg -- parser generator language",
    "Usage: vorg [-deghlmqtvxXy2] [-LC|-LP] [-D head] [-o out] [-p pfx] [-P proto]",
    "\t[-V stats] [-b fileprefix] [-G dot] [-n focus] [-N pfx] [-Y var[=value]] gram.y",
    "       vorg --help | --version",
    "-h\tprint this message and stop",
    "--help\tprint this message to standard output and stop",
    "--version print the version and stop",
    "-d\tgenerate header file 'ytab.h'",
    "-LP\tgenerate Turbo Pascal output into 'ytab.pas',",
    "\tand header into 'ytab.hp'.",
    "-LC\tgenerate C++ output into 'ytab.cpp',",
    "\tand header into 'ytab.hpp'",
    "-D head generate header file into 'head'",
    "-l\tdisable generation of #line directives in output parser",
    "-m\tshow memory usage and timing statistics for each pass",
    "-o out\tput parser into 'out' rather than 'ytab.c'",
    "-p pfx\tall variables will use prefix 'pfx' rather than 'yy' and 'YY'",
    "-P proto parser prototype is in 'proto' rather than '%C'",
    "-q\tquiet mode--no warnings",
    "-t\tdefine YYDEBUG symbol for debugging code and tables",
    "-v\tgenerate verbose statistics file 'y.out'",
    "-V stats generate verbose statistics like -v into file 'stats'",
    "-2\tenable extra LALR(2) parsing resolution code",
    "-b pfx\tspecify output files to begin with 'pfx' rather than 'y'",
    "-x\texplain every conflict by an example input",
    "-X\tlike -x, each reading on one line in brackets",
    "-g\twrite the automaton as a Graphviz graph into 'y.dot'",
    "-G dot\twrite the graph into 'dot'",
    "-n focus draw only state 'focus', the states of rule 'focus' or the",
    "\t'conflicts', with their neighbours",
    "-e\tmessages as FILE:LINE:COLUMN: error: TEXT, with the line and a caret",
    "-y\twrite the interface of the widely used generators' parsers",
    "-N pfx\tthe external names of that interface begin with 'pfx' (%name-prefix)",
    "-Y var[=value] as '%define var value' (the interface of -y)",
    "'gram.y' is the name of any grammar ('-' implies standard input).",
    "The prototype for Pascal code is %P.",
    "The prototype for C++ code is %X.",
    "A missing default prototype is replaced by the copy built into vorg;",
    "ROOTDIR=dir reads the prototypes in dir/etc instead.",
};

void usage(Settings& cfg, const char* format, ...) {
    if (format) {
        va_list ap;
        va_start(ap, format);
        std::vfprintf(stderr, format, ap);
        va_end(ap);
        std::fputc('\n', stderr);
    }
    std::fprintf(stderr,
                 "Usage: %s [-deghlmqtvxXy2] [-o codefile] [-D header] [-p prefix] [-P parser]\n",
                 cfg.opt.program_name);
    std::fprintf(stderr,
                 "\t[-L[C|P]] [-V %s] [-b fileprefix] [-G dotfile] [-n focus] [-N prefix]\n"
                 "\t[-Y var[=value]] gram.y\n",
                 "y.out");
    std::fprintf(stderr, "try '%s -h' for more information\n", cfg.opt.program_name);
    throw RunEnd{1, END_PLAIN};
}

const char* progname(char* argv0) {
    char* last = argv0;
    for (char* p = argv0; *p; p++) {
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
        if (*p == '/' || *p == '\\') last = p + 1;
    }
    if (last == argv0 && last[0] && last[1] == ':') last += 2;
    if (char* dot = std::strrchr(last, '.')) *dot = '\0';
    return last;
}

char* find_program_file(const char* argv0) {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        buffer[n] = '\0';
        return malloc_copy(buffer);
    }
    if (!argv0 || !*argv0) return nullptr;
    if (std::strchr(argv0, '/')) return realpath(argv0, nullptr);
    for (const char* dir = std::getenv("PATH"); dir && *dir;) {
        size_t len = std::strcspn(dir, ":");
        char* candidate = static_cast<char*>(std::malloc(len + std::strlen(argv0) + 2));
        if (!candidate) return nullptr;
        std::memcpy(candidate, dir, len);
        candidate[len] = '/';
        std::strcpy(candidate + len + 1, argv0);
        char* found =
            len > 0 && access(candidate, X_OK) == 0 ? realpath(candidate, nullptr) : nullptr;
        std::free(candidate);
        if (found) return found;
        dir += dir[len] ? len + 1 : len;
    }
    return nullptr;
}

void print_help(FILE* out, const char* const prototypes[3]) {
    for (const char* line : help_text) {
        // %C, %X and %P stand for the C, C++ and Turbo Pascal prototypes' paths.
        const char* at = std::strchr(line, '%');
        while (at && !std::strchr("CXP", at[1] ? at[1] : ' ')) at = std::strchr(at + 1, '%');
        if (!at) {
            std::fprintf(out, "%s\n", line);
            continue;
        }
        Language language = at[1] == 'P' ? LANG_PASCAL : at[1] == 'X' ? LANG_CPP : LANG_C;
        std::fprintf(out, "%.*s%s%s\n", static_cast<int>(at - line), line, prototypes[language],
                     at + 2);
    }
}

} // namespace vorg
