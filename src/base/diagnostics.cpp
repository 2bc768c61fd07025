// Message layout and suppression shared by every reporter, and the end of a run.
#include "base/diagnostics.h"

#include "base/settings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace vorg {

void set_statistics_report(Diagnostics& diag, void (*report)(void* context), void* context) {
    diag.report = report;
    diag.report_context = context;
}

void statistics_report(Diagnostics& diag) {
    if (diag.report) diag.report(diag.report_context);
}

static void vreport(const char* format, va_list ap) {
    std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
}

// Ends the run with a message for the entry point to write.
[[noreturn]] static void end_with(EndMessage message, const char* format, va_list ap) {
    RunEnd end{1, END_FAILURE, message};
    std::vsnprintf(end.text, sizeof end.text, format, ap);
    throw end;
}

void fatal(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    end_with(MESSAGE_FATAL, format, ap);
}

void internal_error(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    end_with(MESSAGE_BUG, format, ap);
}

void no_parser() {
    throw RunEnd{1, END_FAILURE, MESSAGE_NO_PARSER};
}

// The statistics of a run that ends early; an internal error while they are written ends
// the process at once.
static void report_before_end(Diagnostics& diag) {
    try {
        statistics_report(diag);
    } catch (const RunEnd&) {
        std::_Exit(1);
    }
}

void write_end_message(Diagnostics& diag, const RunEnd& end) {
    switch (end.message) {
    case MESSAGE_NONE:
        return;
    case MESSAGE_FATAL:
        if (diag.phasenum == 1) std::fprintf(stderr, "%s, line %d:  ", diag.grammarname, diag.lineno);
        std::fprintf(stderr, "%s\n", end.text);
        if (diag.phasenum > 1) report_before_end(diag);
        return;
    case MESSAGE_BUG:
        if (diag.in_bug) std::_Exit(1);
        diag.in_bug = true;
        std::fputs("\nBug:  ", stderr);
        if (diag.phasenum == 1) std::fprintf(stderr, "%s: line %d: ", diag.grammarname, diag.lineno);
        std::fprintf(stderr, "%s\n", end.text);
        if (diag.phasenum > 1) report_before_end(diag);
        return;
    case MESSAGE_NO_PARSER:
        std::fputs("\nNo parser produced\n", stderr);
        report_before_end(diag);
        return;
    }
}

static void vwarn(const Diagnostics& diag, const char* format, va_list ap) {
    if (!diag.warnings) return;
    if (diag.phasenum == 1) std::fprintf(stderr, "%s: line %d: ", diag.grammarname, diag.lineno);
    vreport(format, ap);
}

void warn(const Diagnostics& diag, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    vwarn(diag, format, ap);
    va_end(ap);
}

// A message that is reported like a warning and counted.
static void vcount(const Diagnostics& diag, int& count, const char* format, va_list ap) {
    vwarn(diag, format, ap);
    count++;
}

void count_error(Diagnostics& diag, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    vcount(diag, diag.nerrors, format, ap);
    va_end(ap);
}

void type_error(Diagnostics& diag, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    vcount(diag, diag.type_errors, format, ap);
    va_end(ap);
}

void printboth(const Settings& cfg, const char* format, ...) {
    va_list ap;
    if (cfg.headerfile) {
        va_start(ap, format);
        std::vfprintf(cfg.headerfile, format, ap);
        va_end(ap);
    }
    if (cfg.parserfile) {
        va_start(ap, format);
        std::vfprintf(cfg.parserfile, format, ap);
        va_end(ap);
    }
}

void quit(int status) {
    throw RunEnd{status, status == 0 ? END_SUCCESS : END_FAILURE};
}

} // namespace vorg
