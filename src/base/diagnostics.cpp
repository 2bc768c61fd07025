// Message layout and suppression shared by every reporter, and the end of a run.
#include "base/diagnostics.h"

#include "base/settings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace vorg {

void set_statistics_report(void (*report)(void* context), void* context) {
    diag.report = report;
    diag.report_context = context;
}

void statistics_report() {
    if (diag.report) diag.report(diag.report_context);
}

static void vreport(const char* format, va_list ap) {
    std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
}

void fatal(const char* format, ...) {
    if (diag.phasenum == 1) std::fprintf(stderr, "%s, line %d:  ", cfg.grammarname, diag.lineno);
    va_list ap;
    va_start(ap, format);
    vreport(format, ap);
    va_end(ap);
    if (diag.phasenum > 1) statistics_report();
    quit(1);
}

void internal_error(const char* format, ...) {
    if (diag.in_bug) std::_Exit(1);
    diag.in_bug = true;
    std::fputs("\nBug:  ", stderr);
    if (diag.phasenum == 1) std::fprintf(stderr, "%s: line %d: ", cfg.grammarname, diag.lineno);
    va_list ap;
    va_start(ap, format);
    vreport(format, ap);
    va_end(ap);
    if (diag.phasenum > 1) statistics_report();
    quit(1);
}

static void vwarn(const char* format, va_list ap) {
    if (!cfg.warnings) return;
    if (diag.phasenum == 1) std::fprintf(stderr, "%s: line %d: ", cfg.grammarname, diag.lineno);
    vreport(format, ap);
}

void warn(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    vwarn(format, ap);
    va_end(ap);
}

void count_error(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    vwarn(format, ap);
    va_end(ap);
    diag.nerrors++;
}

void printboth(const char* format, ...) {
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
