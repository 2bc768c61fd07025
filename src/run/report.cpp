// SPDX-License-Identifier: MIT
// The statistics report: the sizes and counters of every phase, after the run or before a
// fatal exit.
#include "run/run.h"

#include "automaton/automaton.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/stats.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"

#include <cstdio>

namespace vorg {

void report_statistics(Run& r) {
    Settings& cfg = r.cfg;
    const Automaton& au = r.au;
    Stats& stats = r.stats;
    const Grammar& gr = r.gr;
    FILE* out = cfg.files.listfile ? cfg.files.listfile : stdout;
    if (cfg.files.listfile) {
        std::fprintf(out, "\n%d rules, %d tokens, %d variables, %d states\n", gr.nrule - 3,
                     gr.ntoken, gr.nvar, au.nstate);
    }
    if (cfg.opt.mflag || cfg.files.listfile) {
        std::fprintf(out, "Memory: max = %dK\n", static_cast<int>((mem_peak + 1023u) / 1024u));
        if (au.nstate > 0) {
            uint32_t ns = static_cast<uint32_t>(au.nstate);
            std::fprintf(out, "States: %ld wasted, %ld resets\n", (long)stats.states_wasted,
                         (long)stats.state_resets);
            std::fprintf(out, "Items: %ld, %ld kernel, (%ld,%ld) per state, ",
                         (long)stats.items_total, (long)stats.kernel_items,
                         (long)(stats.items_total / ns), (long)(stats.kernel_items / ns));
            std::fprintf(out, "maxival=%d (%d w/s)\n", gr.maxival, gr.itemset_words);
            if (stats.lalr_calls != 0)
                std::fprintf(out, "Lalr: %ld calls, %ld recurs, (%ld trans, %ld epred)\n",
                             (long)stats.lalr_calls, (long)stats.lalr_recurs,
                             (long)stats.lalr_trans, (long)stats.lalr_epred);
            std::fprintf(out, "Actions: %ld entries, gotos: %ld entries\n",
                         (long)stats.action_entries, (long)stats.goto_entries);
            std::fprintf(out, "Exceptions: %ld states, %ld entries\n", (long)stats.exception_states,
                         (long)stats.exception_entries);
            uint32_t t1 = stats.action_entries + stats.goto_entries + stats.merge_saved;
            if (t1 != 0 && ns < stats.merge_saved)
                std::fprintf(out, "List merging: %ld%%, ",
                             (long)((stats.merge_saved - ns) * 100u / t1));
            uint32_t t2 = stats.table_bytes + stats.simple_elim;
            if (t2 != 0)
                std::fprintf(out, "Simple state elim: %ld%%\n",
                             (long)(stats.simple_elim * 100u / t2));
            uint32_t t3 = stats.table_bytes + stats.errdefault_elim;
            if (t3 != 0)
                std::fprintf(out, "Error default elim: %ld%%\n",
                             (long)(stats.errdefault_elim * 100u / t3));
            std::fprintf(out, "Optimizer: in %ld, out %ld\n", (long)stats.optimizer_in,
                         (long)stats.optimizer_out);
            std::fprintf(out, "Size of tables: %ld bytes\n", (long)stats.table_bytes);
        }
        std::fprintf(out, "%ld seconds, final mem = %dK\n", seconds_since_start(stats),
                     static_cast<int>((mem_current + 1023u) / 1024u));
    }
    report_conflict_count(cfg, stats, stats.sr_conflicts, "shift");
    report_conflict_count(cfg, stats, stats.rr_conflicts, "reduce");
}

} // namespace vorg
