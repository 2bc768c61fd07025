// The run's settings from the command line, its open output files and its temporary files.
// Filled once by setup(); read-only for the rest of the run.
#pragma once

#include <cstdio>

namespace vorg {

enum Language { LANG_C = 0, LANG_PASCAL = 1, LANG_CPP = 2 };

extern Language language;          // target language (-LP, -LC)
extern bool warnings;              // warnings and counted errors are printed (-q clears it)
extern bool lflag;                 // no line directives in the output (-l)
extern bool mflag;                 // phase timing and statistics report (-m)
extern bool tflag;                 // define the debug symbol in the output (-t)
extern int lr2flag;                // two-token lookahead code requested (-2, counted)
extern int tracelevel;             // internal trace output (-z n); non-zero keeps the temp files
extern const char* default_prefix; // default name prefix of generated identifiers (-p)
extern char* protoname;            // path of the parser prototype (-P or the language default)
extern const char* grammarname;    // grammar file name as given, "-" for standard input
// Conflict examples and the automaton graph (-x, -g, -G, -n).
extern bool xflag;              // an example for every conflict (-x)
extern const char* dotname;     // the graph file (-g: "y.dot" with the file prefix; -G), or null
extern const char* graph_focus; // -n: a state number, a variable or "conflicts"; null for all

extern FILE* parserfile;       // the generated parser
extern FILE* headerfile;       // token definitions and value type, or null
extern FILE* listfile;         // the verbose listing, or null
extern const char* parsername; // their names as opened
extern const char* headername;
extern const char* listname;
extern bool proto_given; // the prototype was named with -P

// One temporary file. The file is created (exclusively, owner-only) when its name is made and
// stays reserved through the descriptor fd, so its path is never opened again for writing.
struct TempFile {
    const char* prefix; // "vort", "vora", "vorb" or "vord"
    char* name;         // the path, or null when no name was made
    int fd;             // descriptor of the created file, -1 when none
    FILE* stream;       // the stream currently open on it, or null
    bool exists;        // the file is on disk (created and not yet deleted)
};
extern TempFile tabletemp;  // table lists ("vort")
extern TempFile actiontemp; // action text ("vora")
extern TempFile uniontemp;  // Turbo Pascal value type ("vorb")
extern TempFile codetemp;   // Turbo Pascal user code ("vord")

// Lower-cases argument 0 in place, drops the extension of its last component, returns that
// component.
const char* progname(char* argv0);
// The help text of -h, on standard error.
void print_help();
// A stream on fd (which it then owns) that puts line directives into the text written to it;
// null when none can be made.
using StreamOpener = FILE* (*)(int fd, const char* name);
// Opens the parser file and, when named, the header and listing files (parsername,
// headername, listname); the parser and header files of C and C++ without -l through
// directive_stream. A failure ends the run with "Cannot write ...".
void open_outputs(StreamOpener directive_stream);
// A malloc'd copy of the text, and of the two texts joined; out of memory ends the run.
char* malloc_copy(const char* text);
char* malloc_join(const char* head, const char* tail);
// Prefixes an absolute path with ROOTDIR when it is set. The result is a new malloc'd text.
char* rootpath(const char* path);
// Keeps at most one character after the last "." of the path's last component.
void cut_extension(char* path);
// The directory temporary files go to: the first of dir, TMPDIR, ROOTDIR's /tmp and "." in
// which a file can be created; null when there is none.
const char* temp_dir(const char* dir);
// Names and creates a fresh temporary file in dir (or its fallback); false when none can be made.
bool tempname(TempFile& t, const char* dir);

// The run succeeded: the new parser and header files replace their targets.
void commit_outputs();
// The run failed: the new parser and header files are removed, the targets stay as they were.
// Async-signal-safe (unlink of names made when the files were opened), for the handlers too.
void remove_new_outputs();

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

[[noreturn]] void usage(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void cannot(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The program's own name for the usage texts, as computed by progname.
extern const char* program_name;

} // namespace vorg
