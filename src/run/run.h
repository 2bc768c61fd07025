// The entry point's own steps: the set-up of a run and the statistics report that reads the
// records of every phase.
#pragma once

namespace vorg {

// Reads the options, composes and opens the files, names the temporary files and initialises
// the symbol table. Every failure ends the run.
void setup(int argc, char** argv);
// The statistics report, to the listing file when one is open, else to standard output.
void report_statistics();

} // namespace vorg
