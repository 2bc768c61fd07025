// SPDX-License-Identifier: MIT
// The reporters every message of the run goes through: fatal errors, internal errors, warnings
// and counted errors, all on standard error, and the one way out of a run.
#pragma once

#include "base/memory.h"

#include <cstdint>

namespace vorg {

struct Settings;

// A place in the grammar file: its line and column (from 1; 0 when it is not known).
struct SourcePlace {
    int line = 0;
    int column = 0;
};

// The state of the run's messages.
struct Diagnostics {
    const char* grammarname = nullptr; // grammar file name as given, "-" for standard input
    bool warnings = true;              // warnings and counted errors are printed (-q clears it)
    int phasenum = 0;                  // 1 during "Parsing", 2 during "Post-Parse", and so on
    int lineno = 1;      // current line of the grammar file; the scanner and the raw-text
                         // readers advance it
    int nerrors = 0;     // recoverable errors counted so far
    int type_errors = 0; // value references without a type: the actions would not
                         // compile, so no parser is produced
    bool in_bug = false; // set while an internal error is being reported
    int tracelevel = 0;  // the internal trace on standard output (-z n), 0 for none
    // -e: a message with a place is written as FILE:LINE:COLUMN: error|warning: TEXT, with the
    // grammar's line and a caret under the place.
    bool editor_form = false;
    int column = 0;      // the column of the place the next message of "Parsing" names (the
                         // current token's, or where the reader stands), 0 if none
    int column_line = 0; // the line that column is on: on another line the column is not known
    const str* source = nullptr;             // the editor form: the grammar text read so far
    void (*report)(void* context) = nullptr; // the statistics report (set_statistics_report)
    void* report_context = nullptr;          // the records it reads
};

// The internal trace writes at the levels from..to: level 1 shows every step, each higher one
// leaves out the phases before the one it follows (the automaton up to 4, the tables up to 7).
inline bool tracing(const Diagnostics& diag, int from, int to) {
    return diag.tracelevel >= from && diag.tracelevel <= to;
}

#define VORG_PRINTF(f, a) __attribute__((format(printf, f, a)))

// The messages that end a run are written by the entry point once the run has unwound to it,
// from the text the RunEnd carries: a fatal error (with the file-and-line prefix during
// "Parsing", the statistics after it), an internal error as "Bug:" (a second one while it is
// reported exits at once), or "No parser produced" with the statistics. Each ends with status 1.
[[noreturn]] void fatal(const char* format, ...) VORG_PRINTF(1, 2);
[[noreturn]] void internal_error(const char* format, ...) VORG_PRINTF(1, 2);
[[noreturn]] void no_parser();
// The statistics report written before a fatal exit after "Parsing" and when no parser is
// produced. It reads the records of every phase, so the entry point installs it.
void set_statistics_report(Diagnostics& diag, void (*report)(void* context), void* context);
void statistics_report(Diagnostics& diag);
// Reports and returns; silent under -q.
void warn(const Diagnostics& diag, const char* format, ...) VORG_PRINTF(2, 3);
// A recoverable error: reported like a warning and counted in nerrors.
void count_error(Diagnostics& diag, const char* format, ...) VORG_PRINTF(2, 3);
// A value reference that has no type: reported like a warning and counted in type_errors. The
// grammar is read to its end; then the run stops with the no-parser stop.
void type_error(Diagnostics& diag, const char* format, ...) VORG_PRINTF(2, 3);
// A message of a later phase about a place of the grammar (an undefined or useless symbol),
// written even under -q: plain, or in the editor form at the place.
void error_at(const Diagnostics& diag, SourcePlace at, const char* format, ...) VORG_PRINTF(3, 4);
// A warning about a place of the grammar in any phase: plain with the file and the place's
// line ("g.y: line 4: "), or in the editor form at the place; silent under -q.
void warn_at(const Diagnostics& diag, SourcePlace at, const char* format, ...) VORG_PRINTF(3, 4);
// Writes into the header file (when open) and then the parser file (when open).
void printboth(const Settings& cfg, const char* format, ...) VORG_PRINTF(2, 3);
// How a run ends. Every early way out of a run throws a RunEnd to the entry point, which
// writes the message it carries, performs the ending's clean-up of the files (end_run) and
// returns the status, as it does when the phases return; only the signal handlers end the
// process themselves.
enum Ending {
    END_PLAIN,        // nothing to clean up (usage, -h)
    END_SUCCESS,      // the outputs are closed and put in place, the temporary files go
    END_FAILURE,      // the new outputs and the temporary files go
    END_CANNOT,       // a file could not be opened or made: whatever was made goes
    END_WRITE_FAILED, // a write failed: the outputs written so far and the temporary files go
};
enum EndMessage { MESSAGE_NONE, MESSAGE_FATAL, MESSAGE_BUG, MESSAGE_NO_PARSER };
struct RunEnd {
    int status;                        // the exit status of the run
    Ending how;                        // the clean-up it needs
    EndMessage message = MESSAGE_NONE; // the message still to be written
    char text[4096] = {};              // its text (fatal and internal errors)
};
// Writes the message a RunEnd carries.
void write_end_message(Diagnostics& diag, const RunEnd& end);
// The end of a run: the clean-up of an Ending (which may end the run differently, when a
// write fails on the way); returns the status.
int end_run(Settings& cfg, RunEnd end);
// Runs body and ends the run: with status 0 and the ending done when body returns by itself
// (a successful run ends without an exception), else as the RunEnd it throws says.
template <class F>
int guarded(Settings& cfg, Diagnostics& diag, F&& body, Ending done = END_PLAIN) {
    try {
        body();
    } catch (const RunEnd& end) {
        write_end_message(diag, end);
        return end_run(cfg, end);
    }
    return end_run(cfg, RunEnd{0, done});
}
// The end of a run with status 0 (success) or 1: closes and (unless -z keeps them)
// deletes the temporary files; on success the outputs are put in place.
[[noreturn]] void quit(int status);

} // namespace vorg
