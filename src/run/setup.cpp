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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace vorg {

// The root of the default prototype paths when ROOTDIR is not set.
#ifndef VORG_PROTOTYPE_ROOT
#define VORG_PROTOTYPE_ROOT ""
#endif

// The value of an option that takes the next argument.
static const char* option_value(Settings& cfg, int& i, int argc, char** argv, const char* what,
                                char letter) {
    if (i + 1 >= argc) usage(cfg, "Missing %s after \"-%c\"", what, letter);
    return argv[++i];
}

// Whether the grammar text can ask for a header with %defines, so that a C run without one
// needs a provisional header: a regular file is searched for the word and read again from
// where it was; other input (a pipe) cannot be read twice, so it might.
static bool may_ask_for_header(FILE* f) {
    struct stat st;
    long start = std::ftell(f);
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode) || start < 0) return true;
    static constexpr char word[] = "%defines";
    constexpr size_t keep = sizeof word - 2; // a word split between two reads is still found
    char buffer[1 << 16];
    size_t have = 0;
    bool found = false;
    for (;;) {
        size_t n = std::fread(buffer + have, 1, sizeof buffer - have, f);
        if (n == 0) break;
        have += n;
        if (std::search(buffer, buffer + have, word, word + sizeof word - 1) != buffer + have) {
            found = true;
            break;
        }
        if (have > keep) {
            std::memmove(buffer, buffer + have - keep, keep);
            have = keep;
        }
    }
    std::clearerr(f);
    if (std::fseek(f, start, SEEK_SET) != 0) return true;
    return found;
}

