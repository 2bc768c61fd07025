// SPDX-License-Identifier: MIT
// The allocator's accounting.
#include "base/memory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorg;

TEST(Memory, GrowFromNothingCountsTheWholeArray) {
    uint32_t before = mem_current;
    void* p = xgrow(nullptr, 0, 40, 9);
    EXPECT_EQ(mem_current - before, 360u);
    xfree(p, 360);
    EXPECT_EQ(mem_current, before);
}

TEST(Memory, TrimmingLowersCurrentAndKeepsPeak) {
    void* p = xgrow(nullptr, 0, 50, 15);
    uint32_t peak = mem_peak, cur = mem_current;
    p = xgrow(p, 50, 43, 15);
    EXPECT_EQ(cur - mem_current, 105u);
    EXPECT_EQ(mem_peak, peak);
    xfree(p, 43 * 15);
}

TEST(Memory, MatchedAllocationsReturnToTheStartAndKeepThePeak) {
    uint32_t before = mem_current;
    void* a = xalloc(1000);
    void* b = xalloc(70000); // blocks are not limited to 16 bits
    char* c = xstrdup("grammar");
    uint32_t high = mem_current;
    xfree(c, 8);
    xfree(b, 70000);
    xfree(a, 1000);
    EXPECT_EQ(mem_current, before);
    EXPECT_GE(mem_peak, high);
}

TEST(Memory, ContainersReportToTheSameCounters) {
    uint32_t before = mem_current;
    {
        vec<int> v;
        v.reserve(100);
        EXPECT_EQ(mem_current - before, 100 * sizeof(int));
    }
    EXPECT_EQ(mem_current, before);
}

// Blocks of every size keep their contents as they grow within their size, into a larger
// one and out of the small ones; blocks stay distinct, and given back they are reused.
TEST(Memory, BlocksKeepTheirBytesAcrossGrowthAndReuse) {
    std::vector<unsigned char*> blocks;
    std::vector<size_t> sizes;
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 48u, 63u, 64u, 65u, 200u}) {
        auto* p = static_cast<unsigned char*>(xalloc(n));
        for (size_t i = 0; i < n; i++) p[i] = static_cast<unsigned char>(n + i);
        blocks.push_back(p);
        sizes.push_back(n);
    }
    for (size_t k = 0; k < blocks.size(); k++)
        for (size_t j = k + 1; j < blocks.size(); j++) EXPECT_NE(blocks[k], blocks[j]);
    for (size_t k = 0; k < blocks.size(); k++) {
        size_t n = sizes[k];
        for (size_t grown : {n + 1, n + 20, n + 100}) {
            blocks[k] = static_cast<unsigned char*>(xgrow(blocks[k], n, grown, 1));
            for (size_t i = 0; i < sizes[k]; i++)
                ASSERT_EQ(blocks[k][i], static_cast<unsigned char>(sizes[k] + i)) << sizes[k];
            n = grown;
        }
        xfree(blocks[k], n);
    }
#ifndef __SANITIZE_ADDRESS__ // the sanitizer holds freed blocks back
    void* a = xalloc(24);
    xfree(a, 24);
    EXPECT_EQ(xalloc(24), a) << "a block given back serves the next request of its size";
#endif
}

// The end of a run releases every block still held and starts the counters afresh.
TEST(Memory, ReleasingTheRunStartsAfresh) {
    for (int i = 0; i < 10000; i++) xalloc(static_cast<size_t>(i % 300));
    EXPECT_GT(mem_current, 0u);
    release_run_memory();
    EXPECT_EQ(mem_current, 0u);
    EXPECT_EQ(mem_peak, 0u);
    char* p = xstrdup("after");
    EXPECT_STREQ(p, "after");
    xfree(p, 6);
}
