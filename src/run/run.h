// SPDX-License-Identifier: MIT
// The entry point: a whole run of vorg, and its own steps, the set-up of a run and the
// statistics report that reads the records of every phase.
#pragma once

#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"
#include "explain/explain.h"
#include "output/parser_output.h"
#include "reader/reader.h"
#include "tables/tables.h"

namespace vorg {

// The records of one run, made afresh by each run and passed to the phases that use them; the
// phases' parameters list them in this order.
struct Run {
    Options options;       // the command line's choices (setup)
    Settings cfg{options}; // the options read-only, the dialect settings, the files
    Diagnostics diag;      // the messages' state: grammar name, phase, line, counted errors
    Grammar gr;            // symbols, rules, the node pool (reader; squeezed by the analysis)
    Reader rd;             // the grammar reader's working state
    Stats stats;           // the statistics counters and the phase clock
    Automaton au;          // items, states and their storage, lookaheads
    Tables tb;             // action selection, renumbering, packing
    Outputs output;        // the prototype, the action starts, the line-directive streams
    Explain expl;          // the conflict examples and the graph
};

// Performs a run on the command line argv (argv[0] the program's name, lower-cased in place):
// messages, files and the exit status as the vorg program gives them. Returns the status.
// Every block the run took is released at its end, unless the process ends right after it
// (process_ends), when releasing them one by one would only cost time.
int run(int argc, char** argv, bool process_ends = false);

// Reads the options, composes and opens the files, names the temporary files and initialises
// the symbol table. Every failure ends the run.
void setup(Options& opt, Settings& cfg, Diagnostics& diag, Grammar& gr, Outputs& output, int argc,
           char** argv);
// The statistics report, to the listing file when one is open, else to standard output.
void report_statistics(Run& r);

// The command line's texts and names (command_line.cpp).
// Lower-cases argument 0 in place, drops the extension of its last component, returns that
// component.
const char* progname(char* argv0);
// This program's own file, for the files installed with it: as the system reports it, else
// argument 0 as given (with a slash, or found through PATH); a malloc'd path, or null.
char* find_program_file(const char* argv0);
// The help text of -h (on standard error) and --help (on standard output), naming the paths
// of the default prototypes of C, Turbo Pascal and C++ (indexed by Language).
void print_help(FILE* out, const char* const prototypes[3]);
// Writes the message (when given) and the usage text to standard error; ends the run.
[[noreturn]] void usage(Settings& cfg, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

} // namespace vorg
