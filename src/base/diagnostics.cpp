// SPDX-License-Identifier: MIT
// Message layout and suppression shared by every reporter, and the end of a run.
#include "base/diagnostics.h"

#include "base/settings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vorg {

// Stores the callback and its context as a pair; the context is handed back unchanged on each
// report, and a null callback turns reporting off.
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
    // The text is formatted into the thrown object itself, so it outlives the caller's arguments
    // during unwinding; vsnprintf cuts a message that exceeds the array.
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
        // Any RunEnd thrown by the callback lands here, even a quit(0), and the process ends with
        // status 1 without unwinding further.
        std::_Exit(1);
    }
}

// The editor form of a message at a place: FILE:LINE:COLUMN: error|warning: TEXT (a warning
// without its "Warning: "), then the grammar's line and a caret under the column (the line's
// tabs kept, so that the caret stands under the place in any tab width).
static void editor_message(const Diagnostics& diag, bool error, SourcePlace at, const char* text) {
    const char* body = text;
    if (!error && std::strncmp(body, "Warning: ", 9) == 0) body += 9;
    int column = at.column > 0 ? at.column : 1;
    std::fprintf(stderr, "%s:%d:%d: %s: %s\n", diag.grammarname, at.line, column,
                 error ? "error" : "warning", body);
    if (!diag.source) return;
    // The line's text, as far as it has been read.
    const str& s = *diag.source;
    size_t start = 0;
    for (int line = 1; line < at.line && start != str::npos; line++) {
        start = s.find('\n', start);
        if (start != str::npos) start++;
    }
    if (start == str::npos || start >= s.size()) return;
    size_t end = s.find('\n', start);
    str line = s.substr(start, end == str::npos ? str::npos : end - start);
    std::fprintf(stderr, "%s\n", line.c_str());
    for (int i = 0; i + 1 < column; i++)
        std::fputc(static_cast<size_t>(i) < line.size() && line[static_cast<size_t>(i)] == '\t'
                       ? '\t'
                       : ' ',
                   stderr);
    std::fputs("^\n", stderr);
}

// The column of the place the reader stands at, when it is known on the current line.
static int here(const Diagnostics& diag) {
    return diag.column_line == diag.lineno ? diag.column : 0;
}

static void veditor_message(const Diagnostics& diag, bool error, SourcePlace at, const char* format,
                            va_list ap) {
    char text[4096];
    std::vsnprintf(text, sizeof text, format, ap);
    editor_message(diag, error, at, text);
}

void write_end_message(Diagnostics& diag, const RunEnd& end) {
    switch (end.message) {
    case MESSAGE_NONE:
        return;
    case MESSAGE_FATAL:
        if (diag.phasenum == 1 && diag.editor_form) {
            editor_message(diag, true, SourcePlace{diag.lineno, here(diag)}, end.text);
            return;
        }
        if (diag.phasenum == 1)
            std::fprintf(stderr, "%s, line %d:  ", diag.grammarname, diag.lineno);
        std::fprintf(stderr, "%s\n", end.text);
        if (diag.phasenum > 1) report_before_end(diag);
        return;
    case MESSAGE_BUG:
        if (diag.in_bug) std::_Exit(1);
        diag.in_bug = true;
        std::fputs("\nBug:  ", stderr);
        if (diag.phasenum == 1)
            std::fprintf(stderr, "%s: line %d: ", diag.grammarname, diag.lineno);
        std::fprintf(stderr, "%s\n", end.text);
        if (diag.phasenum > 1) report_before_end(diag);
        return;
    case MESSAGE_NO_PARSER:
        std::fputs("\nNo parser produced\n", stderr);
        report_before_end(diag);
        return;
    }
}

// A warning or an error at a place of the grammar (none when its line is 0): in the editor
// form, or after "FILE: line N: ".
static void vmessage_at(const Diagnostics& diag, bool error, SourcePlace at, const char* format,
                        va_list ap) {
    if (!diag.warnings) return;
    if (diag.editor_form && at.line > 0) {
        veditor_message(diag, error, at, format, ap);
        return;
    }
    if (at.line > 0) std::fprintf(stderr, "%s: line %d: ", diag.grammarname, at.line);
    vreport(format, ap);
}

// The same at the place being read while the grammar is read, and at none afterwards.
static void vmessage(const Diagnostics& diag, bool error, const char* format, va_list ap) {
    SourcePlace at = diag.phasenum == 1 ? SourcePlace{diag.lineno, here(diag)} : SourcePlace{};
    vmessage_at(diag, error, at, format, ap);
}

void warn(const Diagnostics& diag, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    vmessage(diag, false, format, ap);
    va_end(ap);
}

// A message that is reported like a warning, as an error, and counted.
static void vcount(const Diagnostics& diag, int& count, const char* format, va_list ap) {
    vmessage(diag, true, format, ap);
    count++;
}

void warn_at(const Diagnostics& diag, SourcePlace at, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    vmessage_at(diag, false, at, format, ap);
    va_end(ap);
}

void error_at(const Diagnostics& diag, SourcePlace at, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    if (diag.editor_form && at.line > 0)
        veditor_message(diag, true, at, format, ap);
    else
        vreport(format, ap);
    va_end(ap);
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
    if (cfg.files.headerfile) {
        va_start(ap, format);
        std::vfprintf(cfg.files.headerfile, format, ap);
        va_end(ap);
    }
    if (cfg.files.parserfile) {
        va_start(ap, format);
        std::vfprintf(cfg.files.parserfile, format, ap);
        va_end(ap);
    }
}

// Throws rather than exits, so destructors run on the way to the handler.
void quit(int status) {
    throw RunEnd{status, status == 0 ? END_SUCCESS : END_FAILURE};
}

} // namespace vorg
