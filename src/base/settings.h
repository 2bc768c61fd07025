// SPDX-License-Identifier: MIT
// The run's settings in three parts: the options of the command line (Options, filled by
// setup() and read-only after it), the dialect settings the grammar file's directives fill
// while it is read (DialectSettings), and the run's files (RunFiles: the outputs, whose names
// the directives settle where the command line left them open, and the temporary files).
#pragma once

#include "base/memory.h"

#include <csignal>
#include <cstdio>

namespace vorg {

struct Settings;

enum Language { LANG_C = 0, LANG_PASCAL = 1, LANG_CPP = 2 };

// A parameter declaration of %parse-param or %lex-param, as the grammar file wrote it.
struct CodeParameter {
    str decl; // the declaration between the braces, blanks at both ends dropped ("int *count")
    str name; // its last identifier, the name actions use ("count")
    int line; // the grammar-file line of the opening brace
};
// A %destructor: the code run for a discarded value and the symbols or tags it applies to.
struct Destructor {
    str code;             // the text between the braces, as written ($$ and @$ not yet translated)
    int line;             // the grammar-file line of the opening brace
    vec<str> targets;     // symbol names as written ("expr", "'+'", "\"==\""), tags with their
                          // brackets ("<sval>"), "<*>" (every tagged symbol) and "<>" (untagged)
    bool printer = false; // a %printer: the code writes the value to yyo (for the trace)
};
// The states in which the compatible interface lets a reduction be the default action
// (%define lr.default-reduction): every state that reduces (the most common reduction), the
// consistent states (one reduction and nothing else), or none (the accepting state's accept).
enum DefaultReduction { DEFAULT_MOST, DEFAULT_CONSISTENT, DEFAULT_ACCEPTING };
// What the grammar file's directives in the notation of the widely used generators asked
// for, filled while the grammar is read (the file-name and switch directives reach the
// settings above only where the command line did not set them).
struct DialectSettings {
    // The run asks for the interface of the widely used generators: -y, or one of their
    // directives read so far.
    bool compatible = false;
    bool pure = false;           // %pure-parser, %define api.pure [full|true]
    bool pure_full = false;      // %define api.pure full: yyerror gets the location too
    bool locations = false;      // %locations, %define locations
    bool verbose_errors = false; // %error-verbose, %define parse.error verbose
    bool trace = false;          // %debug, %define parse.trace
    bool defines = false;        // %defines (with its name, when given, in header_name)
    bool verbose = false;        // %verbose
    int expect_sr = -1;          // %expect N: shift/reduce conflicts expected, -1 when not given
    int expect_rr = -1;          // %expect-rr N: reduce/reduce conflicts expected, or -1
    int default_reduction = 0;   // %define lr.default-reduction: a DefaultReduction
    str header_name;             // %defines "f": the header file's name, empty when none
    str output_name;             // %output "f": the parser file's name, empty when none
    str file_prefix;             // %file-prefix "p": the prefix of the default names, or empty
    vec<CodeParameter> parse_params; // %parse-param, in the order given
    vec<CodeParameter> lex_params;   // %lex-param, in the order given
    vec<Destructor> destructors;     // %destructor, in the order given
    // The names of the compatible interface.
    str name_prefix;             // %name-prefix "p", -N p: the external names' prefix, or empty
    str api_prefix;              // %define api.prefix {p}: the same, and the macros' (upper-cased)
    str token_prefix;            // %define api.token.prefix {P}: the token kinds' prefix, or empty
    str value_type;              // %define api.value.type {T}: the value type, or empty
    str location_type;           // %define api.location.type {T}: the location type, or empty
    str union_tag;               // %union NAME: the value type's tag, or empty (YYSTYPE)
    str initial_action;          // %initial-action: the code run as yyparse begins, or empty
    int initial_action_line = 0; // its grammar-file line
    bool token_table = false;    // %token-table: the parser has the symbols' names (yytname)
};

// Whether the parser keeps the classic interface: global state, yylex() and yyerror(message).
// A pure parser or one with parameters declares and calls them as the directives say.
bool classic_interface(const DialectSettings& d);
// A pure parser, and one with locations, as the directives ask.
bool pure_parser(const DialectSettings& d);
bool uses_locations(const DialectSettings& d);

// One temporary file. The file is created (exclusively, owner-only) when its name is made and
// stays reserved through the descriptor fd, so its path is never opened again for writing.
struct TempFile {
    const char* prefix; // "vort", "vora", "vorb" or "vord"
    char* name;         // the path, or null when no name was made
    int fd;             // descriptor of the created file, -1 when none
    FILE* stream;       // the stream currently open on it, or null
    bool exists;        // the file is on disk (created and not yet deleted)
};

// The parser and header files are written to new files beside their targets and renamed into
// place when the run succeeds, so a failed run leaves the previous outputs as they were.
// Targets that are not regular files (devices, pipes, symbolic links) are written directly.
struct OutputFile {
    const char* name = nullptr; // the target
    char* newname = nullptr; // the new file beside it, or null when the target is written directly
    volatile sig_atomic_t pending = 0; // newname is on disk and not yet in place
    bool regular = false; // written directly into a regular file, removed after a failed write
};

// A stream on fd (which it then owns) that puts line directives into the text written to it;
// null when none can be made.
struct StreamOpener {
    FILE* (*open)(void* context, int fd, const char* name);
    void* context; // the caller's record the streams write through
};

// The command line's choices, filled by setup() and read-only after it: the other phases see
// them through the const Settings::opt.
struct Options {
    Language language = LANG_C;        // target language (-LP, -LC)
    bool lflag = false;                // no line directives in the output (-l)
    bool mflag = false;                // phase timing and statistics report (-m)
    bool tflag = false;                // define the debug symbol in the output (-t)
    int lr2flag = 0;                   // two-token lookahead code requested (-2, counted)
    bool keep_temps = false;           // the temporary files stay after the run (-z n, n not 0)
    const char* default_prefix = "yy"; // default name prefix of generated identifiers (-p)
    char* protoname = nullptr;         // path of the parser prototype (-P or the language default)
    bool proto_given = false;          // the prototype was named with -P
    const char* program_name = "vorg"; // the program's own name for the usage texts (progname)
    char* program_file = nullptr;      // the program's own file (find_program_file), or null
    // Conflict examples and the automaton graph (-x, -g, -G, -n).
    bool xflag = false;            // an example for every conflict (-x)
    bool xbrackets = false;        // the examples' readings on one line, in brackets (-X)
    const char* dotname = nullptr; // the graph file (-g: "y.dot" with the file prefix; -G), or null
    const char* graph_focus = nullptr; // -n: a state number, a variable or "conflicts"; or null
    // The interface of the widely used generators (-y; also asked for by their directives),
    // and the %define variables given on the command line (-Y NAME[=VALUE]), in their order.
    bool yflag = false;
    vec<str> command_defines;
    const char* name_prefix_option = nullptr; // -N p: as %name-prefix "p" (which it overrides)
};

// The run's files: the outputs with their names, the temporary files, and the state of settling
// the names the command line left to the grammar's directives.
struct RunFiles {
    FILE* parserfile = nullptr;       // the generated parser
    FILE* headerfile = nullptr;       // token definitions and value type, or null
    FILE* listfile = nullptr;         // the verbose listing, or null
    const char* parsername = nullptr; // their names as opened
    const char* headername = nullptr;
    const char* listname = nullptr;
    OutputFile outputs[3]; // parser, header, listing (the listing is always written directly)

