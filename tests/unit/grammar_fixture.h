// SPDX-License-Identifier: MIT
// Builds a grammar straight into the rule store, without the grammar reader, and completes it
// the way the end of reading does (rule 0's start symbol, the three placeholder rules, rmap,
// the set word counts). Writes tokens, vars, rules, rmap, tokenset_words and varset_words.
//
// The text is a list of declarations and rules separated by blanks:
//
//   build_grammar("S : a S b | c ;");
//   build_grammar("%token x y ;  %left '+' ;  %left '*' ;  E : E '+' E | E '*' E %prec '*' | x ;");
//
// - A rule is `Name : alt | alt ... ;`. An empty alternative is written as nothing.
// - Variables are the names used as a left side anywhere in the text, the names listed after
//   `%var`, and any name that starts with an upper-case letter or '$'. Every other name
//   (quoted literals such as '+' included) is a token.
// - Symbols are numbered in the order of their first appearance in the text, so `%token` and
//   `%var` declarations placed first fix the numbering. Tokens come after $end (0) and
//   error (1); variables after $accept (0).
// - `%left`, `%right`, `%nonassoc` each open the next precedence level (1, 2, ...) for the
//   tokens up to the `;`. In an alternative `%prec t` gives the rule t's level, `{}` marks the
//   rule as having an action (it gets the next mapped index from 3 on, in order), and
//   `[ a b ]` or `[^ a b ]` gives it a lookahead set.
// - `%start S ;` chooses the start symbol; otherwise it is the first rule's left side.
//
// Rules are numbered 1, 2, ... in the order of the alternatives; the placeholder rules follow.
// build_automaton(text) also runs the analysis and builds the states and lookaheads.
#pragma once

#include "analysis/analysis.h"
#include "automaton/automaton.h"
#include "base/diagnostics.h"
#include "base/memory.h"
#include "base/settings.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorg::fixture {

// How a step that ends the run ended, through the entry point's ending: its status and what
// it wrote on standard error (messages of unit steps without death tests).
struct Ended {
    int status;
    std::string err;
};
template <class F> Ended ends_run(F step) {
    diag.in_bug = false; // each step ends a run of its own
    testing::internal::CaptureStderr();
    int status = guarded(cfg, diag, step);
    drop_temps(); // as at the end of a run
    return {status, testing::internal::GetCapturedStderr()};
}

// The SymbolId of a name entered by build_grammar (found by a scan, so it still works after
// the name hash has been cleared). Symbol 0 is returned for an unknown name.
inline SymbolId sym(const char* name) {
    for (int t = 0; t < gr.ntoken; t++)
        if (std::strcmp(gr.tokens[t].name, name) == 0) return t;
    for (int v = 0; v < gr.nvar; v++)
        if (std::strcmp(gr.vars[v].name, name) == 0) return -v;
    return 0;
}

// Releases the grammar of the previous build and what the analysis and the automaton made
// from it (tables are found through the globals), so that tests building several grammars
// leave nothing unreachable behind. Called by build_grammar.
inline void release_grammar() {
    if (au.states) release_states(gr, au);
    if (au.item_flags) {
        xdelete(au.item_rule, gr.maxival);
        xdelete(au.item_pos, gr.maxival);
        xdelete(au.item_symbol, gr.maxival);
        xdelete(au.item_flags, gr.maxival);
        xdelete(au.rule_item, gr.nrule);
        xdelete(au.rule_length, gr.nrule);
        au.item_rule = au.item_pos = au.rule_item = au.rule_length = nullptr;
        au.item_symbol = nullptr;
        au.item_flags = nullptr;
    }
    if (gr.nullable) set_free(gr.nullable, gr.varset_words);
    gr.nullable = nullptr;
    if (!gr.tokens) return;
    for (int t = 0; t < gr.ntoken; t++)
        xfree(gr.tokens[t].name, std::strlen(gr.tokens[t].name) + 1);
    for (int v = 0; v < gr.nvar; v++) {
        VariableRecord& var = gr.vars[v];
        xfree(var.name, std::strlen(var.name) + 1);
        xdelete(var.rules, var.rules_end - var.rules);
        freelist(gr, var.rules_list);
        if (var.closure) set_free(var.closure, gr.itemset_words);
    }
    for (int r = 0; r < gr.nrule; r++) {
        xdelete(gr.rules[r].rhs, gr.rules[r].rhs_end - gr.rules[r].rhs);
        if (gr.rules[r].lookset) set_free(gr.rules[r].lookset, gr.tokenset_words);
        freelist(gr, gr.rules[r].lookset_list);
    }
    xdelete(gr.tokens, gr.token_capacity);
    xdelete(gr.vars, gr.var_capacity);
    xdelete(gr.rules, gr.rule_capacity);
    xdelete(gr.rmap, gr.rule_capacity);
    gr.tokens = nullptr;
    gr.vars = nullptr;
    gr.rules = nullptr;
    gr.rmap = nullptr;
}

