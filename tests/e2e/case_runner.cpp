// SPDX-License-Identifier: MIT
// Runs every case folder under tests/cases against the real vorg binary.
//
// A case folder holds:
//   cmd      the arguments after the program name, separated by blanks ('...' groups words)
//   env      optional NAME=VALUE lines; {dir} in a value is the run's working directory
//   stdin    optional standard input (otherwise the input is empty)
//   in/      files copied into the fresh working directory before the run
//   stdout, stderr   expected output (a missing file means no output)
//   status   expected exit status (missing means 0)
//   out/     files expected in the working directory afterwards, byte for byte
//   absent   names of files that must not exist afterwards, one per line
//   signal   optional: INT, TERM, HUP or QUIT, sent once the run has made its temporary files
//            (standard input is then a pipe that stays open after the stdin text, so a run
//            reading the grammar from it waits there)
// In expected texts "{*}" matches any run of characters within a line, and a line that is just
// "{**}" matches any number of whole lines.
// Unless the command sets a trace level (-z), no temporary file may be left behind, nor a new
// parser or header file that was not put in place ("vorp...", "vorh...").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> split_args(const std::string& text) {
    std::vector<std::string> args;
    std::string cur;
    bool in_word = false, quoted = false;
    for (char c : text) {
        if (quoted) {
            if (c == '\'') quoted = false;
            else cur += c;
        } else if (c == '\'') {
            quoted = in_word = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (in_word) args.push_back(cur);
            cur.clear();
            in_word = false;
        } else {
            cur += c;
            in_word = true;
        }
    }
    if (in_word) args.push_back(cur);
    return args;
}

// Glob match of one line where "{*}" stands for any text.
bool line_matches(const std::string& pat, const std::string& s) {
    size_t star = pat.find("{*}");
    if (star == std::string::npos) return pat == s;
    std::string head = pat.substr(0, star), rest = pat.substr(star + 3);
    if (s.compare(0, head.size(), head) != 0) return false;
    for (size_t i = head.size(); i <= s.size(); i++)
        if (line_matches(rest, s.substr(i))) return true;
    return false;
}

std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t nl = s.find('\n', start);
        if (nl == std::string::npos) {
            out.push_back(s.substr(start));
            break;
        }
        out.push_back(s.substr(start, nl - start));
        start = nl + 1;
    }
    return out;
}

bool lines_match(const std::vector<std::string>& e, size_t i, const std::vector<std::string>& a,
                 size_t j) {
    for (; i < e.size(); i++, j++) {
        if (e[i] == "{**}") {
            for (size_t k = j; k <= a.size(); k++)
                if (lines_match(e, i + 1, a, k)) return true;
            return false;
        }
        if (j >= a.size() || !line_matches(e[i], a[j])) return false;
    }
    return j == a.size();
}

bool text_matches(const std::string& expected, const std::string& actual) {
    if (expected.find("{*") == std::string::npos) return expected == actual;
    return lines_match(lines_of(expected), 0, lines_of(actual), 0);
}

struct RunResult {
    std::string out, err;
    int status;
};

bool is_temp_name(const std::string& n) {
    return n.size() == 12 && n.compare(0, 3, "vor") == 0 && std::strchr("tabdph", n[3]) &&
           n[8] == '.';
}

