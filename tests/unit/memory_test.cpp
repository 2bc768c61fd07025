// The allocator's accounting.
#include "base/memory.h"

#include <gtest/gtest.h>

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
