// SPDX-License-Identifier: MIT
// Hostile and extreme grammars run against the real vorg binary: each gives its specified
// result or a clear message, ends in seconds (a generous limit guards against hangs only), and
// never crashes; the sanitizer build runs the same cases.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; i++) out += s;
    return out;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Outcome {
    int status;
    std::string out, err;
};

class Hostile : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vorg-hostile-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // Runs a command in the case's directory; kills it after `limit` seconds.
    Outcome run(std::vector<std::string> args, int limit = 120) {
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            if (!freopen("stdout.txt", "w", stdout) || !freopen("stderr.txt", "w", stderr)) _exit(127);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        int st = 0;
        for (int waited = 0;; waited++) {
            if (waitpid(pid, &st, WNOHANG) == pid) break;
            if (waited >= limit * 100) {
                kill(pid, SIGKILL);
                waitpid(pid, &st, 0);
                ADD_FAILURE() << args[0] << " did not finish in " << limit << " seconds";
                break;
            }
            usleep(10000);
        }
        return {WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st), slurp(dir / "stdout.txt"),
                slurp(dir / "stderr.txt")};
    }
    Outcome vorg(const std::string& grammar, std::vector<std::string> options = {}) {
        write("g.y", grammar);
        options.insert(options.begin(), VORG_BINARY);
        options.push_back("g.y");
        return run(options);
    }
};

const std::string head = "%token A B\n%%\n";

TEST_F(Hostile, EmptyFileIsASyntaxError) {
    Outcome r = vorg("");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "g.y: line 1: Syntax error\n");
}

TEST_F(Hostile, BinaryGarbageIsRejected) {
    std::string garbage;
    unsigned x = 12345;
    for (int i = 0; i < 4096; i++) garbage += static_cast<char>((x = x * 1103515245 + 12345) >> 16);
    Outcome r = vorg(garbage);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("g.y"), std::string::npos);
}

