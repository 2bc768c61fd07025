// SPDX-License-Identifier: MIT
// vorg-yacc: the POSIX yacc command line over vorg. It reads
//     vorg-yacc [-dltvy] [-b file_prefix] [-p sym_prefix] [-D name[=value]] [-W...]
//               [long options] grammar
// and runs the vorg installed beside it, asking for the interface of the widely used
// generators (-y), with the matching file names: the parser goes to y.tab.c, the header (-d)
// to y.tab.h, the listing (-v) to y.output, or to P.tab.c, P.tab.h and P.output with -b P.
// -p renames the external names only (vorg's -N). The long options that build tools pass are
// read too (--defines[=FILE], --header[=FILE], --output=FILE, --verbose, --debug, --no-lines,
// --file-prefix=P, --name-prefix=P, --define=NAME[=VALUE], --yacc, --warnings[=...],
// --version, --help). vorg replaces this process, so its messages and exit status are the
// command's own; what vorg reports on standard output (the conflict report and counts) goes
// to standard error, as a yacc writes it.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const usage_line =
    "Usage: vorg-yacc [-dltvy] [-b file_prefix] [-p sym_prefix] [-D name[=value]] grammar";

#ifndef VORG_VERSION
#define VORG_VERSION "unknown"
#endif

struct YaccOptions {
    bool header = false;               // -d, --defines, --header
    bool no_lines = false;             // -l, --no-lines
    bool debug = false;                // -t, --debug
    bool listing = false;              // -v, --verbose
    bool quiet = false;                // -Wnone, --warnings=none: vorg's -q
    const char* file_prefix = "y";     // -b, --file-prefix
    const char* sym_prefix = nullptr;  // -p, --name-prefix
    const char* output = nullptr;      // --output: the parser file
    const char* header_file = nullptr; // --defines=FILE, --header=FILE
    std::vector<const char*> defines;  // -D, --define: %define variables, in their order
    const char* grammar = nullptr;
};

[[noreturn]] void usage(const std::string& message) {
    std::fprintf(stderr, "vorg-yacc: %s\n%s\n", message.c_str(), usage_line);
    std::exit(1);
}

const char* const help_text =
    "Runs vorg with the file names of the POSIX yacc command line.\n"
    "  -b P, --file-prefix=P  write P.tab.c, P.tab.h and P.output instead of y.*\n"
    "  -d, --defines[=FILE], --header[=FILE]\n"
    "                         write the header (y.tab.h, or FILE)\n"
    "  -l, --no-lines         no #line directives\n"
    "  -o FILE, --output=FILE write the parser to FILE (the header beside it, .h)\n"
    "  -p P, --name-prefix=P  begin the parser's external names with P instead of yy\n"
    "  -D N[=V], --define=N[=V]\n"
    "                         as %define N V in the grammar (and over it)\n"
    "  -t, --debug            compile the trace into the parser\n"
    "  -v, --verbose          write the listing (y.output)\n"
    "  -y, --yacc             accepted: this is the POSIX command line already\n"
    "  -W..., --warnings[=...] accepted; none (-Wnone) silences vorg's warnings\n"
    "  --version, --help      print the version or this text\n"
    "The conflict report and counts go to standard error.\n";

// A long option's value: after "=", or else the next argument when the option needs one.
const char* long_value(const char* arg, const char* name, int argc, char** argv, int& i,
                       bool required) {
    const char* eq = std::strchr(arg, '=');
    if (eq) return eq + 1;
    if (!required) return nullptr;
    if (i + 1 >= argc) usage(std::string("option --") + name + " needs a value");
    return argv[++i];
}

// --warnings and -W: "none" silences the warnings; every other category is accepted and left
// to vorg's own rules (it has no categories).
void read_warnings(YaccOptions& o, const char* value) {
    if (value && std::strcmp(value, "none") == 0) o.quiet = true;
}

// A long option (argv[i] without its "--"); false when it is not one of them.
bool read_long(YaccOptions& o, int argc, char** argv, int& i) {
    const char* arg = argv[i] + 2;
    size_t n = std::strcspn(arg, "=");
    auto is = [&](const char* name) {
        return std::strlen(name) == n && std::strncmp(arg, name, n) == 0;
    };
    if (is("defines") || is("header")) {
        o.header = true;
        if (const char* v = long_value(arg, "defines", argc, argv, i, false)) o.header_file = v;
    } else if (is("output")) {
        o.output = long_value(arg, "output", argc, argv, i, true);
    } else if (is("file-prefix")) {
        o.file_prefix = long_value(arg, "file-prefix", argc, argv, i, true);
    } else if (is("name-prefix")) {
        o.sym_prefix = long_value(arg, "name-prefix", argc, argv, i, true);
    } else if (is("define")) {
        o.defines.push_back(long_value(arg, "define", argc, argv, i, true));
    } else if (is("verbose")) {
        o.listing = true;
    } else if (is("debug")) {
        o.debug = true;
    } else if (is("no-lines")) {
        o.no_lines = true;
    } else if (is("yacc")) {
    } else if (is("warnings")) {
        read_warnings(o, long_value(arg, "warnings", argc, argv, i, false));
    } else if (is("version")) {
        std::printf("vorg-yacc (vorg) %s\n", VORG_VERSION);
        std::exit(0);
    } else if (is("help")) {
        std::printf("%s\n%s", usage_line, help_text);
        std::exit(0);
    } else {
        return false;
    }
    return true;
}

