// The rules section of the listing and the trace dump of the grammar, both written once in
// "Post-Parse". Reads the rule, variable and token tables, rmap and the name widths.
#include "automaton/automaton.h"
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
static void write_rhs(FILE* out, const RuleRecord& r) {
    for (const SymbolId* p = r.rhs; p && p != r.rhs_end; p++) std::fprintf(out, " %s", symname(*p));
}

// Every rule but the three placeholders, with its tag, its left side padded so that all right
// sides start in one column, and its explicit lookahead set; a form feed closes the section.
void list_rules() {
    if (!listfile) return;
    std::fputs("Rules:\n", listfile);
    for (int r = 0; r <= nrule - 4; r++) {
        const RuleRecord& rule = rules[r];
        const char* name = vars[rule.lhs].name;
        std::fprintf(listfile, "%s%s:%s", rule_tag(r).text, name,
                     pad(maxvarlen - static_cast<int>(std::strlen(name)) + 1));
        write_rhs(listfile, rule);
        if (rule.lookset) std::fprintf(listfile, " %s", set_text(rule.lookset).text);
        std::fputc('\n', listfile);
    }
    std::fputs("\f\n", listfile);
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
void dump_grammar() {
    if (tracelevel < 1 || tracelevel > 3) return;
    std::printf("\n%d rules, %d tokens, %d variables\n", nrule, ntoken, nvar);
    std::printf("\nRules: index (mapped index,precedence)\n");
    for (int r = 0; r < nrule; r++) {
        std::printf("\t%d (%d,%d)\t%s: ", r, rmap[r], rules[r].prec, vars[rules[r].lhs].name);
        write_rhs(stdout, rules[r]);
        std::putchar('\n');
    }
    std::printf("\nVariables: defining rules...\n");
    for (int v = 1; v < nvar; v++) {
        std::printf("\t%s:\t", vars[v].name);
        for (const int32_t* p = vars[v].rules; p && p != vars[v].rules_end; p++)
            std::printf(" %d", *p);
        std::putchar('\n');
    }
    std::printf("\nTerminals: (value,precedence,associativity)\n");
    for (int t = 1; t < ntoken; t++)
        std::printf("\t%s\t(%d,%d,%s)\n", tokens[t].name, tokens[t].value, tokens[t].prec,
                    assoc_name(tokens[t].assoc));
}

} // namespace vorg