TEST_F(Hostile, NulByteInEachSection) {
    std::string nul(1, '\0');
    struct {
        std::string grammar;
        int status;
        std::string err;
    } cases[] = {
        // The scanner takes NUL for the end of the file.
        {"%token A" + nul + " B\n%%\ns : A ;\n", 1, "g.y: line 1: Syntax error\n"},
        {head + "s : A " + nul + "B ;\n", 0, "g.y: line 3: Warning: missing ; at end of rule\n"},
        // User code is copied as it stands.
        {head + "s : A ;\n%%\nint x;" + nul + "int y;\n", 0, ""},
    };
    for (auto& c : cases) {
        Outcome r = vorg(c.grammar);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(Hostile, MegabyteActionOnOneLine) {
    Outcome r = vorg(head + "s : A { " + repeat("x = 1; ", 150000) + "} ;\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "ytab.c"), 1000000u);
}

TEST_F(Hostile, BracesNestedHundredThousandDeep) {
    std::string nest = repeat("{", 100000) + repeat("}", 100000);
    Outcome r = vorg("%{\n" + nest + "\n%}\n%union { " + nest + " int x; }\n%token <x> A\n%type <x> s\n%%\n" +
                 "s : A { " + nest + " } ;\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST_F(Hostile, UnterminatedTextAtEndOfFile) {
    struct {
        std::string grammar, err;
    } cases[] = {
        {head + "s : A ; /* comment", "g.y, line 3:  Comment started at line 3 never ends\n"},
        {"%{\nchar *s = \"text", "g.y, line 2:  String started at line 2 never ends\n"},
        {head + "s : A '", "g.y, line 3:  End of file in character constant\n"},
        {"%{\nint x;\n", "g.y, line 3:  Code segment started at line 1 never ends\n"},
        {head + "s : A { x = 1;\n", "g.y, line 4:  Code started at line 3 never ends\n"},
        {"%union {\nint x;\n", "g.y, line 3:  %union declaration started at line 1 never ends\n"},
    };
    for (auto& c : cases) {
        Outcome r = vorg(c.grammar);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(Hostile, TenThousandCharacterNamesAreCut) {
    Outcome r = vorg(head + "s : A " + repeat("x", 10000) + " ;\n" + repeat("x", 100) + " : B ;\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "g.y: line 3: Warning: Identifier too long (max 100)\n");
    r = vorg(head + "s : A '" + repeat("y", 10000) + "' ;\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "g.y: line 3: Warning: Character constant too long (max 100)\n");
}

TEST_F(Hostile, FiftyThousandTokens) {
    std::string g = "%token";
    for (int i = 0; i < 50000; i++) g += " T" + std::to_string(i);
    g += "\n%%\ns : T0 | T49999 ;\n";
    Outcome r = vorg(g);
    EXPECT_EQ(r.status, 0) << r.err;
}

// 200 variables of 200 rules each, every one in its own context: about 120,000 states.
TEST_F(Hostile, FortyThousandRules) {
    std::string g = "%token A C";
    for (int k = 0; k < 199; k++) g += " T" + std::to_string(k);
    g += "\n%%\ns : A x0 ;\n";
    for (int v = 0; v < 200; v++) {
        std::string x = "x" + std::to_string(v), next = "x" + std::to_string((v + 1) % 200);
        for (int k = 0; k < 199; k++) g += x + " : T" + std::to_string(k) + " C " + next + " ;\n";
        g += x + " : A ;\n";
    }
    Outcome r = vorg(g, {"-m"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Size of tables"), std::string::npos);
}

TEST_F(Hostile, DeepLeftAndRightRecursion) {
    std::string left = head, right = head;
    for (int i = 0; i < 2000; i++) {
        left += "v" + std::to_string(i) + " : v" + std::to_string(i + 1) + " A | B ;\n";
        right += "v" + std::to_string(i) + " : A v" + std::to_string(i + 1) + " | B ;\n";
    }
    left += "v2000 : B ;\n";
    right += "v2000 : B ;\n";
    EXPECT_EQ(vorg(left).status, 0);
    EXPECT_EQ(vorg(right).status, 0);
}

// A rule of 17,000 tokens: the action table's indices pass 32767, so every packed table is
// written with 32-bit elements, and the parser still accepts the sentence.
TEST_F(Hostile, TablesBeyondSixteenBitsGiveAWorkingParser) {
    const int n = 17000;
    std::string toks;
    for (int i = 0; i < n; i++) toks += " T" + std::to_string(i);
    std::string g = "%{\n#include <stdio.h>\nint yylex(void);\nvoid yyerror(const char *m);\n%}\n"
                    "%token" + toks + "\n%%\ns :" + toks + " { printf(\"accepted\\n\"); } ;\n%%\n"
                    "static int next;\n"
                    "int yylex(void) { return next < " + std::to_string(n) + " ? 257 + next++ : 0; }\n"
                    "void yyerror(const char *m) { printf(\"%s\\n\", m); }\n"
                    "int main(void) { return yyparse(); }\n";
    Outcome r = vorg(g);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string parser = slurp(dir / "ytab.c");
    EXPECT_NE(parser.find("static int yyact[]"), std::string::npos);
    EXPECT_EQ(parser.find("static short"), std::string::npos); // the packed tables' elements
    Outcome cc = run({"gcc", "-std=c99", "-Wall", "-Wextra", "-pedantic", "-DYYMAXDEPTH=20000", "-o",
                  "parser", "ytab.c"});
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err, "");
    Outcome p = run({"./parser"});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, "accepted\n");
}

TEST_F(Hostile, PairMatrixCapacityLimit) {
    // 3,300 variables that each need their own states: far beyond ten million pairs.
    std::string g = "%token A B\n%%\ns : v0 ;\n";
    for (int i = 0; i < 3300; i++)
        g += "v" + std::to_string(i) + " : A v" + std::to_string(i + 1) + " | A B ;\n";
    g += "v3300 : B ;\n";
    Outcome r = vorg(g);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Too many variables and states (3303, 9903)\n\n");
}

} // namespace
