// Phase announcements, the statistics counters, the conflict-count lines and the stop for
// grammars that give no parser (the statistics report is the entry point's: run/report.cpp).
#include "base/stats.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"

#include <cstdio>
#include <ctime>

namespace vorg {

uint32_t states_wasted, state_resets, items_total, kernel_items;
uint32_t lalr_calls, lalr_recurs, lalr_trans, lalr_epred;
uint32_t action_entries, goto_entries, exception_states, exception_entries;
uint32_t merge_saved, simple_elim, errdefault_elim, optimizer_in, optimizer_out, table_bytes;
uint32_t sr_conflicts, rr_conflicts;

static long time_start;
static long time_lastphase = -1;
static uint32_t mem_lastphase = 0;

static long now() {
    return static_cast<long>(std::time(nullptr));
}

long seconds_since_start() {
    return now() - time_start;
}

void start_clock() {
    time_start = now();
}

void phase(const char* name) {
    phasenum++;
    if (!mflag) return;
    if (time_lastphase < 0) time_lastphase = time_start;
    long t = now();
    int32_t growth = static_cast<int32_t>(mem_current - mem_lastphase);
    std::printf("%s (%ld, %dK)\n", name, t - time_lastphase,
                static_cast<int16_t>((growth + 1023) / 1024));
    time_lastphase = t;
    mem_lastphase = mem_current;
}

void report_conflict_count(uint32_t count, const char* kind) {
    if (count == 0) return;
    std::printf("%ld %s/reduce conflicts\n", (long)count, kind);
    if (listfile) std::fprintf(listfile, "%ld %s/reduce conflicts\n", (long)count, kind);
}

void no_parser() {
    std::fputs("\nNo parser produced\n", stderr);
    statistics_report();
    quit(1);
}

} // namespace vorg
