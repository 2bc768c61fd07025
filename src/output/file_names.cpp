// SPDX-License-Identifier: MIT
// The file names that the grammar's directives settle where the command line left them
// open (%output, %defines, %file-prefix, %verbose): what the command line chose, kept by
// set-up, and the names settled when the rules have been read, with the header and the
// listing they ask for opened. Reads the dialect settings; writes the settings' file names.
#include "output/parser_output.h"

#include "base/settings.h"

#include <cstdio>

namespace vorg {

void note_command_line(Settings& cfg, int argc, char** argv, const char* fileprefix,
                       bool parser_named, bool header_named, bool listing_named,
                       const char* const defaults[3]) {
    cfg.files.command_argc = argc;
    cfg.files.command_argv = argv;
    cfg.files.command_fileprefix = fileprefix;
    cfg.files.command_parser = parser_named;
    cfg.files.command_header = header_named;
    cfg.files.command_listing = listing_named;
    for (int k = 0; k < 3; k++) cfg.files.default_names[k] = defaults[k];
}

// A default name with the file prefix (when there is one) in place of its leading "y".
static str with_prefix(const char* name, const char* prefix) {
    if (!prefix || !*prefix) return str(name);
    str text(prefix);
    text += name + 1;
    return text;
}

void apply_dialect_names(Settings& cfg) {
    if (!cfg.files.default_names[0]) return; // no command line was read (the reader on its own)
    const char* prefix = cfg.files.command_fileprefix;
    if (!prefix && !cfg.dialect.file_prefix.empty()) prefix = cfg.dialect.file_prefix.c_str();
    if (!cfg.files.command_parser) {
        cfg.files.settled_names[0] = cfg.dialect.output_name.empty()
                                         ? with_prefix(cfg.files.default_names[0], prefix)
                                         : cfg.dialect.output_name;
        cfg.files.parsername = cfg.files.outputs[0].name = cfg.files.settled_names[0].c_str();
    }
    if (!cfg.files.command_header && (cfg.files.outputs[1].name || cfg.dialect.defines)) {
        cfg.files.settled_names[1] = cfg.dialect.header_name.empty()
                                         ? with_prefix(cfg.files.default_names[1], prefix)
                                         : cfg.dialect.header_name;
        cfg.files.headername = cfg.files.outputs[1].name = cfg.files.settled_names[1].c_str();
        if (!cfg.files.headerfile) open_header_file(cfg);
    }
    if (cfg.files.command_listing) return;
    str name = with_prefix(cfg.files.default_names[2], prefix);
    // A listing opened for -v under the default name moves to the directive's prefix.
    if (cfg.files.listfile &&
        (name == cfg.files.listname || rename(cfg.files.listname, name.c_str()) != 0))
        return;
    if (cfg.files.listfile || cfg.dialect.verbose) {
        cfg.files.settled_names[2] = name;
        cfg.files.listname = cfg.files.outputs[2].name = cfg.files.settled_names[2].c_str();
    }
}

void open_dialect_listing(Settings& cfg) {
    if (!cfg.dialect.verbose || cfg.files.listfile || !cfg.files.listname) return;
    open_listing_file(cfg);
}

} // namespace vorg