// Runs vorg in dir. With a signal, standard input is a pipe holding `input` and left open;
// once the run has made its action temporary file ("vora...") and had time to read the
// input, it receives the signal.
RunResult run_vorg(const fs::path& dir, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const std::string& input, int sig = 0) {
    fs::path in = dir / ".stdin", out = dir / ".stdout", err = dir / ".stderr";
    int pipefd[2] = {-1, -1};
    if (sig == 0)
        std::ofstream(in, std::ios::binary) << input;
    else if (pipe(pipefd) != 0)
        return {"", "pipe failed", -1};
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        int fi = sig ? pipefd[0] : open(in.c_str(), O_RDONLY),
            fo = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
            fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fi, 0);
        dup2(fo, 1);
        dup2(fe, 2);
        if (sig)
            close(pipefd[1]);
        else
            unlink(in.c_str());
        unsetenv("ROOTDIR");
        unsetenv("TMPDIR");
        for (const auto& e : env) putenv(strdup(e.c_str()));
        std::vector<char*> argv;
        argv.push_back(strdup("vorg"));
        for (const auto& a : args) argv.push_back(strdup(a.c_str()));
        argv.push_back(nullptr);
        execv(VORG_BINARY, argv.data());
        _exit(127);
    }
    if (sig) {
        close(pipefd[0]);
        ssize_t written = write(pipefd[1], input.data(), input.size());
        (void)written;
        for (int i = 0; i < 500; i++) {
            bool made = false;
            for (auto& e : fs::directory_iterator(dir)) {
                std::string n = e.path().filename();
                made = made || (is_temp_name(n) && n.compare(0, 4, "vora") == 0);
            }
            if (made) break;
            usleep(10000);
        }
        usleep(300000); // time to read the input that was written
        kill(pid, sig);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    if (sig) close(pipefd[1]);
    RunResult r{slurp(out), slurp(err), WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

int signal_number(const std::string& name) {
    for (auto [text, number] :
         {std::pair{"INT", SIGINT}, {"TERM", SIGTERM}, {"HUP", SIGHUP}, {"QUIT", SIGQUIT}})
        if (name == text) return number;
    return -1;
}

class Case : public ::testing::TestWithParam<std::string> {};

TEST_P(Case, Runs) {
    fs::path cdir = fs::path(CASES_DIR) / GetParam();
    fs::path work = fs::temp_directory_path() / ("vorg-case-" + std::to_string(getpid()) + "-" + GetParam());
    fs::remove_all(work);
    fs::create_directories(work);
    if (fs::exists(cdir / "in"))
        fs::copy(cdir / "in", work, fs::copy_options::recursive);

    std::string cmd = slurp(cdir / "cmd");
    std::vector<std::string> env;
    if (fs::exists(cdir / "env"))
        for (auto& line : lines_of(slurp(cdir / "env"))) {
            if (line.empty()) continue;
            size_t at;
            while ((at = line.find("{dir}")) != std::string::npos) line.replace(at, 5, work.string());
            env.push_back(line);
        }
    std::string input = fs::exists(cdir / "stdin") ? slurp(cdir / "stdin") : "";
    int sig = 0;
    if (fs::exists(cdir / "signal")) {
        std::string name = lines_of(slurp(cdir / "signal"))[0];
        sig = signal_number(name);
        ASSERT_GT(sig, 0) << "no signal " << name;
    }
    RunResult r = run_vorg(work, split_args(cmd), env, input, sig);

    auto expect_text = [&](const char* name, const std::string& actual) {
        std::string expected = fs::exists(cdir / name) ? slurp(cdir / name) : "";
        EXPECT_TRUE(text_matches(expected, actual))
            << name << " differs.\n--- expected ---\n" << expected << "--- actual ---\n" << actual;
    };
    expect_text("stdout", r.out);
    expect_text("stderr", r.err);
    int status = fs::exists(cdir / "status") ? std::atoi(slurp(cdir / "status").c_str()) : 0;
    EXPECT_EQ(r.status, status);

    if (fs::exists(cdir / "out")) {
        for (auto& e : fs::recursive_directory_iterator(cdir / "out")) {
            if (!e.is_regular_file()) continue;
            fs::path rel = fs::relative(e.path(), cdir / "out");
            ASSERT_TRUE(fs::exists(work / rel)) << rel << " was not written";
            std::string expected = slurp(e.path()), actual = slurp(work / rel);
            EXPECT_TRUE(text_matches(expected, actual))
                << rel << " differs.\n--- expected ---\n" << expected << "--- actual ---\n" << actual;
        }
    }
    if (fs::exists(cdir / "absent")) {
        for (auto& name : lines_of(slurp(cdir / "absent"))) {
            if (!name.empty()) {
                EXPECT_FALSE(fs::exists(work / name)) << name << " exists";
            }
        }
    }
    if (cmd.find("-z") == std::string::npos) {
        for (auto& e : fs::recursive_directory_iterator(work)) {
            EXPECT_FALSE(is_temp_name(e.path().filename().string()))
                << "temporary file left behind: " << e.path().filename();
        }
    }

    if (!HasFailure()) fs::remove_all(work);
}

std::vector<std::string> case_names() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(CASES_DIR))
        if (e.is_directory() && fs::exists(e.path() / "cmd")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(E2E, Case, ::testing::ValuesIn(case_names()), test_name);

// A signal while vorg waits for more of its grammar on standard input, after it has read
// `input`. Gives the exit status, the standard error and the number of temporary files (and
// new outputs) left. With old_parser, a ytab.c of that text is in place before the run, and
// old_parser receives what ytab.c holds afterwards ("absent" when there is none).
void signal_run(int sig, const std::string& input, bool traced, int* status, std::string* err,
                int* temps_left, std::string* old_parser = nullptr) {
    fs::path work = fs::temp_directory_path() / ("vorg-int-" + std::to_string(getpid()) + (traced ? "z" : ""));
    fs::remove_all(work);
    fs::create_directories(work);
    if (old_parser && !old_parser->empty()) std::ofstream(work / "ytab.c") << *old_parser;
    std::vector<std::string> args{"-"};
    if (traced) args = {"-z", "1", "-"};
    RunResult r = run_vorg(work, args, {}, input, sig);
    *status = r.status;
    *err = r.err;
    *temps_left = 0;
    for (auto& e : fs::directory_iterator(work)) *temps_left += is_temp_name(e.path().filename().string());
    if (old_parser) *old_parser = fs::exists(work / "ytab.c") ? slurp(work / "ytab.c") : "absent";
    fs::remove_all(work);
}

TEST(Interrupt, EndsWithStatusTwoAndRemovesTemporaryFiles) {
    int status, left;
    std::string err;
    signal_run(SIGINT, "", false, &status, &err, &left);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err, "");
    EXPECT_EQ(left, 0);
}

TEST(Interrupt, KeepsTemporaryFilesWithATraceLevel) {
    int status, left;
    std::string err;
    signal_run(SIGINT, "", true, &status, &err, &left);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err, "");
    EXPECT_EQ(left, 2);
}

