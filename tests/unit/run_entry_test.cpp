// The entry point: a run returns its status to its caller instead of ending the process, with
// the files as the program leaves them. One run per test: the records that outlive a phase are
// still file-scope, so a second run in the same process is not yet the same as the first.
#include "run/run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh working directory for one run (the temporary files go to the current directory).
struct Scratch {
    fs::path dir, previous;
    Scratch() {
        previous = fs::current_path();
        dir = fs::temp_directory_path() / ("vorg-run-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    ~Scratch() {
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    void write(const char* name, const char* text) const { std::ofstream(dir / name) << text; }
    bool has(const char* name) const { return fs::exists(dir / name); }
    // Everything in the directory but the grammar: outputs and leftover temporary files.
    std::vector<std::string> outputs() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != "g.y") names.push_back(e.path().filename().string());
        return names;
    }
};

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return vorg::run(static_cast<int>(args.size()), argv.data());
}

} // namespace

TEST(EntryPoint, ASuccessfulRunReturnsZeroAndLeavesItsOutputsOnly) {
    Scratch s;
    s.write("g.y", "%token A\n%%\nS : S A | A ;\n");
    EXPECT_EQ(run({"vorg", "-d", "-o", "p.c", "g.y"}), 0);
    EXPECT_EQ(s.outputs().size(), 2u) << "the parser and header files, no temporary file";
    EXPECT_TRUE(s.has("p.c"));
    EXPECT_TRUE(s.has("ytab.h"));
}

TEST(EntryPoint, AFailedRunReturnsOneAndLeavesNoFile) {
    Scratch s;
    s.write("g.y", "%%\nS : B ;\n");
    testing::internal::CaptureStderr();
    int status = run({"vorg", "-d", "-o", "p.c", "g.y"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("Undefined nonterminal 'B'"), std::string::npos) << err;
    EXPECT_TRUE(s.outputs().empty());
}

TEST(EntryPoint, AUsageErrorReturnsOne) {
    Scratch s;
    testing::internal::CaptureStderr();
    int status = run({"vorg", "-k", "g.y"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.rfind("Unknown option \"-k\"\n", 0), 0u) << err;
    EXPECT_TRUE(s.outputs().empty());
}
