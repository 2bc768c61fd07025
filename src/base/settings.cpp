// SPDX-License-Identifier: MIT
// The command line and the run's files: options, file-name composition, the opened parser,
// header and listing files with their first lines, and the temporary files.
#include "base/settings.h"

#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/signals.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace vorg {

bool pure_parser(const DialectSettings& d) {
    return d.pure;
}

bool uses_locations(const DialectSettings& d) {
    return d.locations;
}

bool classic_interface(const DialectSettings& d) {
    return !d.pure && d.parse_params.empty() && d.lex_params.empty();
}

static void remove_created_temps(Settings& cfg) {
    for (TempFile* t :
         {&cfg.files.tabletemp, &cfg.files.actiontemp, &cfg.files.uniontemp, &cfg.files.codetemp})
        remove_temp(*t);
    remove_new_outputs(cfg);
}

void cannot(const char* format, ...) {
    std::fputs("Cannot ", stderr);
    va_list ap;
    va_start(ap, format);
    std::vfprintf(stderr, format, ap);
    va_end(ap);
    std::fputc('\n', stderr);
    throw RunEnd{1, END_CANNOT};
}

char* malloc_copy(const char* text) {
    char* p = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    if (!p) out_of_memory();
    std::strcpy(p, text);
    return p;
}

char* malloc_join(const char* head, const char* tail) {
    size_t n = std::strlen(head);
    char* p = static_cast<char*>(std::malloc(n + std::strlen(tail) + 1));
    if (!p) out_of_memory();
    std::memcpy(p, head, n);
    std::strcpy(p + n, tail);
    return p;
}

char* rootpath(const char* path) {
    const char* root = std::getenv("ROOTDIR");
    if (!root || (path[0] != '/' && path[0] != '\\')) return malloc_copy(path);
    size_t n = std::strlen(root);
    if (n > 0 && (root[n - 1] == '/' || root[n - 1] == '\\')) n--;
    char* p = static_cast<char*>(std::malloc(n + std::strlen(path) + 1));
    if (!p) out_of_memory();
    std::memcpy(p, root, n);
    std::strcpy(p + n, path);
    return p;
}

// A directory in which a file can really be created.
static bool usable_dir(const char* dir) {
    struct stat st;
    return dir && stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && access(dir, W_OK | X_OK) == 0;
}

const char* temp_dir(Settings& cfg, const char* dir) {
    if (usable_dir(dir)) return dir;
    const char* tmpdir = std::getenv("TMPDIR");
    if (usable_dir(tmpdir)) return tmpdir;
    if (!cfg.files.roottmp) cfg.files.roottmp = rootpath("/tmp");
    if (usable_dir(cfg.files.roottmp)) return cfg.files.roottmp;
    if (usable_dir(".")) return ".";
    return nullptr;
}

