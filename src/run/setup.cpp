// Set-up of a run: the options into the settings, the file names composed and opened, the
// temporary files named, the symbol table created.
#include "run/run.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/signals.h"
#include "grammar/grammar.h"
#include "output/line_directives.h"
#include "output/output.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vorg {

// The root of the default prototype paths when ROOTDIR is not set.
#ifndef VORG_PROTOTYPE_ROOT
#define VORG_PROTOTYPE_ROOT ""
#endif

// The value of an option that takes the next argument.
static const char* option_value(int& i, int argc, char** argv, const char* what, char letter) {
    if (i + 1 >= argc) usage("Missing %s after \"-%c\"", what, letter);
    return argv[++i];
}

void setup(int argc, char** argv) {
    catch_signals();
    if (argc < 2) usage(nullptr);

    const char* fileprefix = nullptr;
    bool header_given = false, list_given = false, dot_given = false;

    int i = 1;
    while (i < argc) {
        char* arg = argv[i];
        if (arg[0] != '-') break;
        if (arg[1] == '\0') break; // "-": the grammar is standard input
        if (std::strcmp(arg, "--") == 0) {
            i++;
            break;
        }
        int at = i; // the argument whose letters are read; values consume later arguments
        for (const char* p = argv[at] + 1; *p; p++) {
            switch (*p) {
            case '2':
                lr2flag++;
                break;
            case 'b':
                fileprefix = option_value(i, argc, argv, "file prefix", 'b');
                if (std::strchr(fileprefix, '.')) usage("Bad prefix '%s'", fileprefix);
                break;
            case 'd':
                headername = default_header_name[language];
                header_given = false;
                break;
            case 'D':
                headername = option_value(i, argc, argv, "file name", 'D');
                header_given = true;
                break;
            case 'h':
                print_help();
                throw RunEnd{0, END_PLAIN};
            case 'l':
                lflag = true;
                break;
            case 'L':
                if (p[1] == 'P')
                    language = LANG_PASCAL;
                else if (p[1] == 'C')
                    language = LANG_CPP;
                else
                    usage("Unknown option \"-%c\"", p[1] ? p[1] : 'L');
                p++;
                break;
            case 'm':
                mflag = true;
                break;
            case 'o':
                parsername = option_value(i, argc, argv, "file name", 'o');
                break;
            case 'p':
                default_prefix = option_value(i, argc, argv, "prefix", 'p');
                break;
            case 'P':
                protoname = malloc_copy(option_value(i, argc, argv, "file name", 'P'));
                proto_given = true;
                break;
            case 'q':
                warnings = false;
                break;
            case 't':
                tflag = true;
                break;
            case 'v':
                listname = "y.out";
                list_given = false;
                break;
            case 'V':
                listname = option_value(i, argc, argv, "file name", 'V');
                list_given = true;
                break;
            case 'x':
                xflag = true;
                break;
            case 'g':
                dotname = "y.dot";
                dot_given = false;
                break;
            case 'G':
                dotname = option_value(i, argc, argv, "file name", 'G');
                dot_given = true;
                break;
            case 'n':
                graph_focus = option_value(i, argc, argv, "state or rule", 'n');
                break;
            case 'z':
                tracelevel =
                    static_cast<int16_t>(std::atoi(option_value(i, argc, argv, "number", 'z')));
                break;
            default:
                usage("Unknown option \"-%c\"", *p);
            }
        }
        i++;
    }
    if (argc - i != 1) usage("No input file");
    const char* grammar = argv[i];

    // The prototype: the descriptor's path under ROOTDIR, or -P; C keeps one character of
    // the extension of the last path component (".cpp" becomes ".c"). Without ROOTDIR the
    // path is taken under the root fixed when vorg was configured (the install prefix, or
    // nothing for /usr), so an installed vorg reads the prototypes installed with it.
    if (!protoname) {
        const char* path = descriptor().prototype_path;
        protoname =
            std::getenv("ROOTDIR") ? rootpath(path) : malloc_join(VORG_PROTOTYPE_ROOT, path);
    }
    if (language == LANG_C) cut_extension(protoname);

    if (std::strcmp(grammar, "-") != 0 && !std::freopen(grammar, "r", stdin))
        cannot("open grammar file \"%s\"", grammar);
    grammarname = grammar;

    if (language != LANG_C && !headername) headername = default_header_name[language];

    // The file prefix replaces the leading "y" of every default name.
    // The composed names live to the end of the run.
    static char* composed[4];
    static int ncomposed = 0;
    auto prefixed = [&](const char* name) -> const char* {
        if (!fileprefix) return name;
        char* p = static_cast<char*>(std::malloc(std::strlen(fileprefix) + std::strlen(name)));
        if (!p) fatal("Out of memory at %lu bytes", static_cast<unsigned long>(mem_current));
        std::strcpy(p, fileprefix);
        std::strcat(p, name + 1);
        return composed[ncomposed++] = p;
    };
    if (headername && !header_given) headername = prefixed(headername);
    if (listname && !list_given) listname = prefixed(listname);
    if (dotname && !dot_given) dotname = prefixed(dotname);
    if (!parsername) parsername = prefixed(default_parser_name[language]);

    open_outputs(open_directive_stream);

    if (listfile) {
        for (int a = 0; a < argc; a++) std::fprintf(listfile, "%s ", argv[a]);
        std::fputs("\n\n", listfile);
    }
    const LanguageDescriptor& d = descriptor();
    std::fprintf(parserfile, "%s ", d.comment_open);
    for (int a = 0; a < argc; a++) std::fprintf(parserfile, "%s ", argv[a]);
    std::fprintf(parserfile, "%s\n", d.comment_close);

    if (!tempname(tabletemp, ".") || !tempname(actiontemp, ".")) cannot("get temp file");
    if (language == LANG_PASCAL && (!tempname(uniontemp, ".") || !tempname(codetemp, ".")))
        cannot("get temp file");

    init_symbols();
}

} // namespace vorg
