// SPDX-License-Identifier: MIT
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
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace vorg {

// Fixed when vorg was configured: the root of the default prototype paths (the install
// prefix), the folder of the installed programs under the prefix ("bin"; empty or absolute
// when it is no folder under the prefix) and the project's version.
#ifndef VORG_PROTOTYPE_ROOT
#define VORG_PROTOTYPE_ROOT ""
#endif
#ifndef VORG_INSTALL_BINDIR
#define VORG_INSTALL_BINDIR "bin"
#endif
#ifndef VORG_VERSION
#define VORG_VERSION "unknown"
#endif

// The prefix this program is installed under: PREFIX for PREFIX/bin/vorg (the layout the
// install makes), null when the program's folder is not the install's folder of programs (a
// build tree, say). A malloc'd path.
static char* installed_prefix(const Settings& cfg) {
    const char* bindir = VORG_INSTALL_BINDIR;
    if (!cfg.opt.program_file || !*bindir || bindir[0] == '/') return nullptr;
    const char* slash = std::strrchr(cfg.opt.program_file, '/');
    if (!slash) return nullptr;
    size_t dir = static_cast<size_t>(slash - cfg.opt.program_file), n = std::strlen(bindir);
    if (dir < n + 1 || cfg.opt.program_file[dir - n - 1] != '/' ||
        std::strncmp(cfg.opt.program_file + dir - n, bindir, n) != 0)
        return nullptr;
    char* prefix = malloc_copy(cfg.opt.program_file);
    prefix[dir - n - 1] = '\0';
    return prefix;
}

// The default prototype of a language, looked for in this order: under ROOTDIR when it is set;
// the one installed with this program (PREFIX/etc/yyparse.c beside PREFIX/bin/vorg) when that
// file is there; else the one under the root fixed when vorg was configured. (When the file
// named is missing, the parser is made from the copy built into vorg.) The C path keeps one
// character of its extension ("/etc/yyparse.cpp" becomes "/etc/yyparse.c"). A malloc'd path.
static char* default_prototype(const Settings& cfg, Language language) {
    static const LanguageDescriptor* const descriptors[3] = {&c_descriptor, &pascal_descriptor,
                                                             &cpp_descriptor};
    const char* path = descriptors[language]->prototype_path;
    auto cut = [language](char* p) {
        if (language == LANG_C) cut_extension(p);
        return p;
    };
    if (std::getenv("ROOTDIR")) return cut(rootpath(path));
    if (char* prefix = installed_prefix(cfg)) {
        char* installed = cut(malloc_join(prefix, path));
        std::free(prefix);
        struct stat st;
        if (stat(installed, &st) == 0 && S_ISREG(st.st_mode)) return installed;
        std::free(installed);
    }
    return cut(malloc_join(VORG_PROTOTYPE_ROOT, path));
}

// --help and -h: the help text with the paths of the default prototypes.
static void help(const Settings& cfg, FILE* out) {
    char* paths[3];
    for (Language language : {LANG_C, LANG_PASCAL, LANG_CPP})
        paths[language] = default_prototype(cfg, language);
    print_help(out, paths);
    for (char* p : paths) std::free(p);
}

// The value of an option that takes the next argument.
static const char* option_value(Settings& cfg, int& i, int argc, char** argv, const char* what,
                                char letter) {
    if (i + 1 >= argc) usage(cfg, "Missing %s after \"-%c\"", what, letter);
    return argv[++i];
}

// What the command line says beyond the settings: the grammar file, the file prefix (-b) and
// which file names were given rather than asked for by default (-D, -V, -G).
struct CommandLine {
    const char* grammar = nullptr;
    const char* fileprefix = nullptr;
    bool header_given = false, list_given = false, dot_given = false;
};

// The options, into the settings (and -q, -e into the diagnostics); a fault ends the run with
// the usage text.
static CommandLine read_options(Options& opt, Settings& cfg, Diagnostics& diag, int argc,
                                char** argv) {
    if (argc < 2) usage(cfg, nullptr);
    CommandLine cl;

    int i = 1;
    while (i < argc) {
        char* arg = argv[i];
        if (arg[0] != '-') break;
        if (arg[1] == '\0') break; // "-": the grammar is standard input
        if (std::strcmp(arg, "--") == 0) {
            i++;
            break;
        }
        if (std::strcmp(arg, "--help") == 0) {
            help(cfg, stdout);
            throw RunEnd{0, END_PLAIN};
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("vorg %s\n", VORG_VERSION);
            throw RunEnd{0, END_PLAIN};
        }
        int at = i; // the argument whose letters are read; values consume later arguments
        for (const char* p = argv[at] + 1; *p; p++) {
            switch (*p) {
            case '2':
                opt.lr2flag++;
                break;
            case 'b':
                cl.fileprefix = option_value(cfg, i, argc, argv, "file prefix", 'b');
                if (std::strchr(cl.fileprefix, '.')) usage(cfg, "Bad prefix '%s'", cl.fileprefix);
                break;
            case 'd':
                cfg.files.headername = default_header_name[opt.language];
                cl.header_given = false;
                break;
            case 'D':
                cfg.files.headername = option_value(cfg, i, argc, argv, "file name", 'D');
                cl.header_given = true;
                break;
            case 'h':
                help(cfg, stderr);
                throw RunEnd{0, END_PLAIN};
            case 'l':
                opt.lflag = true;
                break;
            case 'L':
                if (p[1] == 'P')
                    opt.language = LANG_PASCAL;
                else if (p[1] == 'C')
                    opt.language = LANG_CPP;
                else
                    usage(cfg, "Unknown option \"-%c\"", p[1] ? p[1] : 'L');
                p++;
                break;
            case 'm':
                opt.mflag = true;
                break;
            case 'o':
                cfg.files.parsername = option_value(cfg, i, argc, argv, "file name", 'o');
                break;
            case 'p':
                opt.default_prefix = option_value(cfg, i, argc, argv, "prefix", 'p');
                break;
            case 'P':
                opt.protoname = malloc_copy(option_value(cfg, i, argc, argv, "file name", 'P'));
                opt.proto_given = true;
                break;
            case 'q':
                diag.warnings = false;
                break;
            case 't':
                opt.tflag = true;
                break;
            case 'v':
                cfg.files.listname = "y.out";
                cl.list_given = false;
                break;
            case 'V':
                cfg.files.listname = option_value(cfg, i, argc, argv, "file name", 'V');
                cl.list_given = true;
                break;
            case 'x':
                opt.xflag = true;
                break;
            case 'e':
                diag.editor_form = true;
                break;
            case 'y':
                opt.yflag = true;
                break;
            case 'N':
                opt.name_prefix_option = option_value(cfg, i, argc, argv, "prefix", 'N');
                break;
            case 'Y':
                opt.command_defines.push_back(
                    str(option_value(cfg, i, argc, argv, "variable definition", 'Y')));
                break;
            case 'X':
                opt.xflag = opt.xbrackets = true;
                break;
            case 'g':
                opt.dotname = "y.dot";
                cl.dot_given = false;
                break;
            case 'G':
                opt.dotname = option_value(cfg, i, argc, argv, "file name", 'G');
                cl.dot_given = true;
                break;
            case 'n':
                opt.graph_focus = option_value(cfg, i, argc, argv, "state or rule", 'n');
                break;
            case 'z':
                diag.tracelevel = static_cast<int16_t>(
                    std::atoi(option_value(cfg, i, argc, argv, "number", 'z')));
                opt.keep_temps = diag.tracelevel != 0;
                break;
            default:
                usage(cfg, "Unknown option \"-%c\"", *p);
            }
        }
        i++;
    }
    if (argc - i != 1) usage(cfg, "No input file");
    cl.grammar = argv[i];
    return cl;
}

// The prototype: -P, whose path C cuts as the default one (x.skel becomes x.s), or the
// language's default.
static void choose_prototype(Options& opt, const Settings& cfg) {
    if (!opt.protoname)
        opt.protoname = default_prototype(cfg, opt.language);
    else if (opt.language == LANG_C)
        cut_extension(opt.protoname);
}

// The grammar file becomes standard input ("-" is standard input itself).
static void open_grammar(Diagnostics& diag, const CommandLine& cl) {
    if (std::strcmp(cl.grammar, "-") != 0 && !std::freopen(cl.grammar, "r", stdin))
        cannot("open grammar file \"%s\": %s", cl.grammar, std::strerror(errno));
    diag.grammarname = cl.grammar;
}

// The file names: the defaults with the file prefix in place of their leading "y", kept
// (with what the command line chose) for the directives that settle the rest.
static void compose_names(Options& opt, Settings& cfg, const CommandLine& cl, int argc,
                          char** argv) {
    if (opt.language != LANG_C && !cfg.files.headername)
        cfg.files.headername = default_header_name[opt.language];

    // The file prefix replaces the leading "y" of every default name.
    // The composed names live to the end of the run.
    auto prefixed = [&](const char* name) -> const char* {
        if (!cl.fileprefix) return name;
        return cfg.files.composed[cfg.files.ncomposed++] = malloc_join(cl.fileprefix, name + 1);
    };
    // The header's default name is the one -d chose (in the language given before it).
    const char* header_default = cfg.files.headername && !cl.header_given
                                     ? cfg.files.headername
                                     : default_header_name[opt.language];
    if (cfg.files.headername && !cl.header_given)
        cfg.files.headername = prefixed(cfg.files.headername);
    if (cfg.files.listname && !cl.list_given) cfg.files.listname = prefixed(cfg.files.listname);
    if (opt.dotname && !cl.dot_given) opt.dotname = prefixed(opt.dotname);
    bool parser_given = cfg.files.parsername != nullptr;
    if (!cfg.files.parsername) cfg.files.parsername = prefixed(default_parser_name[opt.language]);

    const char* const defaults[3] = {default_parser_name[opt.language], header_default, "y.out"};
    note_command_line(cfg, argc, argv, cl.fileprefix, parser_given, cl.header_given, cl.list_given,
                      defaults);
}

// The parser, header and listing files opened, with their first lines: the command line.
static void open_files(Settings& cfg, Diagnostics& diag, Outputs& output, int argc, char** argv) {
    auto open_stream = [](void* context, int fd, const char* name) {
        return open_directive_stream(*static_cast<Outputs*>(context), fd, name);
    };
    output.lines.grammar_name = diag.grammarname;
    output.lines.prototype_name = cfg.opt.protoname;
    open_outputs(cfg, StreamOpener{open_stream, &output});
    const LanguageDescriptor& d = descriptor(cfg);
    std::fprintf(cfg.files.parserfile, "%s ", d.comment_open);
    for (int a = 0; a < argc; a++) std::fprintf(cfg.files.parserfile, "%s ", argv[a]);
    std::fprintf(cfg.files.parserfile, "%s\n", d.comment_close);
}

// The temporary files: the table lists and the action text, and for Turbo Pascal the value
// type and the user code.
static void make_temp_files(Settings& cfg) {
    if (!tempname(cfg, cfg.files.tabletemp, ".") || !tempname(cfg, cfg.files.actiontemp, "."))
        cannot("get temp file: %s", std::strerror(errno));
    if (cfg.opt.language == LANG_PASCAL &&
        (!tempname(cfg, cfg.files.uniontemp, ".") || !tempname(cfg, cfg.files.codetemp, ".")))
        cannot("get temp file: %s", std::strerror(errno));
}

void setup(Options& opt, Settings& cfg, Diagnostics& diag, Grammar& gr, Outputs& output, int argc,
           char** argv) {
    catch_signals(cfg, diag);
    CommandLine cl = read_options(opt, cfg, diag, argc, argv);
    choose_prototype(opt, cfg);
    open_grammar(diag, cl);
    compose_names(opt, cfg, cl, argc, argv);
    open_files(cfg, diag, output, argc, argv);
    make_temp_files(cfg);
    init_symbols(diag, gr);
}

} // namespace vorg
