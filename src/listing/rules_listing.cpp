// SPDX-License-Identifier: MIT
// The rules section of the listing and the trace dump of the grammar, both written once in
// "Post-Parse". Reads the rule, variable and token tables, rmap and the name widths.
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "grammar/grammar.h"
#include "listing/listing.h"

#include <cstdio>
#include <cstring>

namespace vorg {

// The rule number in parentheses, right-aligned in seven columns and followed by two blanks:
// the last nine characters of "     (%d)  ". Wider numbers keep their last nine characters.
RuleTag rule_tag(int rule) {
    RuleTag tag;
    std::snprintf(tag.text, sizeof tag.text, "     (%d)  ", rule);
    size_t n = std::strlen(tag.text);
    if (n > 9) std::memmove(tag.text, tag.text + n - 9, 10);
    return tag;
}

// One right side as " name" per symbol.
static void write_rhs(Grammar& gr, FILE* out, const RuleRecord& r) {
    for (const SymbolId* p = r.rhs; p && p != r.rhs_end; p++)
        std::fprintf(out, " %s", symname(gr, *p));
}

// Every rule but the three placeholders, with its tag, its left side padded so that all right
// sides start in one column, and its explicit lookahead set; a form feed closes the section.
void list_rules(Settings& cfg, Grammar& gr) {
    if (!cfg.files.listfile) return;
    std::fputs("Rules:\n", cfg.files.listfile);
    for (int r = 0; r <= gr.nrule - 4; r++) {
        const RuleRecord& rule = gr.rules[r];
        const char* name = gr.vars[rule.lhs].name;
        std::fprintf(cfg.files.listfile, "%s%s:%s", rule_tag(r).text, name,
                     pad(gr.maxvarlen - static_cast<int>(std::strlen(name)) + 1));
        write_rhs(gr, cfg.files.listfile, rule);
        if (rule.lookset) std::fprintf(cfg.files.listfile, " %s", set_text(gr, rule.lookset).text);
        std::fputc('\n', cfg.files.listfile);
    }
    std::fputs("\f\n", cfg.files.listfile);
}

static const char* assoc_name(int assoc) {
    switch (assoc) {
    case ASSOC_LEFT:
        return "left";
    case ASSOC_RIGHT:
        return "right";
    case ASSOC_NONASSOC:
        return "non";
    default:
        return "none";
    }
}

// The technical dump of all rules (placeholders included) with their mapped indices and
// precedences, the defining rules of every variable and the terminals with their values.
void dump_grammar(const Diagnostics& diag, Grammar& gr) {
    if (!tracing(diag, 1, 3)) return;
    std::printf("\n%d rules, %d tokens, %d variables\n", gr.nrule, gr.ntoken, gr.nvar);
    std::printf("\nRules: index (mapped index,precedence)\n");
    for (int r = 0; r < gr.nrule; r++) {
        std::printf("\t%d (%d,%d)\t%s: ", r, gr.rmap[r], gr.rules[r].prec,
                    gr.vars[gr.rules[r].lhs].name);
        write_rhs(gr, stdout, gr.rules[r]);
        std::putchar('\n');
    }
    std::printf("\nVariables: defining rules...\n");
    for (int v = 1; v < gr.nvar; v++) {
        std::printf("\t%s:\t", gr.vars[v].name);
        for (const int32_t* p = gr.vars[v].rules; p && p != gr.vars[v].rules_end; p++)
            std::printf(" %d", *p);
        std::putchar('\n');
    }
    std::printf("\nTerminals: (value,precedence,associativity)\n");
    for (int t = 1; t < gr.ntoken; t++)
        std::printf("\t%s\t(%d,%d,%s)\n", gr.tokens[t].name, gr.tokens[t].value, gr.tokens[t].prec,
                    assoc_name(gr.tokens[t].assoc));
}

} // namespace vorg