void setup(Settings& cfg, Diagnostics& diag, Grammar& gr, Outputs& output, int argc, char** argv) {
    catch_signals(cfg, diag);
    if (argc < 2) usage(cfg, nullptr);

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
                cfg.lr2flag++;
                break;
            case 'b':
                fileprefix = option_value(cfg, i, argc, argv, "file prefix", 'b');
                if (std::strchr(fileprefix, '.')) usage(cfg, "Bad prefix '%s'", fileprefix);
                break;
            case 'd':
                cfg.headername = default_header_name[cfg.language];
                header_given = false;
                break;
            case 'D':
                cfg.headername = option_value(cfg, i, argc, argv, "file name", 'D');
                header_given = true;
                break;
            case 'h':
                print_help();
                throw RunEnd{0, END_PLAIN};
            case 'l':
                cfg.lflag = true;
                break;
            case 'L':
                if (p[1] == 'P')
                    cfg.language = LANG_PASCAL;
                else if (p[1] == 'C')
                    cfg.language = LANG_CPP;
                else
                    usage(cfg, "Unknown option \"-%c\"", p[1] ? p[1] : 'L');
                p++;
                break;
            case 'm':
                cfg.mflag = true;
                break;
            case 'o':
                cfg.parsername = option_value(cfg, i, argc, argv, "file name", 'o');
                break;
            case 'p':
                cfg.default_prefix = option_value(cfg, i, argc, argv, "prefix", 'p');
                break;
            case 'P':
                cfg.protoname = malloc_copy(option_value(cfg, i, argc, argv, "file name", 'P'));
                cfg.proto_given = true;
                break;
            case 'q':
                diag.warnings = false;
                break;
            case 't':
                cfg.tflag = true;
                break;
            case 'v':
                cfg.listname = "y.out";
                list_given = false;
                break;
            case 'V':
                cfg.listname = option_value(cfg, i, argc, argv, "file name", 'V');
                list_given = true;
                break;
            case 'x':
                cfg.xflag = true;
                break;
            case 'X':
                cfg.xflag = cfg.xbrackets = true;
                break;
            case 'g':
                cfg.dotname = "y.dot";
                dot_given = false;
                break;
            case 'G':
                cfg.dotname = option_value(cfg, i, argc, argv, "file name", 'G');
                dot_given = true;
                break;
            case 'n':
                cfg.graph_focus = option_value(cfg, i, argc, argv, "state or rule", 'n');
                break;
            case 'z':
                cfg.tracelevel = static_cast<int16_t>(
                    std::atoi(option_value(cfg, i, argc, argv, "number", 'z')));
                break;
            default:
                usage(cfg, "Unknown option \"-%c\"", *p);
            }
        }
        i++;
    }
    if (argc - i != 1) usage(cfg, "No input file");
    const char* grammar = argv[i];

    // The prototype: the descriptor's path under ROOTDIR, or -P; C keeps one character of
    // the extension of the last path component (".cpp" becomes ".c"). Without ROOTDIR the
    // path is taken under the root fixed when vorg was configured (the install prefix, or
    // nothing for /usr), so an installed vorg reads the prototypes installed with it.
    if (!cfg.protoname) {
        const char* path = descriptor(cfg).prototype_path;
        cfg.protoname =
            std::getenv("ROOTDIR") ? rootpath(path) : malloc_join(VORG_PROTOTYPE_ROOT, path);
    }
    if (cfg.language == LANG_C) cut_extension(cfg.protoname);

    if (std::strcmp(grammar, "-") != 0 && !std::freopen(grammar, "r", stdin))
        cannot("open grammar file \"%s\"", grammar);
    diag.grammarname = grammar;
    cfg.header_may_be_asked = may_ask_for_header(stdin);

    if (cfg.language != LANG_C && !cfg.headername)
        cfg.headername = default_header_name[cfg.language];

    // The file prefix replaces the leading "y" of every default name.
    // The composed names live to the end of the run.
    auto prefixed = [&](const char* name) -> const char* {
        if (!fileprefix) return name;
        char* p = static_cast<char*>(std::malloc(std::strlen(fileprefix) + std::strlen(name)));
        if (!p) out_of_memory();
        std::strcpy(p, fileprefix);
        std::strcat(p, name + 1);
        return cfg.composed[cfg.ncomposed++] = p;
    };
    if (cfg.headername && !header_given) cfg.headername = prefixed(cfg.headername);
    if (cfg.listname && !list_given) cfg.listname = prefixed(cfg.listname);
    if (cfg.dotname && !dot_given) cfg.dotname = prefixed(cfg.dotname);
    bool parser_given = cfg.parsername != nullptr;
    if (!cfg.parsername) cfg.parsername = prefixed(default_parser_name[cfg.language]);

    const char* const defaults[3] = {default_parser_name[cfg.language],
                                     default_header_name[cfg.language], "y.out"};
    note_command_line(cfg, argc, argv, fileprefix, parser_given, header_given, list_given,
                      defaults);
    auto open_stream = [](void* context, int fd, const char* name) {
        return open_directive_stream(*static_cast<Outputs*>(context), fd, name);
    };
    output.lines.grammar_name = diag.grammarname;
    output.lines.prototype_name = cfg.protoname;
    open_outputs(cfg, StreamOpener{open_stream, &output});

    if (cfg.listfile) {
        for (int a = 0; a < argc; a++) std::fprintf(cfg.listfile, "%s ", argv[a]);
        std::fputs("\n\n", cfg.listfile);
    }
    const LanguageDescriptor& d = descriptor(cfg);
    std::fprintf(cfg.parserfile, "%s ", d.comment_open);
    for (int a = 0; a < argc; a++) std::fprintf(cfg.parserfile, "%s ", argv[a]);
    std::fprintf(cfg.parserfile, "%s\n", d.comment_close);

    if (!tempname(cfg, cfg.tabletemp, ".") || !tempname(cfg, cfg.actiontemp, "."))
        cannot("get temp file");
    if (cfg.language == LANG_PASCAL &&
        (!tempname(cfg, cfg.uniontemp, ".") || !tempname(cfg, cfg.codetemp, ".")))
        cannot("get temp file");

    init_symbols(cfg, diag, gr);
}

} // namespace vorg