// Creates a file of a fresh name in directory d: the prefix, the process identifier's low 16
// bits in four hexadecimal digits, "." and three letters from counter. A name already taken by
// another file is skipped. The descriptor, or -1 (errno tells why); *name gets the malloc'd name.
static int create_fresh(const char* d, const char* prefix, unsigned& counter, mode_t mode,
                        char** name) {
    size_t n = std::strlen(d);
    const char* slash = (n > 0 && (d[n - 1] == '/' || d[n - 1] == '\\')) ? "" : "/";
    unsigned pid = static_cast<unsigned>(getpid()) & 0xFFFF;
    for (unsigned tries = 0; tries < 26 * 26 * 26; tries++, counter++) {
        char tail[16];
        std::snprintf(tail, sizeof tail, "%04X.%c%c%c", pid, 'a' + (counter / 676) % 26,
                      'a' + (counter / 26) % 26, 'a' + counter % 26);
        char* p = static_cast<char*>(std::malloc(n + 1 + std::strlen(prefix) + 16));
        if (!p) return -1;
        std::sprintf(p, "%s%s%s%s", d, slash, prefix, tail);
        int fd = open(p, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            counter++;
            *name = p;
            return fd;
        }
        int e = errno;
        std::free(p);
        errno = e;
        if (e != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

bool tempname(Settings& cfg, TempFile& t, const char* dir) {
    const char* d = temp_dir(cfg, dir);
    if (!d) return false;
    int fd = create_fresh(d, t.prefix, cfg.files.temp_counter, 0600, &t.name);
    if (fd < 0) return false;
    t.fd = fd;
    t.exists = true;
    return true;
}

FILE* openfile(const char* name, const char* mode) {
    FILE* f = std::fopen(name, mode);
    if (!f) {
        std::fprintf(stderr, "Cannot %s file '%s': %s\n", mode[0] == 'r' ? "read" : "write", name,
                     std::strerror(errno));
        quit(1);
    }
    return f;
}

FILE* open_temp(TempFile& t, const char* mode) {
    close_temp(t);
    FILE* f = nullptr;
    if (t.fd >= 0 && lseek(t.fd, 0, SEEK_SET) == 0 && (mode[0] == 'r' || ftruncate(t.fd, 0) == 0)) {
        int fd = dup(t.fd);
        if (fd >= 0 && !(f = fdopen(fd, mode))) close(fd);
    }
    if (!f) {
        std::fprintf(stderr, "Cannot %s file '%s'\n", mode[0] == 'r' ? "read" : "write",
                     t.name ? t.name : t.prefix);
        quit(1);
    }
    t.stream = f;
    return f;
}

void close_temp(TempFile& t) {
    if (t.stream) close_output(t.stream, t.name);
}

void remove_temp(TempFile& t) {
    if (t.exists) {
        unlink(t.name);
        t.exists = false;
    }
}

void cut_extension(char* path) {
    char* base = path;
    for (char* p = path; *p; p++)
        if (*p == '/' || *p == '\\') base = p + 1;
    if (char* dot = std::strrchr(base, '.'); dot && dot[1]) dot[2] = '\0';
}

// The new file of an output whose target is a regular file or does not exist yet, in the
// target's directory (prefix "vorp" or "vorh"). A new target gets the mode a plain creation
// would give under the umask; a replaced one keeps its permission bits. -1 when no new file
// can be made there (the target is then written directly, as far as it can be).
static int create_beside(Settings& cfg, OutputFile& o, const char* prefix, const struct stat* old) {
    const char* slash = std::strrchr(o.name, '/');
    size_t n = slash ? static_cast<size_t>(slash - o.name) + 1 : 0;
    char* dir = static_cast<char*>(std::malloc(n + 2));
    if (!dir) return -1;
    std::memcpy(dir, n ? o.name : ".", n ? n : 1);
    dir[n ? n : 1] = '\0';
    int fd = create_fresh(dir, prefix, cfg.files.output_counter, old ? 0600 : 0666, &o.newname);
    std::free(dir);
    if (fd >= 0 && old && fchmod(fd, old->st_mode & 0777) != 0) {
        close(fd);
        unlink(o.newname);
        std::free(o.newname);
        o.newname = nullptr;
        return -1;
    }
    if (fd >= 0) o.pending = 1;
    return fd;
}

// Opens the parser or header file: a new file to be renamed over a regular (or missing)
// target at the end, or the target itself. In C and C++ without -l the stream writes the
// line directives. Null when the file cannot be written.
FILE* open_output(Settings& cfg, OutputFile& o, const char* prefix, StreamOpener directive_stream) {
    struct stat st;
    bool exists = lstat(o.name, &st) == 0;
    int fd = -1;
    if (exists ? S_ISREG(st.st_mode) : errno == ENOENT) {
        // Replacing it must not succeed where writing it would fail.
        if (exists && access(o.name, W_OK) != 0) return nullptr;
        fd = create_beside(cfg, o, prefix, exists ? &st : nullptr);
    }
    if (fd < 0) {
        fd = open(o.name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return nullptr;
        o.regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    }
    FILE* f = cfg.opt.language != LANG_PASCAL && !cfg.opt.lflag
                  ? directive_stream.open(directive_stream.context, fd, o.name)
                  : fdopen(fd, "w");
    if (!f) close(fd);
    return f;
}

// The listing, written directly as it goes: what a failed run got to is kept.
FILE* open_listing(OutputFile& o) {
    FILE* f = std::fopen(o.name, "w");
    struct stat st;
    o.regular = f && fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    return f;
}

void remove_new_outputs(Settings& cfg) {
    for (OutputFile& o : cfg.files.outputs)
        if (o.pending) {
            unlink(o.newname);
            o.pending = 0;
        }
}

void commit_outputs(Settings& cfg) {
    hold_signals();
    for (int k : {1, 0}) {
        OutputFile& o = cfg.files.outputs[k];
        if (!o.pending) continue;
        if (rename(o.newname, o.name) != 0) write_failed(o.name);
        o.pending = 0;
    }
}

void write_failed(const char* name) {
    std::fprintf(stderr, "Cannot write file '%s': %s\n", name, std::strerror(errno));
    throw RunEnd{1, END_WRITE_FAILED};
}

// The files a failed write leaves: the new outputs and the outputs written directly go, the
// streams are dropped, the temporary files go (unless they are kept).
static void drop_outputs(Settings& cfg) {
    remove_new_outputs(cfg);
    for (OutputFile& o : cfg.files.outputs)
        if (o.name && o.regular) unlink(o.name);
    for (FILE* f : {cfg.files.parserfile, cfg.files.headerfile, cfg.files.listfile})
        if (f) {
            clearerr(f);
            std::fclose(f); // the data is lost anyway; only the descriptor is released
        }
    cfg.files.parserfile = cfg.files.headerfile = cfg.files.listfile = nullptr;
    for (TempFile* t :
         {&cfg.files.tabletemp, &cfg.files.actiontemp, &cfg.files.uniontemp, &cfg.files.codetemp}) {
        if (t->stream) std::fclose(t->stream);
        t->stream = nullptr;
        if (!cfg.opt.keep_temps) remove_temp(*t);
    }
}

// A successful run has written everything: a failed write must not pass for success.
static void finish_outputs(Settings& cfg) {
    close_temp(cfg.files.actiontemp);
    close_temp(cfg.files.tabletemp);
    close_output(cfg.files.headerfile, cfg.files.headername);
    close_output(cfg.files.listfile, cfg.files.listname);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) write_failed("standard output");
    commit_outputs(cfg);
}

static void remove_temps_unless_kept(Settings& cfg) {
    if (cfg.opt.keep_temps) return;
    remove_temp(cfg.files.actiontemp);
    remove_temp(cfg.files.tabletemp);
    remove_temp(cfg.files.uniontemp);
    remove_temp(cfg.files.codetemp);
}

static void clean_up(Settings& cfg, Ending how) {
    switch (how) {
    case END_PLAIN:
        return;
    case END_SUCCESS:
        finish_outputs(cfg);
        remove_temps_unless_kept(cfg);
        return;
    case END_FAILURE:
        // A failed run leaves the outputs of the last good one in place.
        close_temp(cfg.files.actiontemp);
        close_temp(cfg.files.tabletemp);
        remove_new_outputs(cfg);
        remove_temps_unless_kept(cfg);
        return;
    case END_CANNOT:
        remove_created_temps(cfg);
        return;
    case END_WRITE_FAILED:
        drop_outputs(cfg);
        return;
    }
}

int end_run(Settings& cfg, RunEnd end) {

    for (;;) {
        try {
            clean_up(cfg, end.how);
            return end.status;
        } catch (const RunEnd& again) {
            end = again; // a write failed while the outputs were put in place
        }
    }
}

void release_options(Options& opt) {
    std::free(opt.protoname);
    std::free(opt.program_file);
    opt.protoname = opt.program_file = nullptr;
}

void release_files(Settings& s) {
    for (FILE** f : {&s.files.parserfile, &s.files.headerfile, &s.files.listfile})
        if (*f) {
            std::fclose(*f);
            *f = nullptr;
        }
    for (TempFile* t :
         {&s.files.tabletemp, &s.files.actiontemp, &s.files.uniontemp, &s.files.codetemp}) {
        if (t->stream) std::fclose(t->stream);
        if (t->fd >= 0) close(t->fd);
        t->stream = nullptr;
        t->fd = -1;
        std::free(t->name);
        t->name = nullptr;
    }
    for (OutputFile& o : s.files.outputs) {
        std::free(o.newname);
        o.newname = nullptr;
    }
    for (int i = 0; i < s.files.ncomposed; i++) std::free(s.files.composed[i]);
    s.files.ncomposed = 0;
    std::free(s.files.roottmp);
    s.files.roottmp = nullptr;
}

void close_output(FILE*& file, const char* name) {
    if (!file) return;
    bool bad = std::ferror(file) != 0;
    if (std::fclose(file) != 0) bad = true;
    file = nullptr;
    if (bad) write_failed(name);
}

void open_header_file(Settings& cfg) {
    cfg.files.outputs[1].name = cfg.files.headername;
    if (!(cfg.files.headerfile =
              open_output(cfg, cfg.files.outputs[1], "vorh", cfg.files.header_opener)))
        cannot("write header file \"%s\": %s", cfg.files.headername, std::strerror(errno));
}

void open_listing_file(Settings& cfg) {
    cfg.files.outputs[2].name = cfg.files.listname;
    if (!(cfg.files.listfile = open_listing(cfg.files.outputs[2])))
        cannot("write listing file \"%s\": %s", cfg.files.listname, std::strerror(errno));
    for (int a = 0; a < cfg.files.command_argc; a++)
        std::fprintf(cfg.files.listfile, "%s ", cfg.files.command_argv[a]);
    std::fputs("\n\n", cfg.files.listfile);
}

void open_outputs(Settings& cfg, StreamOpener directive_stream) {
    cfg.files.header_opener = directive_stream;
    cfg.files.outputs[0].name = cfg.files.parsername;
    cfg.files.outputs[1].name = cfg.files.headername;
    cfg.files.outputs[2].name = cfg.files.listname;
    if (cfg.files.headername) open_header_file(cfg);
    if (cfg.files.listname) open_listing_file(cfg);
    if (!(cfg.files.parserfile = open_output(cfg, cfg.files.outputs[0], "vorp", directive_stream)))
        cannot("write parser file \"%s\": %s", cfg.files.parsername, std::strerror(errno));
}

} // namespace vorg