// The quit signal is a fatal signal: reported as a bug with the grammar's file and line.
TEST(Interrupt, QuitSignalDuringParsingIsReportedAsABug) {
    int status, left;
    std::string err;
    signal_run(SIGQUIT, "%token A\n\n\n\n\n\n", false, &status, &err, &left);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "\nBug:  -: line 7: quit\n");
    EXPECT_EQ(left, 0);
}

// An interrupt or a fatal signal leaves the parser of the last good run as it was, or no parser
// when there was none, and removes the new file that was being written.
TEST(Interrupt, LeavesThePreviousParserInPlace) {
    for (int sig : {SIGINT, SIGQUIT})
        for (const char* old : {"/* the parser of the last good run */\n", ""}) {
            int status, left;
            std::string err, parser = old;
            signal_run(sig, "%token A\n%{\nint x;\n%}\n", false, &status, &err, &left, &parser);
            EXPECT_EQ(status, sig == SIGINT ? 2 : 1);
            EXPECT_EQ(parser, *old ? old : "absent") << sig;
            EXPECT_EQ(left, 0) << sig;
        }
}

} // namespace

// "--case NAME" runs that one case (and fails when there is no such case); otherwise the
// usual GoogleTest command line applies.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--case") {
        std::string name = argv[2];
        if (!fs::exists(fs::path(CASES_DIR) / name / "cmd")) {
            std::fprintf(stderr, "no case %s\n", name.c_str());
            return 1;
        }
        std::string id = "E2E/Case.Runs/" + name;
        for (size_t i = id.size() - name.size(); i < id.size(); i++)
            if (!isalnum(static_cast<unsigned char>(id[i]))) id[i] = '_';
        ::testing::GTEST_FLAG(filter) = id;
    }
    return RUN_ALL_TESTS();
}
