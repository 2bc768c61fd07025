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

void report_statistics() {
    FILE* out = listfile ? listfile : stdout;
    if (listfile) {
        std::fprintf(out, "\n%d rules, %d tokens, %d variables, %d states\n", nrule - 3, ntoken,
                     nvar, nstate);
        mflag = true;
    }
    if (mflag) {
        std::fprintf(out, "Memory: max = %dK\n", static_cast<int>((mem_peak + 1023u) / 1024u));
        if (nstate > 0) {
            uint32_t ns = static_cast<uint32_t>(nstate);
            std::fprintf(out, "States: %ld wasted, %ld resets\n", (long)states_wasted,
                         (long)state_resets);
            std::fprintf(out, "Items: %ld, %ld kernel, (%ld,%ld) per state, ", (long)items_total,
                         (long)kernel_items, (long)(items_total / ns), (long)(kernel_items / ns));
            std::fprintf(out, "maxival=%d (%d w/s)\n", maxival, itemset_words);
            if (lalr_calls != 0)
                std::fprintf(out, "Lalr: %ld calls, %ld recurs, (%ld trans, %ld epred)\n",
                             (long)lalr_calls, (long)lalr_recurs, (long)lalr_trans,
                             (long)lalr_epred);
            std::fprintf(out, "Actions: %ld entries, gotos: %ld entries\n", (long)action_entries,
                         (long)goto_entries);
            std::fprintf(out, "Exceptions: %ld states, %ld entries\n", (long)exception_states,
                         (long)exception_entries);
            uint32_t t1 = action_entries + goto_entries + merge_saved;
            if (t1 != 0 && ns < merge_saved)
                std::fprintf(out, "List merging: %ld%%, ", (long)((merge_saved - ns) * 100u / t1));
            uint32_t t2 = table_bytes + simple_elim;
            if (t2 != 0)
                std::fprintf(out, "Simple state elim: %ld%%\n", (long)(simple_elim * 100u / t2));
            uint32_t t3 = table_bytes + errdefault_elim;
            if (t3 != 0)
                std::fprintf(out, "Error default elim: %ld%%\n",
                             (long)(errdefault_elim * 100u / t3));
            std::fprintf(out, "Optimizer: in %ld, out %ld\n", (long)optimizer_in,
                         (long)optimizer_out);
            std::fprintf(out, "Size of tables: %ld bytes\n", (long)table_bytes);
        }
        std::fprintf(out, "%ld seconds, final mem = %dK\n", seconds_since_start(),
                     static_cast<int>((mem_current + 1023u) / 1024u));
    }
    report_conflict_count(sr_conflicts, "shift");
    report_conflict_count(rr_conflicts, "reduce");
}

} // namespace vorg
