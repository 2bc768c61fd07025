// The reporters every message of the run goes through: fatal errors, internal errors, warnings
// and counted errors, all on standard error, and the clean exit that removes the temporary files.
#pragma once

#include <cstdint>

namespace vorg {

extern int phasenum; // 1 during "Parsing", 2 during "Post-Parse", and so on
extern int
    lineno; // current line of the grammar file; the scanner and the raw-text readers advance it
extern int nerrors; // recoverable errors counted so far
extern bool in_bug; // set while an internal error is being reported

#define VORG_PRINTF(f, a) __attribute__((format(printf, f, a)))

// Reports (with the file-and-line prefix during "Parsing", the statistics after it) and exits 1.
[[noreturn]] void fatal(const char* format, ...) VORG_PRINTF(1, 2);
// Reports a broken internal invariant as "Bug:" and exits 1; a second one exits at once.
[[noreturn]] void internal_error(const char* format, ...) VORG_PRINTF(1, 2);
// The statistics report written before a fatal exit after "Parsing" and when no parser is
// produced. It reads the records of every phase, so the entry point installs it.
void set_statistics_report(void (*report)());
void statistics_report();
// Reports and returns; silent under -q.
void warn(const char* format, ...) VORG_PRINTF(1, 2);
// A recoverable error: reported like a warning and counted in nerrors.
void count_error(const char* format, ...) VORG_PRINTF(1, 2);
// Writes into the header file (when open) and then the parser file (when open).
void printboth(const char* format, ...) VORG_PRINTF(1, 2);
// The clean exit: closes and (unless tracelevel is set) deletes the temporary files.
[[noreturn]] void quit(int status);

} // namespace vorg
