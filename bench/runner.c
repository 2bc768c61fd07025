// SPDX-License-Identifier: MIT
/* Runs one command and measures it:  bench_runner RESULT COMMAND ARGS...
   writes "status wall_ns cpu_us maxrss_kib" to the file RESULT, where status is the exit
   status (128 + the signal for a killed command), cpu_us the user and system time and
   maxrss_kib the peak resident memory, both from wait4 of the command alone. The benchmark
   runs vorg through this small program because the peak resident memory of a child counts
   what the child held before its exec: a child forked from the large suite would report the
   suite's size. */
#define _GNU_SOURCE
#include <errno.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

int main(int argc, char** argv) {
    struct rusage use;
    int status = 0, result;
    long long start, wall;
    pid_t pid;
    FILE* out;
    if (argc < 3) {
        fprintf(stderr, "usage: bench_runner RESULT COMMAND ARGS...\n");
        return 2;
    }
    start = now_ns();
    pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    while (wait4(pid, &status, 0, &use) < 0)
        if (errno != EINTR) return 2;
    wall = now_ns() - start;
    result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    out = fopen(argv[1], "w");
    if (!out) return 2;
    fprintf(out, "%d %lld %lld %ld\n", result, wall,
            (long long)(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000000LL +
                use.ru_utime.tv_usec + use.ru_stime.tv_usec,
            use.ru_maxrss);
    return fclose(out) == 0 ? 0 : 2;
}
