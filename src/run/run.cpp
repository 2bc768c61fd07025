// One run of vorg: reads a grammar, builds its LALR(1) automaton and writes a table-driven
// parser. The phases run once each, in this order; each reads only what the earlier ones left.
#include "run/run.h"

#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "base/stats.h"
#include "explain/explain.h"
#include "listing/listing.h"
#include "output/parser_output.h"
#include "reader/reader.h"
#include "tables/tables.h"

#include <cstdio>
#include <new>

namespace vorg {

Settings cfg;

// The phases of one run; a failure ends it early through quit (or another way out).
static void run_phases(Run& r, int argc, char** argv) {
    Diagnostics& diag = r.diag;
    Outputs& output = r.output;
    Tables& tb = r.tb;
    Automaton& au = r.au;
    Stats& stats = r.stats;
    Grammar& gr = r.gr;
    Reader& rd = r.rd;
    start_clock(stats);
    set_statistics_report(diag, [](void* run) { report_statistics(*static_cast<Run*>(run)); }, &r);
    cfg.program_name = progname(argv[0]);
    setup(diag, gr, output, argc, argv);

    phase(diag, stats, "Parsing");
    begin_grammar(gr, rd, output);
    if (parse_grammar(diag, gr, rd, output) != 0) quit(1);

    phase(diag, stats, "Post-Parse");
    squeeze(gr);
    set_rule_precedence(gr);
    dump_grammar(gr);
    list_rules(gr);
    check_undefined(gr);
    check_useless(gr);
    mark_nulls(gr);
    seti(gr, au);
    close_variables(gr, au);

    phase(diag, stats, "State Generation");
    generate_states(gr, stats, au);

    if (au.inconsistent_states) {
        phase(diag, stats, "Conflict Resolution");
        resolve_conflicts(gr, stats, au);
    }

    phase(diag, stats, "Writing Tables");
    write_tables(diag, gr, stats, au, tb, listing_reports(r.expl));
    topt(gr, stats, au, tb);
    write_debug_tables(gr, au, tb);
    copy_prototype_stage(gr, output, 1);
    append_user_code(output);
    copy_prototype_stage(gr, output, 2);
    close_output(cfg.parserfile, cfg.parsername);

    phase(diag, stats, "Done");
    report_statistics(r);
}

// Destroys a record (its containers give their blocks back) and makes it afresh. Assignment
// would not do: a string keeps its block when given a short text.
template <class T> static void renew(T& record) {
    record.~T();
    new (&record) T();
}

// The end of every run, whichever way it ended: closes what is still open, resets every
// record and releases every block the run still holds, so that the next run starts as the
// first did.
static void release_run(Run& r) {
    reset_parser_output(r.output);
    release_files(cfg);
    renew(cfg);
}

int run(int argc, char** argv) {
    int status;
    {
        Run r;
        status = guarded(cfg, r.diag, [&] { run_phases(r, argc, argv); }, END_SUCCESS);
        release_run(r);
    }
    release_run_memory();
    return status;
}

} // namespace vorg
