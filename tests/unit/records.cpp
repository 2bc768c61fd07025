// SPDX-License-Identifier: MIT
// Before each test: every block released, the test records made afresh (see records.h).
#include "records.h"

#include "base/memory.h"

#include <gtest/gtest.h>

#include <new>

namespace vorg {
namespace {

struct FreshRecords : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        drop_temps();         // the temporary files a test made
        release_run_memory(); // the blocks the records held go with it
        new (&options) Options;
        new (&cfg) Settings(options);
        new (&diag) Diagnostics;
        new (&gr) Grammar;
        new (&rd) Reader;
        new (&stats) Stats;
        new (&au) Automaton;
        new (&tb) Tables;
        new (&output) Outputs;
        new (&expl) Explain;
    }
};

[[maybe_unused]] const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRecords);
    return true;
}();

} // namespace
} // namespace vorg
