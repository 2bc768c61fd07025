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

namespace vorg {

inline Settings& cfg = *new Settings;
inline Diagnostics& diag = *new Diagnostics;
inline Grammar& gr = *new Grammar;
inline Reader& rd = *new Reader;
inline Stats& stats = *new Stats;
inline Automaton& au = *new Automaton;
inline Tables& tb = *new Tables;
inline Outputs& output = *new Outputs;
inline Explain& expl = *new Explain;

} // namespace vorg
