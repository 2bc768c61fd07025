// SPDX-License-Identifier: MIT
// The signal table and its handlers. Handlers run asynchronously, so they use only
// async-signal-safe operations: write(2) for the report, unlink(2) for the temporary files,
// _exit(2) to end. The statistics report of an ordinary internal error needs buffered output
// and is therefore not written from a handler.
#include "base/signals.h"

#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/stats.h"

#include <csignal>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace vorg {

struct SignalRow {
    int number; // signal number, -1 for the end mark
    const char* text;
};

static const SignalRow signal_table[] = {
    {SIGILL, "illegal instruction"},
    {SIGBUS, "wild pointer (bus)"},
    {SIGSEGV, "wild pointer (seg)"},
    {SIGQUIT, "quit"},
#ifdef SIGEMT
    {SIGEMT, "sigemt"},
#endif
    {SIGSYS, "bad system call"},
    {SIGALRM, "Ding dong"},
    {-1, "strange signal"},
};

// The handlers' state, the only mutable state outside a run's records: whether a handler is
// running, and the records of the run in progress (null between runs), whose temporary files
// and new outputs a handler removes and whose phase and line it reports.
static volatile sig_atomic_t in_signal = 0;
static Settings* volatile watched_cfg = nullptr;
static const Diagnostics* volatile watched_diag = nullptr;

static void put(const char* text) {
    ssize_t r = write(2, text, std::strlen(text));
    (void)r;
}

static void put_number(int n) {
    char buf[16];
    int i = sizeof buf - 1;
    buf[i] = '\0';
    bool negative = n < 0;
    unsigned u = negative ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do buf[--i] = static_cast<char>('0' + u % 10);
    while ((u /= 10) != 0);
    if (negative) buf[--i] = '-';
    put(buf + i);
}

// The new parser and header files go in any case; the temporary files stay when kept.
static void unlink_temps() {
    Settings* cfg = watched_cfg;
    if (!cfg) return;
    remove_new_outputs(*cfg);
    if (cfg->opt.keep_temps) return;
    for (const TempFile* t : {&cfg->files.actiontemp, &cfg->files.tabletemp, &cfg->files.uniontemp,
                              &cfg->files.codetemp})
        if (t->exists) unlink(t->name);
}

static void on_interrupt(int) {
    unlink_temps();
    _exit(2);
}

static void on_signal(int number) {
    const Diagnostics* diag = watched_diag;
    if (in_signal != 0 || !diag || diag->in_bug) _exit(1);
    in_signal = 1;
    const SignalRow* row = signal_table;
    while (row->number != -1 && row->number != number) row++;
    put("\nBug:  ");
    if (diag->phasenum == 1) {
        put(diag->grammarname);
        put(": line ");
        put_number(diag->lineno);
        put(": ");
    }
    put(row->text);
    put("\n");
    unlink_temps();
    _exit(1);
}

void hold_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM}) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

void release_signals() {
    watched_cfg = nullptr;
    watched_diag = nullptr;
}

void catch_signals(Settings& cfg, const Diagnostics& diag) {
    watched_cfg = &cfg;
    watched_diag = &diag;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_signal;
    for (const SignalRow* row = signal_table; row->number != -1; row++)
        sigaction(row->number, &sa, nullptr);
    // The termination and hang-up signals (kill, a closed terminal) end the run as the
    // interrupt does.
    sa.sa_handler = on_interrupt;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
}

} // namespace vorg