// Options come before the grammar; letters may be grouped (-dv), and a value may follow its
// letter in the same argument (-bgram) or be the next argument (-b gram). "--" ends the options.
YaccOptions read_options(int argc, char** argv) {
    YaccOptions o;
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; i++) {
        if (std::strcmp(argv[i], "--") == 0) {
            i++;
            break;
        }
        if (argv[i][1] == '-') {
            if (!read_long(o, argc, argv, i)) usage(std::string("unknown option ") + argv[i]);
            continue;
        }
        for (const char* p = argv[i] + 1; *p; p++) {
            const char letter = *p;
            if (letter == 'W') { // -Wcategory, in one argument
                read_warnings(o, p + 1);
                break;
            }
            if (letter == 'b' || letter == 'p' || letter == 'o' || letter == 'D') {
                // The value is the rest of this argument, or else the next argument.
                const char* value = p[1] ? p + 1 : (i + 1 < argc ? argv[++i] : nullptr);
                if (!value) usage(std::string("option -") + letter + " needs a value");
                if (letter == 'D')
                    o.defines.push_back(value);
                else
                    (letter == 'b'   ? o.file_prefix
                     : letter == 'p' ? o.sym_prefix
                                     : o.output) = value;
                break;
            }
            switch (letter) {
            case 'd':
                o.header = true;
                break;
            case 'l':
                o.no_lines = true;
                break;
            case 't':
                o.debug = true;
                break;
            case 'v':
                o.listing = true;
                break;
            case 'y':
                break;
            default:
                usage(std::string("unknown option -") + letter);
            }
        }
    }
    if (i == argc) usage("no grammar file");
    if (argc - i > 1) usage("one grammar file, after the options");
    o.grammar = argv[i];
    return o;
}

// vorg in the directory of this program (as the system reports it, else as invoked), or the
// one found through PATH.
std::string vorg_path(const char* argv0) {
    std::string self;
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        self.assign(buffer, static_cast<size_t>(n));
    else if (std::strchr(argv0, '/'))
        self = argv0;
    size_t slash = self.rfind('/');
    if (slash != std::string::npos) {
        std::string beside = self.substr(0, slash + 1) + "vorg";
        if (access(beside.c_str(), X_OK) == 0) return beside;
    }
    return "vorg";
}

// vorg's standard output becomes standard error, so that standard output carries only the
// files named for it: a file named /dev/stdout (/dev/fd/1, /proc/self/fd/1) is written through
// a copy of standard output, always descriptor 3 (vorg reads no descriptor it inherits but
// the standard ones), named /dev/fd/3. Without a standard error, nothing changes.
void reports_to_standard_error(const std::vector<std::string*>& names) {
    if (fcntl(2, F_GETFD) < 0) return;
    bool copied = false;
    for (std::string* name : names) {
        if (*name != "/dev/stdout" && *name != "/dev/fd/1" && *name != "/proc/self/fd/1") continue;
        if (!copied && dup2(1, 3) != 3) return;
        copied = true;
        *name = "/dev/fd/3";
    }
    dup2(2, 1);
}

} // namespace

int main(int argc, char** argv) {
    YaccOptions o = read_options(argc, argv);
    const std::string prefix = o.file_prefix;
    std::string parser = prefix + ".tab.c", header = prefix + ".tab.h",
                listing = prefix + ".output";
    if (o.output) {
        // The header and the listing go beside the parser file: its name up to ".c" (or the
        // whole name) with ".h" and ".output".
        parser = o.output;
        std::string base = parser;
        if (base.size() > 2 && base.compare(base.size() - 2, 2, ".c") == 0)
            base.erase(base.size() - 2);
        header = base + ".h";
        listing = base + ".output";
    }
    if (o.header_file) header = o.header_file;
    reports_to_standard_error({&parser, &header, &listing});

    std::vector<const char*> args{"vorg", "-y", "-e"};
    if (o.quiet) args.push_back("-q");
    if (o.no_lines) args.push_back("-l");
    if (o.debug) args.push_back("-t");
    if (o.sym_prefix) args.insert(args.end(), {"-N", o.sym_prefix});
    for (const char* d : o.defines) args.insert(args.end(), {"-Y", d});
    args.insert(args.end(), {"-o", parser.c_str()});
    if (o.header) args.insert(args.end(), {"-D", header.c_str()});
    if (o.listing) args.insert(args.end(), {"-V", listing.c_str()});
    if (o.grammar[0] == '-' && o.grammar[1] != '\0') args.push_back("--");
    args.push_back(o.grammar);
    args.push_back(nullptr);

    const std::string vorg = vorg_path(argv[0]);
    char* const* vector = const_cast<char* const*>(args.data());
    if (vorg.find('/') != std::string::npos)
        execv(vorg.c_str(), vector);
    else
        execvp(vorg.c_str(), vector);
    std::fprintf(stderr, "vorg-yacc: cannot run %s: %s\n", vorg.c_str(), std::strerror(errno));
    return 1;
}
