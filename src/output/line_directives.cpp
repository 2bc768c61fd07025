// SPDX-License-Identifier: MIT
// Line directives of the C and C++ output. The parser and header files are cookie streams over
// their descriptors: every byte passes through filter_write, which counts the file's lines and
// the text's own lines and, at the start of a line, compares where the compiler would place
// that line with where its text comes from, writing "#line N "FILE"" when the two differ.
// The writers announce each change of origin with text_from; the announcement flushes the
// stdio buffer first, so it takes effect exactly at the byte written next.
#include "output/line_directives.h"

#include "output/parser_output.h"

#include "base/memory.h"
#include "base/settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vorg {

namespace {

LineFilter* filter_of(Outputs& output, FILE* f) {
    for (LineFilter& lf : output.lines.filters)
        if (f && lf.stream == f) return &lf;
    return nullptr;
}

const char* origin_name(const LineFilter& f, TextOrigin origin) {
    if (origin == FROM_GRAMMAR) return f.grammar_name;
    if (origin == FROM_PROTOTYPE) return f.prototype_name;
    return f.name;
}

bool flush_buffer(LineFilter& f) {
    size_t done = 0;
    while (done < f.used) {
        ssize_t n = write(f.fd, f.buffer + done, f.used - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            f.error = n < 0 ? errno : EIO;
            f.used = 0;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    f.used = 0;
    return true;
}

void put_bytes(LineFilter& f, const char* data, size_t size) {
    while (size > 0 && f.error == 0) {
        if (f.used == sizeof f.buffer && !flush_buffer(f)) return;
        size_t n = std::min(size, sizeof f.buffer - f.used);
        std::memcpy(f.buffer + f.used, data, n);
        f.used += n;
        data += n;
        size -= n;
    }
}

// One character of a C string literal: length of its text in out.
int c_escape(unsigned char c, bool controls, char out[5]) {
    if (c == '"' || c == '\\') {
        out[0] = '\\';
        out[1] = static_cast<char>(c);
        return 2;
    }
    if (controls && (c < 0x20 || c == 0x7f)) {
        std::snprintf(out, 5, "\\%03o", c);
        return 4;
    }
    out[0] = static_cast<char>(c);
    return 1;
}

// The line the compiler gives the current line of the file, and the line its text has.
long presumed_line(const LineFilter& f) {
    return f.presumed.line + (f.file_lines - f.presumed.at_count);
}
long wanted_line(const LineFilter& f) {
    if (f.wanted.origin == FROM_OUTPUT) return f.file_lines + 1;
    return f.wanted.line + (f.text_lines - f.wanted.at_count);
}
bool misplaced(const LineFilter& f) {
    return f.wanted.origin != f.presumed.origin || wanted_line(f) != presumed_line(f);
}

void put_directive(LineFilter& f) {
    // A return to the file's own lines names the line after the directive.
    long line = f.wanted.origin == FROM_OUTPUT ? f.file_lines + 2 : wanted_line(f);
    char head[32];
    int n = std::snprintf(head, sizeof head, "#line %ld \"", line);
    put_bytes(f, head, static_cast<size_t>(n));
    for (const unsigned char* p =
             reinterpret_cast<const unsigned char*>(origin_name(f, f.wanted.origin));
         *p; p++) {
        char e[5];
        put_bytes(f, e, static_cast<size_t>(c_escape(*p, true, e)));
    }
    put_bytes(f, "\"\n", 2);
    f.file_lines++;
    f.presumed = {f.wanted.origin, line, f.file_lines};
}

ssize_t filter_write(void* cookie, const char* data, size_t size) {
    LineFilter& f = *static_cast<LineFilter*>(cookie);
    for (size_t i = 0; i < size && f.error == 0;) {
        if (data[i] != '\n') {
            if (f.boundary && !f.line_start && misplaced(f)) {
                put_bytes(f, "\n", 1);
                f.file_lines++;
                f.line_start = true;
            }
            if (f.line_start) {
                if (misplaced(f)) put_directive(f);
                f.line_start = false;
                f.kind = LINE_BLANK;
            }
        }
        f.boundary = false;
        const void* nl = std::memchr(data + i, '\n', size - i);
        size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - data) + 1 : size;
        for (size_t k = i; f.kind == LINE_BLANK && k < end; k++)
            if (data[k] != ' ' && data[k] != '\t')
                f.kind = data[k] == '#' ? LINE_DIRECTIVE : LINE_CODE;
        put_bytes(f, data + i, end - i);
        if (nl) {
            f.file_lines++;
            f.text_lines++;
            f.line_start = true;
        }
        i = end;
    }
    if (f.error) {
        errno = f.error;
        return -1;
    }
    return static_cast<ssize_t>(size);
}

int filter_close(void* cookie) {
    LineFilter& f = *static_cast<LineFilter*>(cookie);
    if (f.error == 0) flush_buffer(f);
    if (close(f.fd) != 0 && f.error == 0) f.error = errno;
    f.fd = -1;
    f.stream = nullptr;
    if (f.error) {
        errno = f.error;
        return -1;
    }
    return 0;
}

} // namespace

void rename_directive_stream(Outputs& output, FILE* f, const char* name) {
    if (LineFilter* lf = filter_of(output, f)) lf->name = name;
}

FILE* open_directive_stream(Outputs& output, int fd, const char* name) {
    LineFilter* f =
        output.lines.filters[0].stream ? &output.lines.filters[1] : &output.lines.filters[0];
    if (f->stream) return nullptr;
    f->fd = fd;
    f->name = name;
    f->grammar_name = output.lines.grammar_name;
    f->prototype_name = output.lines.prototype_name;
    f->file_lines = f->text_lines = 0;
    f->line_start = true;
    f->boundary = false;
    f->kind = LINE_BLANK;
    f->wanted = f->presumed = {FROM_OUTPUT, 1, 0};
    f->error = 0;
    f->used = 0;
    cookie_io_functions_t io = {nullptr, filter_write, nullptr, filter_close};
    f->stream = fopencookie(f, "w", io);
    return f->stream;
}

// An origin announced for text written aside, the action text or the held first part of the
// output files, is recorded at its offset, to take effect when the text is copied.
static void record(Settings& cfg, Outputs& output, FILE* f, TextOrigin origin, int line,
                   bool resume) {
    if (!f || cfg.opt.language == LANG_PASCAL || cfg.opt.lflag) return;
    if (f == cfg.files.actiontemp.stream) {
        output.lines.action_origins.push_back({std::ftell(f), origin, line, resume});
    } else if (HeldText* h = held_text(output, f)) {
        std::fflush(f);
        h->marks.push_back({static_cast<long>(h->text.size()), origin, line, resume});
    }
}

void text_from(Settings& cfg, Outputs& output, FILE* f, TextOrigin origin, int line) {
    if (origin == FROM_PROTOTYPE && !output.lines.prototype_from_file) origin = FROM_OUTPUT;
    LineFilter* lf = filter_of(output, f);
    if (!lf) return record(cfg, output, f, origin, line, false);
    std::fflush(f);
    // Grammar text gets lines of its own; generated and prototype text may share a line.
    lf->boundary = !lf->line_start && (origin == FROM_GRAMMAR || lf->wanted.origin == FROM_GRAMMAR);
    lf->wanted = {origin, line, lf->text_lines};
}

void text_resumes_at(Settings& cfg, Outputs& output, FILE* f, int line) {
    LineFilter* lf = filter_of(output, f);
    if (!lf) return record(cfg, output, f, FROM_GRAMMAR, line, true);
    std::fflush(f);
    // The text written next is on the given line. In the middle of a line the rest goes on a
    // line of its own, unless the line is a preprocessor directive, which must stay whole.
    lf->wanted = {lf->wanted.origin, line, lf->text_lines};
    lf->boundary = !lf->line_start && lf->kind != LINE_DIRECTIVE;
}

void set_prototype_origin(Outputs& output, bool from_file) {
    output.lines.prototype_from_file = from_file;
}

void action_text_at(Settings& cfg, Outputs& output, long offset) {
    while (output.lines.next_action_origin < output.lines.action_origins.size() &&
           output.lines.action_origins[output.lines.next_action_origin].offset <= offset) {
        const TextMark& a = output.lines.action_origins[output.lines.next_action_origin++];
        if (a.resume)
            text_resumes_at(cfg, output, cfg.files.parserfile, a.line);
        else
            text_from(cfg, output, cfg.files.parserfile, a.origin, a.line);
    }
}

void clear_action_origins(Outputs& output) {
    output.lines.action_origins = vec<TextMark>();
    output.lines.next_action_origin = 0;
}

void put_c_string_body(FILE* f, const char* text, bool controls) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
        char e[5];
        std::fwrite(e, 1, static_cast<size_t>(c_escape(*p, controls, e)), f);
    }
}

} // namespace vorg
