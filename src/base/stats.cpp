// SPDX-License-Identifier: MIT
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
    if (!cfg.opt.mflag) return;
    if (stats.time_lastphase < 0) stats.time_lastphase = stats.time_start;
    long t = now();
    int32_t growth = static_cast<int32_t>(mem_current - stats.mem_lastphase);
    std::printf("%s (%ld, %dK)\n", name, t - stats.time_lastphase,
                static_cast<int16_t>((growth + 1023) / 1024));
    stats.time_lastphase = t;
    stats.mem_lastphase = mem_current;
}

// The count of that kind the grammar expects, -1 when it names none.
static int expected_count(Settings& cfg, bool shift_reduce) {
    if (shift_reduce) return cfg.dialect.expect_sr;
    return cfg.dialect.expect_rr >= 0 ? cfg.dialect.expect_rr : cfg.dialect.expect_sr >= 0 ? 0 : -1;
}

static uint32_t conflict_count(Stats& stats, bool shift_reduce) {
    return shift_reduce ? stats.sr_conflicts : stats.rr_conflicts;
}

bool conflict_count_expected(Settings& cfg, Stats& stats, bool shift_reduce) {
    int expected = expected_count(cfg, shift_reduce);
    return expected >= 0 && static_cast<uint32_t>(expected) == conflict_count(stats, shift_reduce);
}

bool conflicts_expected(Settings& cfg, Stats& stats) {
    return (stats.sr_conflicts == 0 || conflict_count_expected(cfg, stats, true)) &&
           (stats.rr_conflicts == 0 || conflict_count_expected(cfg, stats, false));
}

void check_expected_conflicts(Settings& cfg, Stats& stats) {
    bool failed = false;
    for (bool sr : {true, false}) {
        int expected = expected_count(cfg, sr);
        if (expected < 0 || conflict_count_expected(cfg, stats, sr)) continue;
        std::fprintf(stderr, "%ld %s/reduce conflicts, but %d expected\n",
                     (long)conflict_count(stats, sr), sr ? "shift" : "reduce", expected);
        failed = true;
    }
    if (failed) quit(1);
}

void report_conflict_count(Settings& cfg, Stats& stats, uint32_t count, const char* kind) {
    if (count == 0) return;
    if (!conflict_count_expected(cfg, stats, kind[0] == 's'))
        std::printf("%ld %s/reduce conflicts\n", (long)count, kind);
    if (cfg.files.listfile)
        std::fprintf(cfg.files.listfile, "%ld %s/reduce conflicts\n", (long)count, kind);
}

} // namespace vorg
