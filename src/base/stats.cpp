// Phase announcements, the statistics counters, the conflict-count lines and the stop for
// grammars that give no parser (the statistics report is the entry point's: run/report.cpp).
#include "base/stats.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"

#include <cstdio>
#include <ctime>

namespace vorg {

static long now() {
    return static_cast<long>(std::time(nullptr));
}

long seconds_since_start(const Stats& stats) {
    return now() - stats.time_start;
}

void start_clock(Stats& stats) {
    stats.time_start = now();
}

void phase(Settings& cfg, Diagnostics& diag, Stats& stats, const char* name) {
    diag.phasenum++;
    if (!cfg.mflag) return;
    if (stats.time_lastphase < 0) stats.time_lastphase = stats.time_start;
    long t = now();
    int32_t growth = static_cast<int32_t>(mem_current - stats.mem_lastphase);
    std::printf("%s (%ld, %dK)\n", name, t - stats.time_lastphase,
                static_cast<int16_t>((growth + 1023) / 1024));
    stats.time_lastphase = t;
    stats.mem_lastphase = mem_current;
}

void report_conflict_count(Settings& cfg, uint32_t count, const char* kind) {
    if (count == 0) return;
    std::printf("%ld %s/reduce conflicts\n", (long)count, kind);
    if (cfg.listfile) std::fprintf(cfg.listfile, "%ld %s/reduce conflicts\n", (long)count, kind);
}

} // namespace vorg
