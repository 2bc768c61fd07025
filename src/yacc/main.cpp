// vorg-yacc: the POSIX yacc command line over vorg. It reads
//     vorg-yacc [-dltv] [-b file_prefix] [-p sym_prefix] grammar
// and runs the vorg installed beside it with the matching file names: the parser goes to
// y.tab.c, the header (-d) to y.tab.h, the listing (-v) to y.output, or to P.tab.c, P.tab.h and
// P.output with -b P. vorg replaces this process, so its messages and exit status are the
// command's own.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const usage_line = "Usage: vorg-yacc [-dltv] [-b file_prefix] [-p sym_prefix] grammar";

struct YaccOptions {
    bool header = false;   // -d
    bool no_lines = false; // -l
    bool debug = false;    // -t
    bool listing = false;  // -v
    const char* file_prefix = "y";
    const char* sym_prefix = nullptr;
    const char* grammar = nullptr;
};

[[noreturn]] void usage(const std::string& message) {
    std::fprintf(stderr, "vorg-yacc: %s\n%s\n", message.c_str(), usage_line);
    std::exit(1);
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
        for (const char* p = argv[i] + 1; *p; p++) {
            const char letter = *p;
            if (letter == 'b' || letter == 'p') {
                // The value is the rest of this argument, or else the next argument.
                const char* value = p[1] ? p + 1 : (i + 1 < argc ? argv[++i] : nullptr);
                if (!value) usage(std::string("option -") + letter + " needs a value");
                (letter == 'b' ? o.file_prefix : o.sym_prefix) = value;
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

} // namespace

int main(int argc, char** argv) {
    YaccOptions o = read_options(argc, argv);
    const std::string prefix = o.file_prefix;
    const std::string parser = prefix + ".tab.c", header = prefix + ".tab.h",
                      listing = prefix + ".output";

    std::vector<const char*> args{"vorg"};
    if (o.no_lines) args.push_back("-l");
    if (o.debug) args.push_back("-t");
    if (o.sym_prefix) args.insert(args.end(), {"-p", o.sym_prefix});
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
