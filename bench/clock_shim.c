// SPDX-License-Identifier: MIT
/* Preloaded into vorg by the benchmark: vorg reads the clock in whole seconds once at its
   start, once per phase announcement of -m and once for the closing report, which is too
   coarse for phases that take milliseconds. This library takes the place of time(): it
   returns the same whole seconds and appends the monotonic time in nanoseconds of each call
   to the file named by VORG_BENCH_CLOCK, one number a line, so the phase boundaries that
   -m prints can be timed finely. A vorg linked wholly static loads no preloaded library: the
   suite then runs bench_vorg, which has this file linked in as __wrap_time (BENCH_WRAPPED),
   put in the place of time() by the linker's --wrap=time. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int log_fd = -2; /* -2 before the first call, -1 when there is no log */

#ifdef BENCH_WRAPPED
#define BENCH_TIME __wrap_time
time_t __wrap_time(time_t* out);
#else
#define BENCH_TIME time
#endif

time_t BENCH_TIME(time_t* out) {
    struct timespec mono, real;
    clock_gettime(CLOCK_MONOTONIC, &mono);
    clock_gettime(CLOCK_REALTIME, &real);
    if (log_fd == -2) {
        const char* name = getenv("VORG_BENCH_CLOCK");
        log_fd = name ? open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }
    if (log_fd >= 0) {
        char line[32];
        int n = snprintf(line, sizeof line, "%lld\n",
                         (long long)mono.tv_sec * 1000000000LL + mono.tv_nsec);
        if (write(log_fd, line, (size_t)n) != n) log_fd = -1;
    }
    if (out) *out = real.tv_sec;
    return real.tv_sec;
}