inline void build_grammar(const char* text) {
    std::vector<std::string> words;
    {
        std::istringstream in(text);
        std::string w;
        while (in >> w) words.push_back(w);
    }
    std::set<std::string> varnames;
    for (size_t i = 0; i + 1 < words.size(); i++)
        if (words[i + 1] == ":") varnames.insert(words[i]);
    auto is_var = [&](const std::string& w) {
        return varnames.count(w) || std::isupper(static_cast<unsigned char>(w[0])) || w[0] == '$';
    };
    auto enter = [&](const std::string& w) {
        return newsym(diag, gr, w.c_str(), is_var(w) ? KIND_VARIABLE : KIND_TOKEN, 0);
    };

    release_grammar();
    init_symbols(diag, gr);
    SymbolId start = 0;
    int level = 0, rin = 3;
    size_t i = 0;
    while (i < words.size()) {
        const std::string& w = words[i];
        if (w == "%token" || w == "%var" || w == "%left" || w == "%right" || w == "%nonassoc") {
            int assoc = w == "%left" ? 1 : w == "%right" ? 2 : w == "%nonassoc" ? 3 : 0;
            if (assoc) level++;
            for (i++; i < words.size() && words[i] != ";"; i++) {
                if (w == "%var") varnames.insert(words[i]);
                SymbolId s = enter(words[i]);
                if (assoc && s >= 0) {
                    gr.tokens[s].prec = level;
                    gr.tokens[s].assoc = assoc;
                }
            }
            i++;
            continue;
        }
        if (w == "%start") {
            start = enter(words[i + 1]);
            i += 2;
            if (i < words.size() && words[i] == ";") i++;
            continue;
        }
        // A rule: Name : alternatives ;
        SymbolId lhs = enter(w);
        if (start == 0) start = lhs;
        i += 2; // the name and the colon
        for (;;) {
            std::vector<SymbolId> rhs;
            int prec = 0;
            bool action = false;
            ListNode* lookset = nullptr;
            while (i < words.size() && words[i] != "|" && words[i] != ";") {
                const std::string& s = words[i++];
                if (s == "%prec") {
                    prec = gr.tokens[enter(words[i++])].prec;
                } else if (s == "{}") {
                    action = true;
                } else if (s == "[" || s == "[^") {
                    lookset = newnode(gr, s == "[" ? 1 : -1);
                    for (; words[i] != "]"; i++) {
                        ListNode* head = lookset;
                        head->next = insertsorted(gr, head->next, enter(words[i]));
                    }
                    i++;
                } else {
                    rhs.push_back(enter(s));
                }
            }
            gr.vars[-lhs].rules_list = pushnode(gr, gr.vars[-lhs].rules_list, gr.nrule);
            gr.rmap[gr.nrule] = action ? rin++ : -1;
            newrule(diag, gr, -lhs, rhs.data(), rhs.data() + rhs.size(), prec);
            gr.rules[gr.nrule - 1].lookset_list = lookset;
            if (i >= words.size() || words[i++] == ";") break;
        }
    }

    // What the end of reading does.
    for (int m = 0; m < 3; m++) {
        gr.rmap[gr.nrule] = m;
        newrule(diag, gr, 0, nullptr, nullptr, 0);
    }
    gr.rules[0].rhs[0] = start;
    gr.tokenset_words = set_words(gr.ntoken);
    gr.varset_words = set_words(gr.nvar);
    gr.rmap[0] = -1;
    int j = rin;
    for (int r = 0; r < gr.nrule; r++) {
        ListNode* list = gr.rules[r].lookset_list;
        if (!list) continue;
        if (gr.rmap[r] < 0) gr.rmap[r] = j++;
        uint16_t* set = set_new(gr.tokenset_words);
        for (ListNode* p = list->next; p; p = p->next) set_add(set, p->value);
        if (list->value < 0) set_complement(set, gr.tokenset_words);
        freelist(gr, list);
        gr.rules[r].lookset_list = nullptr;
        gr.rules[r].lookset = set;
    }
    for (int r = 0; r < gr.nrule; r++)
        if (gr.rmap[r] < 0) gr.rmap[r] = j++;
}

// Every step from squeezing to the lookaheads, as the driver runs them between "Parsing" and
// "Writing Tables" (the listing steps left out), on the grammar in the rule store. A grammar
// with an undefined or useless variable ends the process there, as the run would.
inline void run_to_lookaheads() {
    squeeze(diag, gr);
    set_rule_precedence(gr);
    check_undefined(diag, gr);
    check_useless(diag, gr);
    mark_nulls(diag, gr);
    seti(diag, gr, au);
    close_variables(diag, gr, au);
    generate_states(diag, gr, stats, au);
    if (au.inconsistent_states) resolve_conflicts(diag, gr, stats, au);
}

// build_grammar, then run_to_lookaheads.
inline void build_automaton(const char* text) {
    build_grammar(text);
    run_to_lookaheads();
}

// build_grammar, then the steps up to the item numbering, without traces.
inline void number_items(const char* text) {
    diag.tracelevel = 0;
    build_grammar(text);
    squeeze(diag, gr);
    mark_nulls(diag, gr);
    seti(diag, gr, au);
}

} // namespace vorg::fixture
