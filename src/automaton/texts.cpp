// SPDX-License-Identifier: MIT
// Texts of items, lookahead sets and states, shared by the traces and the listing: pad,
// pitem, pitem_la, set_text, print_wrapped, and the trace dumps of states and of the state
// hash table. Reads the item tables, the rule table, the names and the state storage.
#include "automaton/automaton.h"
#include "automaton/storage.h"
#include "base/diagnostics.h"
#include "base/memory.h"

#include <cstdio>
#include <cstring>

namespace vorg {

static const char blanks[] = "                    "; // 20 blanks

// A run of min(n, 20) blanks (none for n <= 0).
const char* pad(int n) {
    if (n <= 0) return blanks + 20;
    return blanks + 20 - (n > 20 ? 20 : n);
}

// The item text: left side, colon, padding to the longest variable name, then the right
// side with the dot in place of the blank before the symbol after it, or at the end. The
// text grows as needed, so a long name past the size check cannot overrun it.
const char* pitem(Grammar& gr, Automaton& au, int32_t item) {
    str& text = au.item_text;
    int32_t r = au.item_rule[item], pos = au.item_pos[item];
    const RuleRecord& rule = gr.rules[r];
    const char* lhs = gr.vars[rule.lhs].name;
    text.assign(lhs);
    text += ':';
    text += pad(gr.maxvarlen - static_cast<int>(std::strlen(lhs)) + 1);
    int32_t len = static_cast<int32_t>(rule.rhs_end - rule.rhs);
    if (pos > len || pos < 0) internal_error("pitem: (%d,%d)", r, pos);
    for (int32_t j = 0; j < len; j++) {
        if (text.size() >= 498) return "ITEM TOO BIG!";
        text += j == pos ? '.' : ' ';
        text += symname(gr, rule.rhs[j]);
    }
    if (au.item_flags[item] & ITEM_FINAL) text += '.';
    return text.c_str();
}

const char* pitem_la(Grammar& gr, Automaton& au, int32_t item, const uint16_t* set) {
    str& text = au.item_la_text;
    const char* t = pitem(gr, au, item);
    if (!(au.item_flags[item] & ITEM_FINAL) || !set) return t;
    size_t n = std::strlen(t);
    SetText la = set_text(gr, const_cast<uint16_t*>(set));
    if (n + 1 + std::strlen(la.text) > 498) return "ITEM and lookahead TOO BIG";
    text.assign(t);
    text += '\t';
    text += la.text;
    return text.c_str();
}

// "[ a b ]", or "[ ^ c ]" naming the missing tokens when the set holds more than half of
// more than 5 tokens; names stop at about 390 characters with "... ". The empty set gives
// the empty text.
SetText set_text(Grammar& gr, uint16_t* set) {
    SetText result;
    char* text = result.text;
    int count = 0;
    for (int t = 0; t < gr.ntoken; t++) count += set_has(set, t);
    bool caret = gr.ntoken > 5 && count > gr.ntoken / 2;
    int tokenset = set_words(gr.ntoken);
    if (caret) set_complement(set, tokenset);
    size_t p = 0;
    text[p++] = '[';
    text[p++] = ' ';
    if (caret) {
        text[p++] = '^';
        text[p++] = ' ';
    }
    for (int t = 0; t < gr.ntoken; t++) {
        if (!set_has(set, t)) continue;
        const char* name = gr.tokens[t].name;
        size_t n = std::strlen(name);
        if (p + n < 390) {
            std::memcpy(text + p, name, n);
            p += n;
            text[p++] = ' ';
        } else if (p + n < 396) {
            std::memcpy(text + p, "... ", 4);
            p += 4;
        }
    }
    text[p++] = ']';
    text[p] = 0;
    if (caret) set_complement(set, tokenset);
    if (p == 3) text[0] = 0;
    return result;
}

// Writes a tab and the text, broken before 60 characters at the last blank from position
// 41 on (or hard at 41), continuing on lines that start with three tabs.
void print_wrapped(const char* text) {
    std::putchar('\t');
    size_t len = std::strlen(text);
    while (len > 60) {
        size_t k = len;
        for (size_t i = len; i-- > 41;)
            if (text[i] == ' ') {
                k = i;
                break;
            }
        if (k < len) {
            std::fwrite(text, 1, k, stdout);
            text += k + 1;
            len -= k + 1;
        } else {
            std::fwrite(text, 1, 41, stdout);
            text += 41;
            len -= 41;
        }
        std::fputs("\n\t\t\t", stdout);
    }
    std::fputs(text, stdout);
}

// One listed item line of a state dump.
static void print_item_line(Grammar& gr, Automaton& au, int32_t state, int32_t item) {
    if (!(au.item_flags[item] & ITEM_LISTED)) return;
    print_wrapped(pitem_la(gr, au, item, find_lookahead(au, state, item)));
    if (au.item_flags[item] & ITEM_FINAL) std::printf("\t(%d)", au.item_rule[item]);
    std::printf("\n");
}

// A state's dump in either storage form: its marks, listed items, accept, shifts, gotos and
// predecessors.
void print_state(Grammar& gr, Automaton& au, int32_t state) {
    const StateRecord* st = au.states[state];
    std::printf("state %d", st->number);
    if (st->flags & STATE_RR) std::printf("\t(r/r conflict)");
    if (st->flags & STATE_SR) std::printf("\t(s/r conflict)");
    std::printf("\n");
    if (au.states_compacted) {
        for (const int32_t* i = st->items; *i >= 0; i++) print_item_line(gr, au, state, *i);
    } else if (st->itemset) {
        for (int w = 0; w < gr.itemset_words; w++) {
            uint16_t bits = st->itemset[w];
            for (int k = 0; bits; k++, bits >>= 1)
                if (bits & 1) print_item_line(gr, au, state, w * 16 + k);
        }
    }
    std::printf("\n");
    if (st->flags & STATE_ACCEPT) std::printf("\t$end\taccept\n");
    bool any = au.states_compacted ? st->gotos[0].symbol != 0 : st->goto_list != nullptr;
    for (int pass = 0; pass < 2; pass++) {
        const char* verb = pass == 0 ? "shift" : "goto";
        if (au.states_compacted) {
            for (int i = 1; i < st->gotos[0].symbol; i++) {
                const GotoEntry& g = st->gotos[i];
                if ((g.symbol >= 0) == (pass == 0))
                    std::printf("\t%s\t%s %d\n", symname(gr, g.symbol), verb, g.target);
            }
        } else {
            for (const GotoNode* g = st->goto_list; g; g = g->next)
                if ((g->symbol >= 0) == (pass == 0))
                    std::printf("\t%s\t%s %d\n", symname(gr, g->symbol), verb, g->target->number);
        }
        if (any) std::printf("\n");
    }
    for (const PredEntry* e = st->preds; e; e = e->next) {
        std::printf("\t%s\tfrom ", symname(gr, e->symbol));
        if (au.states_compacted) {
            for (const int32_t* p = au.pred_vector + e->at; *p >= 0; p++) std::printf(" %d", *p);
        } else {
            vec<int32_t> preds;
            working_preds(au, st, e, preds);
            for (int32_t p : preds) std::printf(" %d", p);
        }
        std::printf("\n");
    }
    std::printf("\n");
}

// The state hash table: each non-empty bucket with its states and their item products.
void print_state_hash(Automaton& au) {
    std::printf("State hash table\n");
    int entries = 0;
    for (int b = 0; b < HASH_BUCKETS; b++) {
        if (!au.state_buckets[b]) continue;
        std::printf("%d:\t", b);
        for (const ListNode* p = au.state_buckets[b]; p; p = p->next) {
            std::printf(" %d(%u)", p->value,
                        static_cast<unsigned>(au.states[p->value]->item_product));
            entries++;
        }
        std::printf("\n");
    }
    std::printf("%d entries, %d.%d per bucket\n", entries, entries / HASH_BUCKETS,
                entries * 10 / HASH_BUCKETS % 10);
}

} // namespace vorg
