// SPDX-License-Identifier: MIT
// One run of vorg: reads a grammar, builds its LALR(1) automaton and writes a table-driven
// parser. The phases run once each, in this order; each reads only what the earlier ones left.
#include "run/run.h"

#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/signals.h"
#include "base/stats.h"
#include "explain/explain.h"
#include "listing/listing.h"
#include "output/parser_output.h"
#include "reader/reader.h"
#include "tables/tables.h"

#include <cstdio>

namespace vorg {

// The phases of one run; a failure ends it early through quit (or another way out).
static void run_phases(Run& r, int argc, char** argv) {
    Settings& cfg = r.cfg;
    Diagnostics& diag = r.diag;
    Grammar& gr = r.gr;
    Reader& rd = r.rd;
    Stats& stats = r.stats;
    Automaton& au = r.au;
    Tables& tb = r.tb;
    Outputs& output = r.output;
    start_clock(stats);
    set_statistics_report(
        diag, [](void* run) { report_statistics(*static_cast<Run*>(run)); }, &r);
    r.options.program_file = find_program_file(argv[0]); // before progname changes argument 0
    r.options.program_name = progname(argv[0]);
    setup(r.options, cfg, diag, gr, output, argc, argv);

    phase(cfg, diag, stats, "Parsing");
    begin_grammar(cfg, gr, rd, output);
    if (parse_grammar(cfg, diag, gr, rd, output) != 0) quit(1);

    phase(cfg, diag, stats, "Post-Parse");
    squeeze(diag, gr);
    set_rule_precedence(gr);
    if (cfg.dialect.compatible) drop_useless(diag, gr);
    dump_grammar(diag, gr);
    list_rules(cfg, gr);
    check_undefined(diag, gr);
    check_useless(diag, gr);
    if (diag.type_errors != 0) no_parser(); // the actions would not compile
    mark_nulls(diag, gr);
    seti(diag, gr, au);
    close_variables(diag, gr, au);

    phase(cfg, diag, stats, "State Generation");
    generate_states(diag, gr, stats, au);

    if (au.inconsistent_states) {
        phase(cfg, diag, stats, "Conflict Resolution");
        resolve_conflicts(diag, gr, stats, au);
    }

    phase(cfg, diag, stats, "Writing Tables");
    write_tables(cfg, diag, gr, stats, au, tb, listing_reports(r.expl));
    topt(cfg, diag, gr, stats, au, tb);
    derive_lookup(cfg, gr, au, tb, output);
    write_debug_tables(cfg, gr, au, tb);
    write_error_names(cfg, gr);
    write_destructor_keys(cfg, gr, tb);
    copy_prototype_stage(cfg, gr, output, 1);
    append_user_code(cfg, output);
    copy_prototype_stage(cfg, gr, output, 2);
    close_output(cfg.files.parserfile, cfg.files.parsername);

    phase(cfg, diag, stats, "Done");
    report_statistics(r);
    check_expected_conflicts(cfg, stats);
}

// The end of every run, whichever way it ended: closes what is still open; then the run's
// records go and every block the run still holds is released, so that the next run starts as
// the first did.
static void release_run(Run& r) {
    reset_parser_output(r.cfg, r.output);
    release_files(r.cfg);
    release_options(r.options);
    release_signals();
}

int run(int argc, char** argv, bool process_ends) {
    int status;
    {
        Run r;
        status = guarded(
            r.cfg, r.diag, [&] { run_phases(r, argc, argv); }, END_SUCCESS);
        release_run(r);
    }
    if (!process_ends) release_run_memory();
    return status;
}

} // namespace vorg
