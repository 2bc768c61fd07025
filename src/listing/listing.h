// SPDX-License-Identifier: MIT
// The verbose listing: the rules section, the state blocks, the conflict table or report and
// the rules never reduced. The state blocks are written from inside outact as it builds rows.
#pragma once

#include "base/memory.h"
#include "explain/explain.h"
#include "tables/tables.h"

#include <cstdint>

namespace vorg {

// The nine-character rule-number column.
using RuleTag = FixedText<32>;
RuleTag rule_tag(int rule);
// The trace dump of rules, variables and terminals (trace levels 1 to 3).
void dump_grammar(const Diagnostics& diag, Grammar& gr);
// The rules section of the listing.
void list_rules(Settings& cfg, Grammar& gr);
// State block, first part: "State %d", the listed items, a blank line.
void list_state_head(Settings& cfg, Grammar& gr, Automaton& au, int32_t state);
// State block, last part: the actions that differ from the default d, the default, the gotos.
// keys: the tokens whose entries may be non-zero, ascending.
void list_state_actions(Settings& cfg, Grammar& gr, Automaton& au, int32_t state,
                        const ActionCode* row, const int32_t* keys, int nkeys, ActionCode d);
// The conflict table (listing) or the conflict report (standard output).
void report_conflicts(Settings& cfg, Diagnostics& diag, Grammar& gr, Stats& stats, Automaton& au,
                      Tables& tb, Explain& expl);
// The rules never reduced; then releases the states and rule data no later step reads.
void rules_not_reduced(Settings& cfg, Grammar& gr, Automaton& au, Tables& tb);
// The reports above, as the table phase calls them, with the run's conflict examples.
TableReports listing_reports(Explain& expl);

} // namespace vorg
