// Message layout and suppression shared by every reporter, and the end of a run.
#include "base/diagnostics.h"

#include "base/settings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace vorg {

int phasenum = 0;
int lineno = 1;
int nerrors = 0;
bool in_bug = false;

static void (*installed_report)() = nullptr;

void set_statistics_report(void (*report)()) {
    installed_report = report;
}

void statistics_report() {
    if (installed_report) installed_report();
}

static void vreport(const char* format, va_list ap) {
    std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
}

void fatal(const char* format, ...) {
    if (phasenum == 1) std::fprintf(stderr, "%s, line %d:  ", grammarname, lineno);
    va_list ap;
    va_start(ap, format);
    vreport(format, ap);
    va_end(ap);
    if (phasenum > 1) statistics_report();
    quit(1);
}

void internal_error(const char* format, ...) {
    if (in_bug) std::_Exit(1);
    in_bug = true;
    std::fputs("\nBug:  ", stderr);
    if (phasenum == 1) std::fprintf(stderr, "%s: line %d: ", grammarname, lineno);
    va_list ap;
    va_start(ap, format);
    vreport(format, ap);
    va_end(ap);
    if (phasenum > 1) statistics_report();
    quit(1);
}

static void vwarn(const char* format, va_list ap) {
    if (!warnings) return;
    if (phasenum == 1) std::fprintf(stderr, "%s: line %d: ", grammarname, lineno);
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
    nerrors++;
}

void printboth(const char* format, ...) {
    va_list ap;
    if (headerfile) {
        va_start(ap, format);
        std::vfprintf(headerfile, format, ap);
        va_end(ap);
    }
    if (parserfile) {
        va_start(ap, format);
        std::vfprintf(parserfile, format, ap);
        va_end(ap);
    }
}

void quit(int status) {
    throw RunEnd{status, status == 0 ? END_SUCCESS : END_FAILURE};
}

} // namespace vorg
