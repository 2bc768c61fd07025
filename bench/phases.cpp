// SPDX-License-Identifier: MIT
// Times the analysis and automaton phases on a large synthetic grammar built straight into
// the rule store, and reports each phase's time, its peak memory and the memory it leaves.
//
//   bench_phases [groups] [--shape families|chains] [--write file.y]
//
// Shape "families" (the default): `groups` (default 250) families of ten rules each: lists
// with separators, optional parts, nullable tails and references into the next family, so
// that there are many inconsistent states and the lookahead searches walk long contexts.
// Shape "chains": `groups` (default 50) variables of 200 rules each, X<v> : t<k> c X<v+1>
// for 199 tokens t<k> plus X<v> : a, the last variable leading back to the first, and
// S : a X0. Every state after "t<k> c" holds a whole variable's rules and has 200 targets
// that almost all exist already, so the duplicate search and the item sets dominate.
// With --write the same grammar is also written as a grammar file, for timing the whole
// program.
#include "grammar_fixture.h"

#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/memory.h"
#include "base/stats.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace vorg;

namespace {

struct Rule {
    std::string lhs;
    std::vector<std::string> alternatives;
};

std::vector<Rule> synthetic_grammar(int groups) {
    std::vector<Rule> g;
    std::string top;
    for (int i = 0; i < groups; i++)
        top += (i ? " | S " : "S ") + std::string("L") + std::to_string(i);
    g.push_back({"S", {top, ""}});
    for (int i = 0; i < groups; i++) {
        std::string n = std::to_string(i), next = std::to_string((i + 1) % groups);
        auto t = [&](const char* p) { return std::string(p) + n; };
        g.push_back({t("L"), {t("L") + " " + t("sep") + " " + t("X"), t("X")}});
        g.push_back({t("X"),
                     {t("a") + " " + t("O") + " " + t("b"), t("c") + " " + t("Y"),
                      t("Y") + " " + t("d") + " " + t("O")}});
        g.push_back({t("O"), {"", t("o")}});
        g.push_back({t("Y"), {t("y"), t("y") + " Z" + next + " " + t("O")}});
        g.push_back({t("Z"), {t("z") + " " + t("X") + " " + t("O"), "end"}});
    }
    return g;
}

std::vector<Rule> chain_grammar(int variables) {
    std::vector<Rule> g;
    g.push_back({"S", {"a X0"}});
    for (int v = 0; v < variables; v++) {
        std::string next = "X" + std::to_string((v + 1) % variables);
        Rule r{"X" + std::to_string(v), {}};
        for (int k = 0; k < 199; k++)
            r.alternatives.push_back("t" + std::to_string(k) + " c " + next);
        r.alternatives.push_back("a");
        g.push_back(r);
    }
    return g;
}

// The text for the grammar fixture: names starting with an upper-case letter are variables.
std::string fixture_text(const std::vector<Rule>& g) {
    std::string s;
    for (const Rule& r : g) {
        s += r.lhs + " :";
        for (size_t i = 0; i < r.alternatives.size(); i++)
            s += (i ? " | " : " ") + r.alternatives[i];
        s += " ;\n";
    }
    return s;
}

void write_grammar_file(const std::vector<Rule>& g, const char* path) {
    FILE* f = std::fopen(path, "w");
    if (!f) {
        std::perror(path);
        std::exit(1);
    }
    // Every lower-case name is a token.
    std::vector<std::string> seen;
    for (const Rule& r : g)
        for (const std::string& alt : r.alternatives) {
            size_t at = 0;
            while (at < alt.size()) {
                size_t end = alt.find(' ', at);
                if (end == std::string::npos) end = alt.size();
                std::string w = alt.substr(at, end - at);
                if (!w.empty() && std::islower(static_cast<unsigned char>(w[0]))) seen.push_back(w);
                at = end + 1;
            }
        }
    std::set<std::string> declared;
    int count = 0;
    for (const std::string& w : seen) {
        if (!declared.insert(w).second) continue;
        std::fprintf(f, count++ % 10 ? " %s" : "%%token %s", w.c_str());
        if (count % 10 == 0) std::fputs("\n", f);
    }
    std::fputs("\n%%\n", f);
    std::fputs(fixture_text(g).c_str(), f);
    std::fclose(f);
}

using Clock = std::chrono::steady_clock;

void run_phase(const char* name, void (*step)()) {
    mem_peak = mem_current;
    uint32_t before = mem_current;
    auto start = Clock::now();
    step();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%-22s %10.2f ms  peak +%8.1f KiB  now %9.1f KiB\n", name, ms,
                (mem_peak - before) / 1024.0, mem_current / 1024.0);
}

std::string grammar_text;

} // namespace

int main(int argc, char** argv) {
    int groups = 0;
    bool chains = false;
    const char* out = nullptr;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--write") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--shape") == 0 && i + 1 < argc)
            chains = std::strcmp(argv[++i], "chains") == 0;
        else
            groups = std::atoi(argv[i]);
    }
    if (groups < 1) groups = chains ? 50 : 250;
    std::vector<Rule> g = chains ? chain_grammar(groups) : synthetic_grammar(groups);
    if (out) write_grammar_file(g, out);
    grammar_text = fixture_text(g);

    run_phase("build rule store", [] { fixture::build_grammar(grammar_text.c_str()); });
    std::printf("  %d rules, %d tokens, %d variables, %d items\n", gr.nrule - 3, gr.ntoken, gr.nvar,
                gr.maxival);
    run_phase("squeeze + precedence", [] {
        squeeze(diag, gr);
        set_rule_precedence(gr);
    });
    run_phase("undefined + useless", [] {
        check_undefined(diag, gr);
        check_useless(diag, gr);
    });
    run_phase("mark_nulls", [] { mark_nulls(diag, gr); });
    run_phase("seti", [] { seti(diag, gr, au); });
    run_phase("close_variables", [] { close_variables(diag, gr, au); });
    run_phase("generate_states", [] { generate_states(diag, gr, stats, au); });
    std::printf("  %d states, %u resets, %u items, %u kernel, %s\n", au.nstate, stats.state_resets,
                stats.items_total, stats.kernel_items,
                au.inconsistent_states ? "inconsistent" : "consistent");
    if (au.inconsistent_states) {
        run_phase("resolve_conflicts", [] { resolve_conflicts(diag, gr, stats, au); });
        std::printf("  lalr: %u calls, %u recurs, %u trans, %u epred\n", stats.lalr_calls,
                    stats.lalr_recurs, stats.lalr_trans, stats.lalr_epred);
    }
    run_phase("release_states", [] { release_states(gr, au); });
    return 0;
}
