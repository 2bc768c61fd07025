// SPDX-License-Identifier: MIT
// The entry point: a run returns its status to its caller instead of ending the process, with
// the files as the program leaves them, and a run in a process that has run before is the same
// as the first.
#include "run/run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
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

namespace {

// Everything a run shows: its status, its messages and every file it leaves.
struct Observed {
    int status;
    std::string out, err;
    std::map<std::string, std::string> files;
    bool operator==(const Observed&) const = default;
};

// Whole seconds, which may tick between two runs, masked: the phase lines' "(N, " and the
// statistics' "N seconds, " at the start of a line.
std::string mask_seconds(std::string text) {
    for (size_t at = 0; at < text.size(); at++) {
        char before = at == 0 ? '\n' : text[at - 1];
        size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) end++;
        if (end == at) continue;
        bool phase = before == '(' && text.compare(end, 2, ", ") == 0;
        bool statistics = before == '\n' && text.compare(end, 10, " seconds, ") == 0;
        if (phase || statistics) text.replace(at, end - at, "s");
    }
    return text;
}

Observed observe(const char* grammar, std::vector<std::string> args) {
    Scratch s;
    s.write("g.y", grammar);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Observed o;
    o.status = run(std::move(args));
    o.out = mask_seconds(testing::internal::GetCapturedStdout());
    o.err = testing::internal::GetCapturedStderr();
    for (const std::string& name : s.outputs()) {
        std::ifstream in(s.dir / name);
        std::ostringstream text;
        text << in.rdbuf();
        o.files[name] = mask_seconds(text.str());
    }
    return o;
}

} // namespace

TEST(EntryPoint, RunsTwiceInOneProcessAlikeEachTime) {
    // A C grammar with conflicts explained, a listing, a header and the statistics; a Turbo
    // Pascal grammar with a value type, an error rule and user code; a grammar that fails.
    const char* c_grammar = "%token NUM\n%left '+'\n%%\nE : E '+' E | E '*' E { $$ = $1; } | NUM"
                            " ;\n%%\nint yylex(void) { return 0; }\n";
    const char* pascal_grammar = "%union { n : integer; }\n%token <n> NUM\n%type <n> L\n%%\n"
                                 "L : L NUM { $$ := $1 + $2; } | NUM | error ;\n%%\n{ code }\n";
    const char* bad_grammar = "%%\nS : S T ;\n";
    std::vector<std::pair<const char*, std::vector<std::string>>> runs = {
        {c_grammar, {"vorg", "-dvmx", "-g", "g.y"}},
        {pascal_grammar, {"vorg", "-LP", "-vm", "g.y"}},
        {bad_grammar, {"vorg", "-v", "g.y"}},
    };
    std::vector<Observed> first;
    for (auto& [grammar, args] : runs) first.push_back(observe(grammar, args));
    EXPECT_EQ(first[0].status, 0);
    EXPECT_EQ(first[1].status, 0);
    EXPECT_EQ(first[2].status, 1);
    EXPECT_NE(first[0].out.find("shift/reduce conflicts"), std::string::npos) << first[0].out;
    EXPECT_EQ(first[0].files.count("ytab.c") + first[0].files.count("y.out") +
                  first[1].files.count("ytab.pas"),
              3u);
    for (size_t i = 0; i < runs.size(); i++)
        EXPECT_TRUE(observe(runs[i].first, runs[i].second) == first[i]) << "run " << i;
}