    TempFile tabletemp = {"vort", nullptr, -1, nullptr, false};  // table lists
    TempFile actiontemp = {"vora", nullptr, -1, nullptr, false}; // action text
    TempFile uniontemp = {"vorb", nullptr, -1, nullptr, false};  // Turbo Pascal value type
    TempFile codetemp = {"vord", nullptr, -1, nullptr, false};   // Turbo Pascal user code
    unsigned temp_counter = 0;   // the names tried for temporary files so far
    unsigned output_counter = 0; // the names tried for new output files so far
    char* roottmp = nullptr;     // ROOTDIR's /tmp, once asked for (malloc'd)
    char* composed[4] = {};      // the names composed with the file prefix (malloc'd)
    int ncomposed = 0;

    // What the command line chose of the file names, which the grammar's directives settle
    // only where the command line left them open (note_command_line).
    int command_argc = 0;
    char** command_argv = nullptr;
    const char* command_fileprefix = nullptr;
    bool command_parser = false, command_header = false, command_listing = false; // -o, -D, -V
    const char* default_names[3] = {}; // parser, header, listing
    StreamOpener header_opener = {nullptr,
                                  nullptr}; // the line-directive stream maker of open_outputs
    str settled_names[3]; // the names the directives settle (parser, header, listing)
};

// The settings of one run: the options (owned by the run, read-only here), the dialect
// settings the grammar's directives fill while it is read, and the run's files.
struct Settings {
    const Options& opt;
    DialectSettings dialect;
    RunFiles files;
    explicit Settings(const Options& options) : opt(options) {}
};
// Whether the parser has the debugging code: -t, %debug or %define parse.trace.
inline bool debug_code(const Settings& cfg) {
    return cfg.opt.tflag || cfg.dialect.trace;
}
// Frees what the options hold (the prototype's and the program's paths).
void release_options(Options& opt);
// Opens the parser file and, when named, the header and listing files (parsername,
// headername, listname); the parser and header files of C and C++ without -l through
// directive_stream. A failure ends the run with "Cannot write ...". The listing's first line is
// the command line. A header that %defines
// asks for is opened when the declarations have been read (apply_dialect_names).
void open_outputs(Settings& cfg, StreamOpener directive_stream);
// Opens the header file (headername) through the opener open_outputs kept, and the listing
// (listname) with the command line as its first line; a failure ends the run.
void open_header_file(Settings& cfg);
void open_listing_file(Settings& cfg);
// A malloc'd copy of the text, and of the two texts joined; out of memory ends the run.
char* malloc_copy(const char* text);
char* malloc_join(const char* head, const char* tail);
// Prefixes an absolute path with ROOTDIR when it is set. The result is a new malloc'd text.
char* rootpath(const char* path);
// Keeps at most one character after the last "." of the path's last component.
void cut_extension(char* path);
// The directory temporary files go to: the first of dir, TMPDIR, ROOTDIR's /tmp and "." in
// which a file can be created; null when there is none.
const char* temp_dir(Settings& cfg, const char* dir);
// Names and creates a fresh temporary file in dir (or its fallback); false when none can be made.
bool tempname(Settings& cfg, TempFile& t, const char* dir);

// Opens the parser or header file o: a new file (of the prefix "vorp" or "vorh") to be renamed
// over a regular (or missing) target at the end, or the target itself; in C and C++ without
// -l through directive_stream. Null when the file cannot be written (errno tells why).
FILE* open_output(Settings& cfg, OutputFile& o, const char* prefix, StreamOpener directive_stream);
// Opens the listing o, written directly as it goes; null when it cannot be written.
FILE* open_listing(OutputFile& o);

// The run succeeded: the new parser and header files replace their targets.
void commit_outputs(Settings& cfg);
// The run failed: the new parser and header files are removed, the targets stay as they were.
// Async-signal-safe (unlink of names made when the files were opened), for the handlers too.
void remove_new_outputs(Settings& cfg);

// The end of a run, after its clean-up: closes what is still open and releases the names.
void release_files(Settings& s);
// Closes an output file; a write or close error ends the run through write_failed.
void close_output(FILE*& file, const char* name);
// A write to the named file failed: reports it, removes the new output files, the files this
// run wrote directly (a listing, say) and the temporary files, and exits with status 1.
[[noreturn]] void write_failed(const char* name);

// Opens a file or ends the run with "Cannot read/write file '...'".
FILE* openfile(const char* name, const char* mode);
// Opens a stream on a temporary file: "w" and "w+" empty it first, "r" reads it from the start.
FILE* open_temp(TempFile& t, const char* mode);
void close_temp(TempFile& t);
// Deletes a temporary file now (its name stays, so a later removal does nothing).
void remove_temp(TempFile& t);

[[noreturn]] void cannot(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace vorg
