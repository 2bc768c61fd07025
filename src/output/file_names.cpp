// SPDX-License-Identifier: MIT
// The file names that the grammar's directives settle where the command line left them
// open (%output, %defines, %file-prefix, %verbose): what the command line chose, kept by
// set-up, and the names settled when the rules have been read, with the header and the
// listing they ask for opened. Reads the dialect settings; writes the settings' file names.
#include "output/parser_output.h"

#include "base/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vorg {

void note_command_line(Settings& cfg, int argc, char** argv, const char* fileprefix,
                       bool parser_named, bool header_named, bool listing_named,
                       const char* const defaults[3]) {
    cfg.command_argc = argc;
    cfg.command_argv = argv;
    cfg.command_fileprefix = fileprefix;
    cfg.command_parser = parser_named;
    cfg.command_header = header_named;
    cfg.command_listing = listing_named;
    for (int k = 0; k < 3; k++) cfg.default_names[k] = defaults[k];
}

// A default name with the file prefix (when there is one) in place of its leading "y".
static str with_prefix(const char* name, const char* prefix) {
    if (!prefix || !*prefix) return str(name);
    str text(prefix);
    text += name + 1;
    return text;
}

void apply_dialect_names(Settings& cfg) {
    if (!cfg.default_names[0]) return; // no command line was read (the reader on its own)
    const char* prefix = cfg.command_fileprefix;
    if (!prefix && !cfg.dialect.file_prefix.empty()) prefix = cfg.dialect.file_prefix.c_str();
    if (!cfg.command_parser) {
        cfg.settled_names[0] = cfg.dialect.output_name.empty()
                                   ? with_prefix(cfg.default_names[0], prefix)
                                   : cfg.dialect.output_name;
        cfg.parsername = cfg.outputs[0].name = cfg.settled_names[0].c_str();
    }
    if (!cfg.command_header && (cfg.outputs[1].name || cfg.dialect.defines)) {
        cfg.settled_names[1] = cfg.dialect.header_name.empty()
                                   ? with_prefix(cfg.default_names[1], prefix)
                                   : cfg.dialect.header_name;
        cfg.headername = cfg.outputs[1].name = cfg.settled_names[1].c_str();
        if (!cfg.headerfile &&
            !(cfg.headerfile = open_output(cfg, cfg.outputs[1], "vorh", cfg.header_opener)))
            cannot("write header file \"%s\": %s", cfg.headername, std::strerror(errno));
    }
    if (cfg.command_listing) return;
    str name = with_prefix(cfg.default_names[2], prefix);
    // A listing opened for -v under the default name moves to the directive's prefix.
    if (cfg.listfile && (name == cfg.listname || rename(cfg.listname, name.c_str()) != 0)) return;
    if (cfg.listfile || cfg.dialect.verbose) {
        cfg.settled_names[2] = name;
        cfg.listname = cfg.outputs[2].name = cfg.settled_names[2].c_str();
    }
}

void open_dialect_listing(Settings& cfg) {
    if (!cfg.dialect.verbose || cfg.listfile || !cfg.listname) return;
    cfg.outputs[2].name = cfg.listname;
    if (!(cfg.listfile = open_listing(cfg.outputs[2])))
        cannot("write listing file \"%s\": %s", cfg.listname, std::strerror(errno));
    for (int a = 0; a < cfg.command_argc; a++)
        std::fprintf(cfg.listfile, "%s ", cfg.command_argv[a]);
    std::fputs("\n\n", cfg.listfile);
}

} // namespace vorg
