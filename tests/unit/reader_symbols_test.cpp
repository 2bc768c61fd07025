// SPDX-License-Identifier: MIT
// The symbol table and rule store: set-up, the name hash, table growth, newsym and newrule,
// and the list operations of the node pool.
#include "grammar/grammar.h"
#include "records.h"

#include "base/memory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorg;

namespace {

std::vector<int> values(const ListNode* l) {
    std::vector<int> v;
    for (; l; l = l->next) v.push_back(l->value);
    return v;
}

ListNode* list_of(std::vector<int> v) {
    ListNode* head = nullptr;
    for (auto it = v.rbegin(); it != v.rend(); ++it) head = pushnode(gr, head, *it);
    return head;
}

TEST(ReaderSymbols, SetUp) {
    init_symbols(diag, gr);
    EXPECT_EQ(gr.ntoken, 2);
    EXPECT_EQ(gr.nvar, 1);
    EXPECT_EQ(gr.nrule, 1);
    EXPECT_EQ(gr.maxival, 3);
    EXPECT_STREQ(symname(gr, 0), "$end");
    EXPECT_STREQ(symname(gr, 1), "error");
    EXPECT_STREQ(gr.vars[0].name, "$accept");
    EXPECT_EQ(gr.tokens[1].value, 256);
    EXPECT_EQ(values(gr.vars[0].rules_list), std::vector<int>{0});
    ASSERT_EQ(gr.rules[0].rhs_end - gr.rules[0].rhs, 2);
    EXPECT_EQ(gr.rules[0].rhs[1], 0);
    EXPECT_EQ(newsym(diag, gr, "error", KIND_TOKEN, 0), 1);
}

TEST(ReaderSymbols, Hash) {
    EXPECT_EQ(symhash("ab"), 195);
    EXPECT_EQ(symhash(""), 0);
    EXPECT_EQ(symhash("\xff\xfe"), 201 - 3); // signed characters: -1 + -2
    std::string high(400, '\x80');           // a sum that wraps in 16 bits
    int h = symhash(high.c_str());
    EXPECT_GE(h, 0);
    EXPECT_LE(h, 200);
}

TEST(ReaderSymbols, NewsymKindsAndLengths) {
    init_symbols(diag, gr);
    SymbolId t = newsym(diag, gr, "tok", KIND_TOKEN, 7);
    SymbolId v = newsym(diag, gr, "variable", KIND_VARIABLE, 0);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(newsym(diag, gr, "tok", KIND_VARIABLE, 0), t); // an existing name keeps its kind
    EXPECT_EQ(newsym(diag, gr, "variable", KIND_TOKEN, 3), v);
    EXPECT_EQ(gr.ntoken, 3);
    EXPECT_EQ(gr.nvar, 2);
    EXPECT_EQ(gr.tokens[t].value, 7);
    EXPECT_EQ(gr.maxtoklen, 5); // "error"
    EXPECT_EQ(gr.maxvarlen, 8);
    EXPECT_NE(newsym(diag, gr, "Tok", KIND_TOKEN, 0), t); // case matters
}

TEST(ReaderSymbols, TablesGrowBeforeTheLastEntry) {
    init_symbols(diag, gr);
    char name[16];
    for (int i = 2; i < 39; i++) {
        std::snprintf(name, sizeof name, "t%d", i);
        newsym(diag, gr, name, KIND_TOKEN, 0);
    }
    EXPECT_EQ(gr.ntoken, 39);
    EXPECT_EQ(gr.token_capacity, 40);
    newsym(diag, gr, "fortieth", KIND_TOKEN, 0);
    EXPECT_EQ(gr.token_capacity, 50);
    EXPECT_STREQ(symname(gr, 39), "fortieth");
    EXPECT_STREQ(symname(gr, 2), "t2");
    for (int i = 1; i < 200; i++) {
        SymbolId rhs[1] = {2};
        newrule(diag, gr, 0, rhs, rhs + 1, 0);
    }
    EXPECT_EQ(gr.nrule, 200);
    EXPECT_EQ(gr.rule_capacity, 210);
    EXPECT_EQ(gr.maxival, 3 + 199 * 2);
    gr.rmap[209] = 5; // rmap grows with the rule table
    EXPECT_EQ(gr.rules[199].rhs[0], 2);
}

TEST(ReaderSymbols, EmptyRightSide) {
    init_symbols(diag, gr);
    newrule(diag, gr, 0, nullptr, nullptr, 4);
    EXPECT_EQ(gr.rules[1].rhs, nullptr);
    EXPECT_EQ(gr.rules[1].rhs_end, gr.rules[1].rhs);
    EXPECT_EQ(gr.rules[1].prec, 4);
    EXPECT_EQ(gr.rules[1].lookset_list, nullptr);
    EXPECT_EQ(gr.maxival, 4);
}

TEST(ReaderSymbols, ListOperations) {
    init_symbols(diag, gr);
    ListNode* l = list_of({2, 5, 7});
    l = insertsorted(gr, l, 5);
    EXPECT_EQ(values(l), (std::vector<int>{2, 5, 5, 7}));
    l = insertsorted(gr, l, 1);
    l = insertsorted(gr, l, 9);
    EXPECT_EQ(values(l), (std::vector<int>{1, 2, 5, 5, 7, 9}));
    EXPECT_EQ(listlen(l), 6);
    EXPECT_EQ(listlen(nullptr), 0);
    freelist(gr, l);

    ListNode* m = list_of({3, 1, 2});
    ListNode* second = m->next;
    int32_t* end = nullptr;
    int32_t* a = listarray(gr, m, &end);
    ASSERT_EQ(end - a, 3);
    EXPECT_EQ(a[0], 3);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(a[2], 2);
    xdelete(a, 3);
    // The nodes went back to the pool: the next new nodes reuse them, front first.
    EXPECT_EQ(newnode(gr, 8), m);
    EXPECT_EQ(newnode(gr, 9), second);
    end = reinterpret_cast<int32_t*>(1);
    EXPECT_EQ(listarray(gr, nullptr, &end), nullptr);
    EXPECT_EQ(end, nullptr);
}

TEST(ReaderSymbols, PoolGrowsAndClears) {
    init_symbols(diag, gr);
    clearsyms(gr);
    ListNode* first = newnode(gr, 0);
    ListNode* l = nullptr;
    for (int i = 0; i < 450; i++) l = pushnode(gr, l, i);
    EXPECT_EQ(listlen(l), 450);
    EXPECT_EQ(l->value, 449);
    clearsyms(gr);
    for (ListNode* b : gr.buckets) EXPECT_EQ(b, nullptr);
    EXPECT_EQ(newnode(gr, 1), first); // the first block is the free list again
}

} // namespace
