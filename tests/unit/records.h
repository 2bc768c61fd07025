// SPDX-License-Identifier: MIT
// The records the unit tests' phases work on: the generator's run object owns one set per
// run and passes them to the phases; a test process holds one set here and passes them alike.
// Every test starts from fresh records and an empty allocator (records.cpp resets them before
// each test), so the tests also run one after another in one process. The records are never
// destroyed: a reset releases every block at once and makes them afresh in place.
#pragma once

#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"
#include "explain/explain.h"
#include "output/parser_output.h"
#include "reader/reader.h"
#include "tables/tables.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <unistd.h>

namespace vorg {

inline Options& options = *new Options; // the options cfg.opt reads, which the tests set
inline Settings& cfg = *new Settings(options);
inline Diagnostics& diag = *new Diagnostics;
inline Grammar& gr = *new Grammar;
inline Reader& rd = *new Reader;
inline Stats& stats = *new Stats;
inline Automaton& au = *new Automaton;
inline Tables& tb = *new Tables;
inline Outputs& output = *new Outputs;
inline Explain& expl = *new Explain;

// Closes and forgets the temporary files a step made and the temporary directory it looked up
// (the test owns the other names).
inline void drop_temps() {
    for (TempFile* t :
         {&cfg.files.tabletemp, &cfg.files.actiontemp, &cfg.files.uniontemp, &cfg.files.codetemp}) {
        if (t->stream) std::fclose(t->stream);
        if (t->fd >= 0) close(t->fd);
        if (t->exists) unlink(t->name);
        std::free(t->name);
        *t = TempFile{t->prefix, nullptr, -1, nullptr, false};
    }
    std::free(cfg.files.roottmp);
    cfg.files.roottmp = nullptr;
}

} // namespace vorg
