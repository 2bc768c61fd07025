// The records the unit tests' phases work on: the generator's run object owns one set per
// run and passes them to the phases; a test process holds one set here and passes them alike.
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

inline Settings cfg;
inline Diagnostics diag;
inline Explain expl;
inline Outputs output;
inline Tables tb;
inline Automaton au;
inline Stats stats;
inline Grammar gr;
inline Reader rd;

} // namespace vorg
