// SPDX-License-Identifier: MIT
// The benchmark suite behind bench/run: generates the synthetic grammars, runs vorg on every
// grammar of the suite (sizes, conflicts, whole-run time and memory, the time of each phase,
// table bytes), times the C and C++ parsers of the large grammars on a pre-tokenized input
// against the matrix baseline, and prints one table (also written as CSV).
//
//   bench_suite [--quick] [--vorg PATH] [--proto DIR] [--work DIR] [--csv FILE]
//               [--markdown] [--reps N] [--tokens N] [--only SUBSTRING] [--cflags FLAGS]
//   bench_suite [--markdown] --print CSV      prints a table written before
//
// Every vorg run is a child process measured through wait4 by bench_runner (wall time, user +
// system time, peak resident memory). The phase times come from -m: vorg prints a line at the start
// of each phase, in whole seconds; the preloaded clock library (clock_shim.c) records the exact
// moment of each of those clock reads, so the suite reports the same phases in milliseconds.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Options {
    bool quick = false;
    bool markdown = false;
    std::string vorg = BENCH_DEFAULT_VORG;
    std::string proto = BENCH_SOURCE_DIR "/etc";
    std::string work;
    std::string csv;
    std::string only;
    std::string cc = "cc", cxx = "c++", cflags = "-O2";
    int reps = 0;    // vorg runs per grammar; 0: 5, or 3 for slow grammars, 1 with --quick
    long tokens = 0; // parser input tokens; 0: 2,000,000, or 300,000 with --quick
};

Options opt;

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "bench: %s\n", message.c_str());
    std::exit(2);
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) die("cannot write " + p.string());
}

// ---- child processes ----

struct RunResult {
    int status = -1; // exit status, or 128 + signal
    double wall = 0; // seconds
    double cpu = 0;  // user + system seconds
    long maxrss = 0; // KiB
};

// Runs argv in directory cwd with standard output into out_file (standard error into
// err_file) and the given environment additions, and measures it through bench_runner.
RunResult run(const std::vector<std::string>& argv, const fs::path& cwd, const fs::path& out_file,
              const fs::path& err_file, const std::vector<std::string>& env = {}) {
    RunResult r;
    fs::path result = out_file.string() + ".run";
    fs::remove(result);
    pid_t pid = fork();
    if (pid < 0) die("cannot fork");
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(126);
        int o = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) _exit(126);
        dup2(o, 1);
        dup2(e, 2);
        for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
        std::vector<char*> args{const_cast<char*>(BENCH_RUNNER), const_cast<char*>(result.c_str())};
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) die("waitpid failed");
    long long wall_ns = 0, cpu_us = 0;
    std::ifstream in(result);
    if (!(in >> r.status >> wall_ns >> cpu_us >> r.maxrss)) r.status = 127;
    r.wall = wall_ns / 1e9;
    r.cpu = cpu_us / 1e6;
    return r;
}

// Runs a tool that must succeed; its standard output.
std::string must(const std::vector<std::string>& argv, const fs::path& cwd,
                 const std::vector<std::string>& env = {}) {
    fs::path out = cwd / ".out", err = cwd / ".err";
    RunResult r = run(argv, cwd, out, err, env);
    if (r.status != 0) {
        std::string cmd;
        for (const std::string& a : argv) cmd += a + " ";
        die("failed (" + std::to_string(r.status) + ") in " + cwd.string() + ": " + cmd + "\n" +
            read_file(err).substr(0, 2000));
    }
    return read_file(out);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---- the grammars ----

struct Grammar {
    std::string name;
    fs::path file;
    bool large = false; // its C and C++ parsers are timed
};

// The N-token grammar: N tokens and one alternative per token.
std::string ntoken_grammar(int n) {
    std::string s;
    for (int i = 1; i <= n; i++)
        s += (i % 10 == 1 ? "%token t" : " t") + std::to_string(i) + (i % 10 == 0 ? "\n" : "");
    s += "\n%%\ns :";
    for (int i = 1; i <= n; i++) s += (i > 1 ? "\n  | t" : " t") + std::to_string(i);
    return s + "\n  ;\n";
}

// A synthetic language of `sections` sections (about 110 rules each). Each section is a
// small language of its own: a header with an optional parameter list (lists with
// separators, optional types and defaults), a block of statements (if/else chains, loops,
// declarations, returns with optional values, switches, labels, calls after a mid-rule
// action), and an expression grammar that is either a precedence ladder of 3 to 6 levels or,
// in every third section, an ambiguous expression grammar resolved by %left/%right
// declarations, with unary operators, casts, postfix calls, indexing, member access, record
// literals with an optional trailing comma. Sections reach into the next section's
// expressions, and the program is a left-recursive list of sections, so any run of its
// sentences is one sentence.
std::string synthetic_grammar(int sections) {
    std::string decl = "%token IDENT NUMBER STRING OROR ANDAND EQ NE LE GE SHL SHR ARROW INC DEC "
                       "ASSIGNOP\n";
    std::string prec_ops = "%left OROR\n%left ANDAND\n%left '|'\n%left '^'\n%left '&'\n"
                           "%left EQ NE\n%left '<' '>' LE GE\n%left SHL SHR\n%left '+' '-'\n"
                           "%left '*' '/' '%'\n%right UNARY\n";
    const char* ladder_ops[] = {"OROR", "ANDAND", "'|'", "'^'", "'&'", "EQ",  "NE",  "'<'", "'>'",
                                "LE",   "GE",     "SHL", "SHR", "'+'", "'-'", "'*'", "'/'", "'%'"};
    std::string rules = "program : program item | item ;\nitem :";
    for (int i = 0; i < sections; i++) rules += (i ? "\n  | sec" : " sec") + std::to_string(i);
    rules += "\n  ;\n";
    for (int i = 0; i < sections; i++) {
        std::string n = std::to_string(i), next = std::to_string((i + 1) % sections);
        auto k = [&](int j) { return "K" + n + "_" + std::to_string(j); };
        decl += "%token";
        for (int j = 0; j < 12; j++) decl += " " + k(j);
        decl += "\n";
        auto v = [&](const char* base) { return std::string(base) + n; };
        std::string r;
        r += v("sec") + " : " + k(0) + " IDENT " + v("oparams") + " " + v("block") + " ;\n";
        r += v("oparams") + " : | '(' ')' | '(' " + v("params") + " ')' ;\n";
        r += v("params") + " : " + v("param") + " | " + v("params") + " ',' " + v("param") + " ;\n";
        r += v("param") + " : IDENT " + v("otype") + " | IDENT " + v("otype") + " '=' " +
             v("expr") + " ;\n";
        r += v("otype") + " : | ':' " + v("type") + " ;\n";
        r += v("type") + " : IDENT | " + v("type") + " '[' ']' | " + v("type") +
             " '[' NUMBER ']' | " + v("type") + " '*' | " + k(2) + " '<' " + v("types") +
             " '>' | " + k(1) + " '(' " + v("types") + " ')' | " + k(1) + " '(' ')' ARROW '(' " +
             v("type") + " ')' ;\n";
        r += v("types") + " : " + v("type") + " | " + v("types") + " ',' " + v("type") + " ;\n";
        r += v("block") + " : '{' " + v("stmts") + " '}' ;\n";
        r += v("stmts") + " : | " + v("stmts") + " " + v("stmt") + " ;\n";
        r += v("stmt") + " : " + v("expr") + " ';'\n";
        r += "  | " + k(2) + " '(' " + v("expr") + " ')' " + v("block") + " " + v("oelse") + "\n";
        r += "  | " + k(4) + " '(' " + v("expr") + " ')' " + v("block") + "\n";
        r += "  | " + k(5) + " IDENT " + v("otype") + " '=' " + v("expr") + " ';'\n";
        r += "  | " + k(6) + " " + v("oexpr") + " ';'\n";
        r += "  | " + v("block") + "\n";
        r += "  | " + k(7) + " IDENT { } '(' " + v("oargs") + " ')' ';'\n";
        r += "  | " + k(8) + " " + v("expr") + " { } " + k(9) + " expr" + next + " ';'\n";
        r += "  | " + k(9) + " '(' " + v("oinit") + " ';' " + v("oexpr") + " ';' " + v("oexpr") +
             " ')' " + v("block") + "\n";
        if (i % 4 == 1) r += "  | " + k(10) + " " + v("expr") + " '{' " + v("cases") + " '}'\n";
        if (i % 2 == 0) r += "  | IDENT ':' " + v("stmt") + "\n";
        r += "  | " + k(4) + " " + v("block") + " " + k(2) + " '(' " + v("expr") + " ')' ';'\n";
        r += "  | " + k(5) + " IDENT " + v("otype") + " ';'\n";
        r += "  | " + k(7) + " ';'\n  | " + k(8) + " ';'\n";
        r += "  | ';'\n  ;\n";
        if (i % 4 == 1) {
            r += v("cases") + " : " + v("case") + " | " + v("cases") + " " + v("case") + " ;\n";
            r += v("case") + " : " + v("exprs") + " ARROW " + v("stmt") + " | " + k(6) + " ARROW " +
                 v("stmt") + " ;\n";
            r += v("exprs") + " : " + v("expr") + " | " + v("exprs") + " ',' " + v("expr") + " ;\n";
        }
        r += v("oinit") + " : | " + k(5) + " IDENT '=' " + v("expr") + " | " + v("expr") + " ;\n";
        r += v("oelse") + " : | " + k(3) + " " + v("block") + " | " + k(3) + " " + k(2) + " '(' " +
             v("expr") + " ')' " + v("block") + " " + v("oelse") + " ;\n";
        r += v("oexpr") + " : | " + v("expr") + " ;\n";
        r += v("expr") + " : " + v("cond") + " | " + v("unary") + " '=' " + v("expr") + " | " +
             v("unary") + " ASSIGNOP " + v("expr") + " ;\n";
        std::string top;
        if (i % 3 == 2) { // precedence-resolved binary expressions
            top = v("bin");
            r += v("bin") + " : " + v("unary");
            for (const char* op : ladder_ops) r += "\n  | " + v("bin") + " " + op + " " + v("bin");
            r += "\n  ;\n";
        } else { // an explicit ladder: level j holds two or three operators
            int levels = 3 + i % 4;
            int per = (18 + levels - 1) / levels, at = 0;
            for (int j = 0; j < levels; j++) {
                std::string me = v("l") + "_" + std::to_string(j);
                std::string below =
                    j + 1 < levels ? v("l") + "_" + std::to_string(j + 1) : v("unary");
                r += me + " : " + below;
                for (int q = 0; q < per && at < 18; q++, at++)
                    r += " | " + me + " " + ladder_ops[at] + " " + below;
                r += " ;\n";
            }
            top = v("l") + "_0";
        }
        r += v("cond") + " : " + top + " | " + top + " '?' " + v("expr") + " ':' " + v("cond") +
             " ;\n";
        r += v("unary") + " : " + v("postfix") + " | '-' " + v("unary") + " | '!' " + v("unary") +
             " | '~' " + v("unary") + " | INC " + v("unary") + " | DEC " + v("unary") + " | '&' " +
             v("unary") + " | '*' " + v("unary") + " | " + k(11) + " '(' " + v("type") + " ')' " +
             v("unary") + " ;\n";
        r += v("postfix") + " : " + v("primary") + " | " + v("postfix") + " '(' " + v("oargs") +
             " ')' | " + v("postfix") + " '[' " + v("expr") + " ']' | " + v("postfix") +
             " '.' IDENT | " + v("postfix") + " INC | " + v("postfix") + " DEC ;\n";
        r += v("oargs") + " : | " + v("args") + " ;\n";
        r += v("args") + " : " + v("expr") + " | " + v("args") + " ',' " + v("expr") + " ;\n";
        r += v("primary") + " : IDENT | NUMBER | STRING | '(' " + v("expr") + " ')' | " + k(1) +
             " '{' " + v("ofields") + " '}' | '[' " + v("oargs") + " ']' | " + k(0) + " | " + k(7) +
             " '(' " + v("type") + " ')' | " + k(8) + " '(' " + v("expr") + " ',' " + v("type") +
             " ')' ;\n";
        r += v("ofields") + " : | " + v("fields") + " | " + v("fields") + " ',' ;\n";
        r += v("fields") + " : " + v("field") + " | " + v("fields") + " ',' " + v("field") + " ;\n";
        r += v("field") + " : IDENT ':' " + v("expr") + " | IDENT ;\n";
        rules += r;
    }
    return decl + prec_ops + "%%\n" + rules;
}

// ---- sentences of a grammar, from vorg's listing and header ----

struct GrammarRules {
    std::vector<std::string> var_names;
    std::vector<std::vector<int>> rhs; // per rule: >= 0 token value, < 0 variable ~index
    std::vector<int> lhs;
    std::vector<std::vector<int>> by_var; // usable rules of each variable
};

int literal_value(const std::string& s) {
    // 'c' or '\n', '\\', '\'', '\ooo'
    if (s.size() == 3) return static_cast<unsigned char>(s[1]);
    if (s.size() >= 4 && s[1] == '\\') {
        char c = s[2];
        switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'v':
            return '\v';
        case 'a':
            return '\a';
        default:
            if (c >= '0' && c <= '7')
                return static_cast<int>(std::strtol(s.substr(2, s.size() - 3).c_str(), nullptr, 8));
            return static_cast<unsigned char>(c);
        }
    }
    die("cannot read the literal " + s);
}

// The rules section of the listing ("    (n)  lhs:  symbols") and the token values of the
// header ("#define NAME\tvalue"). Rules that use the error token are not usable.
GrammarRules read_rules(const fs::path& listing, const fs::path& header) {
    std::map<std::string, int> tokens{{"$end", 0}, {"error", 256}};
    {
        std::istringstream h(read_file(header));
        std::string line;
        while (std::getline(h, line)) {
            if (line.rfind("#define ", 0) != 0) continue;
            size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            char* end;
            long v = std::strtol(line.c_str() + tab + 1, &end, 10);
            if (*end == 0) tokens[line.substr(8, tab - 8)] = static_cast<int>(v);
        }
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> raw;
    std::istringstream in(read_file(listing));
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == "Rules:") {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (!line.empty() && line[0] == '\f') break;
        size_t close = line.find(')');
        size_t colon = line.find(':', close);
        if (close == std::string::npos || colon == std::string::npos) continue;
        size_t b = line.find_first_not_of(' ', close + 1);
        std::string lhs = line.substr(b, colon - b);
        std::vector<std::string> syms;
        size_t i = colon + 1;
        while (i < line.size()) {
            if (line[i] == ' ') {
                i++;
                continue;
            }
            size_t j = i;
            if (line[i] == '\'') {
                j = i + 1;
                while (j < line.size() && line[j] != '\'') j += line[j] == '\\' ? 2 : 1;
                j++;
            } else {
                while (j < line.size() && line[j] != ' ') j++;
            }
            syms.push_back(line.substr(i, j - i));
            i = j;
        }
        if (!syms.empty() && syms.back()[0] == '[') syms.pop_back(); // a lookahead set
        raw.push_back({lhs, syms});
    }
    GrammarRules g;
    std::map<std::string, int> vars;
    for (auto& [lhs, syms] : raw)
        if (!vars.count(lhs)) {
            vars[lhs] = static_cast<int>(g.var_names.size());
            g.var_names.push_back(lhs);
        }
    g.by_var.resize(g.var_names.size());
    for (auto& [lhs, syms] : raw) {
        std::vector<int> rhs;
        bool usable = true;
        for (const std::string& s : syms) {
            if (s[0] == '\'')
                rhs.push_back(literal_value(s));
            else if (vars.count(s))
                rhs.push_back(~vars[s]);
            else if (tokens.count(s))
                rhs.push_back(tokens[s]);
            else
                die("the listing names an unknown symbol " + s);
            if (s == "error" || s == "$end") usable = false;
        }
        int v = vars[lhs];
        g.lhs.push_back(v);
        g.rhs.push_back(rhs);
        if (usable) g.by_var[v].push_back(static_cast<int>(g.rhs.size()) - 1);
    }
    if (raw.empty() || raw[0].second.empty()) die("no rules in " + listing.string());
    return g;
}

struct Random {
    unsigned long long s;
    unsigned next() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>(s >> 33);
    }
    double real() { return next() / 2147483648.0; }
};

// Random sentences of the start symbol, walked with a depth bound: at depth d a rule whose
// shortest derivation is higher than what the bound leaves is never taken. A rule that
// names its own left side (a list, an operator of a precedence level) is taken with a
// chance that falls from 0.55 at the top to 0 at the bound, so lists near the top are long
// and expressions deep down have few operators; among the other rules the walk takes the
// one that derives the fewest tokens with a chance that grows with the depth.
struct SentenceMaker {
    const GrammarRules& g;
    std::vector<int> height, length; // per variable: lowest derivation tree, fewest tokens
    std::vector<int> rule_height, rule_length;
    std::vector<bool> recursive; // per rule: its right side names its left side
    int bound = 0;
    Random rng{20251225};

    explicit SentenceMaker(const GrammarRules& gr) : g(gr) {
        const int inf = 1 << 29;
        size_t nv = g.var_names.size(), nr = g.rhs.size();
        height.assign(nv, inf);
        length.assign(nv, inf);
        rule_height.assign(nr, inf);
        rule_length.assign(nr, inf);
        recursive.assign(nr, false);
        for (size_t r = 0; r < nr; r++)
            for (int s : g.rhs[r])
                if (s < 0 && ~s == g.lhs[r]) recursive[r] = true;
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t v = 0; v < nv; v++)
                for (int r : g.by_var[v]) {
                    int h = 1, l = 0;
                    for (int s : g.rhs[r]) {
                        if (s >= 0) {
                            l++;
                            continue;
                        }
                        h = std::max(h, height[~s] + 1);
                        l = std::min(inf, l + length[~s]);
                    }
                    rule_height[r] = std::min(h, inf);
                    rule_length[r] = l;
                    if (h < height[v]) height[v] = h, changed = true;
                    if (l < length[v]) length[v] = l, changed = true;
                }
        }
        int start = ~g.rhs[0][0];
        if (height[start] >= inf) die("the start symbol derives no sentence");
        for (int h : height)
            if (h < inf) bound = std::max(bound, h);
        bound += 8;
    }

    int pick(const std::vector<int>& rules) { return rules[rng.next() % rules.size()]; }

    bool walk(int v, int depth, std::vector<int>& out, size_t limit) {
        int left = bound - depth;
        std::vector<int> rec, other;
        for (int r : g.by_var[v])
            if (rule_height[r] <= left) (recursive[r] ? rec : other).push_back(r);
        if (rec.empty() && other.empty()) {
            int best = -1;
            for (int r : g.by_var[v])
                if (best < 0 || rule_height[r] < rule_height[best]) best = r;
            other.push_back(best);
        }
        double x = 1.0 - static_cast<double>(depth) / bound;
        int r;
        if (!rec.empty() && (other.empty() || rng.real() < 0.55 * x * x)) {
            r = pick(rec);
        } else if (rng.real() < (1 - x) * (1 - x)) {
            int fewest = 1 << 30;
            for (int a : other) fewest = std::min(fewest, rule_length[a]);
            std::vector<int> shortest;
            for (int a : other)
                if (rule_length[a] == fewest) shortest.push_back(a);
            r = pick(shortest);
        } else {
            r = pick(other);
        }
        for (int s : g.rhs[r]) {
            if (s >= 0)
                out.push_back(s);
            else if (!walk(~s, depth + 1, out, limit))
                return false;
            if (out.size() > limit) return false;
        }
        return true;
    }

    // Sentences, one a line, until they hold about `tokens` tokens.
    std::string make(long tokens) {
        std::string text;
        long total = 0;
        std::vector<int> s;
        int start = ~g.rhs[0][0];
        while (total < tokens) {
            s.clear();
            if (!walk(start, 0, s, 5000) || s.empty()) continue;
            for (size_t i = 0; i < s.size(); i++) text += (i ? " " : "") + std::to_string(s[i]);
            text += "\n";
            total += static_cast<long>(s.size());
        }
        return text;
    }
};

// ---- measuring ----

struct Row {
    std::string name;
    long rules = 0, tokens = 0, vars = 0, states = 0, sr = 0, rr = 0;
    double wall = 0, cpu = 0, rss_mib = 0;
    long mem_k = 0, table_bytes = 0;
    std::map<std::string, double> phase_ms;
    bool large = false;
    long input_tokens = 0;
    long lookup_bytes = 0;           // the C parser's derived lookup tables
    double base = 0, c = 0, cpp = 0; // tokens per second
    // The parsers of the two widely used generators, from the same grammar (0: not measured).
    double bison = 0, byacc = 0; // tokens per second
    // ms of the whole process on a 2-token input: C, C++, bison, byacc, and the peers'
    // programs linked with the C++ runtime, as a C++ program is (for the C++ parser's ratio)
    double start[6] = {0, 0, 0, 0, 0, 0};
    double ir[4] = {0, 0, 0, 0}; // C, C++, bison, byacc: instructions per token in yyparse
};

const char* phase_names[] = {
    "Parsing", "Post-Parse", "State Generation", "Conflict Resolution", "Writing Tables", "Done"};

long number_after(const std::string& text, const std::string& key) {
    size_t at = text.find(key);
    return at == std::string::npos ? 0 : std::strtol(text.c_str() + at + key.size(), nullptr, 10);
}

long conflicts(const std::string& out, const char* kind) {
    std::istringstream in(out);
    std::string line;
    std::string tail = std::string(" ") + kind + "/reduce conflicts";
    while (std::getline(in, line))
        if (line.size() > tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            return std::strtol(line.c_str(), nullptr, 10);
    return 0;
}

std::string proto(const char* file) {
    return (fs::path(opt.proto) / file).string();
}

// One run with the listing and the header, for the counts and the sentence generator.
void info_run(const Grammar& g, Row& row, const fs::path& dir) {
    fs::create_directories(dir);
    fs::path out = dir / "stdout", err = dir / "stderr";
    RunResult r =
        run({opt.vorg, "-v", "-d", "-P", proto("yyparse.c"), g.file.string()}, dir, out, err);
    if (r.status != 0)
        die(g.name + ": vorg failed (" + std::to_string(r.status) +
            "): " + read_file(err).substr(0, 2000));
    std::string listing = read_file(dir / "y.out"), so = read_file(out);
    size_t at = listing.rfind(" rules, ");
    size_t line = listing.rfind('\n', at);
    if (at == std::string::npos) die(g.name + ": no counts in the listing");
    std::sscanf(listing.c_str() + line + 1, "%ld rules, %ld tokens, %ld variables, %ld states",
                &row.rules, &row.tokens, &row.vars, &row.states);
    row.sr = conflicts(so, "shift");
    row.rr = conflicts(so, "reduce");
}

// The whole run, repeated, with -m; medians of wall and CPU time, resident memory and phases.
// Without --reps: 5 runs, 3 when one run takes more than a second, 1 with --quick.
void timed_runs(const Grammar& g, Row& row, const fs::path& dir) {
    fs::create_directories(dir);
    std::vector<double> wall, cpu, rss;
    std::map<std::string, std::vector<double>> phases;
    int reps = opt.reps > 0 ? opt.reps : 1;
    for (int i = 0; i < reps; i++) {
        fs::path clock = dir / "clock", out = dir / "stdout", err = dir / "stderr";
        fs::remove(clock);
        RunResult r = run({opt.vorg, "-m", "-P", proto("yyparse.c"), g.file.string()}, dir, out,
                          err, {"LD_PRELOAD=" BENCH_SHIM, "VORG_BENCH_CLOCK=" + clock.string()});
        if (r.status != 0) die(g.name + ": vorg failed: " + read_file(err).substr(0, 2000));
        wall.push_back(r.wall);
        if (i == 0 && opt.reps <= 0 && !opt.quick) reps = r.wall > 1.0 ? 3 : 5;
        cpu.push_back(r.cpu);
        rss.push_back(r.maxrss / 1024.0);
        std::string so = read_file(out);
        row.mem_k = number_after(so, "Memory: max = ");
        row.table_bytes = number_after(so, "Size of tables: ");
        // The clock reads: the start, one per phase line, the closing report.
        std::vector<long long> ticks;
        std::istringstream c(read_file(clock));
        for (long long t; c >> t;) ticks.push_back(t);
        std::vector<std::string> seen;
        std::istringstream lines(so);
        std::string l;
        while (std::getline(lines, l))
            for (const char* p : phase_names)
                if (l.rfind(std::string(p) + " (", 0) == 0) seen.push_back(p);
        if (ticks.size() != seen.size() + 2) {
            std::fprintf(stderr,
                         "bench: %s: %zu clock reads for %zu phases; phase times left out\n",
                         g.name.c_str(), ticks.size(), seen.size());
            continue;
        }
        for (size_t k = 0; k < seen.size(); k++)
            phases[seen[k]].push_back((ticks[k + 2] - ticks[k + 1]) / 1e6);
    }
    row.wall = median(wall);
    row.cpu = median(cpu);
    row.rss_mib = median(rss);
    for (auto& [name, v] : phases) row.phase_ms[name] = median(v);
}

// The bytes of the derived lookup tables in a C parser file: the arrays yyrow, yycomb, yyrule,
// yygocomb and, for sparse token values, yykey and yyfar, "short" or "int" elements.
long lookup_bytes(const std::string& text) {
    long bytes = 0;
    for (const char* name : {"row", "comb", "rule", "gocomb", "key", "far"}) {
        for (const char* type : {"short", "int"}) {
            std::string head = std::string("static const ") + type + " yy" + name + "[] = {";
            size_t at = text.find(head);
            if (at == std::string::npos) continue;
            size_t end = text.find("};", at);
            long n = std::count(text.begin() + static_cast<long>(at),
                                text.begin() + static_cast<long>(end), ',') +
                     1;
            bytes += n * (type[0] == 's' ? 2 : 4);
        }
    }
    return bytes;
}

// The two widely used generators, run as programs on the suite's grammars: each writes a
// parser with its header, which is compiled with driver.c like vorg's.
struct Peer {
    const char* name;
    std::vector<std::string> version; // a command that succeeds when it is installed
    bool present = false;
};
Peer peers[] = {{"bison", {"bison", "--version"}}, {"byacc", {"byacc", "-V"}}};

bool valgrind_present = false;

bool installed(const std::vector<std::string>& argv, const fs::path& work) {
    return run(argv, work, work / ".probe.out", work / ".probe.err").status == 0;
}

// A token stream: the 32-bit values of the file, the closing 0 included.
std::vector<int> read_tokens(const fs::path& p) {
    std::string bytes = read_file(p);
    std::vector<int> v(bytes.size() / sizeof(int));
    std::memcpy(v.data(), bytes.data(), v.size() * sizeof(int));
    return v;
}

void write_tokens(const fs::path& p, const std::vector<int>& v) {
    write_file(p, std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(int)));
}

// The peer's parser of the grammar in dir/NAME: NAME.tab.c and NAME.tab.h from the
// generator, the program parser_NAME, and the token streams in the peer's numbering (its
// header defines every token name, as a scanner written for it uses them): the value of each
// name in vorg's header is mapped to its value there, and the characters stay as they are.
void build_peer(const Peer& p, const Grammar& g, const fs::path& info, const fs::path& dir,
                const std::function<void(const std::string&, std::vector<std::string>)>& compile) {
    fs::create_directories(dir);
    std::string name = p.name;
    if (name == "bison")
        must({"bison", "-d", "-o", "bison.tab.c", g.file.string()}, dir);
    else
        must({"byacc", "-d", "-b", "byacc", g.file.string()}, dir);
    write_file(dir / "prelude.h", "int yylex(void);\nvoid yyerror(const char *message);\n");
    std::string map = "#include <stdio.h>\n#include \"" + name + ".tab.h\"\nint main(void) {\n";
    std::istringstream h(read_file(info / "ytab.h"));
    std::string line;
    while (std::getline(h, line)) {
        if (line.rfind("#define ", 0) != 0) continue;
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        map += "    printf(\"%d %d\\n\", " + line.substr(tab + 1) + ", " + line.substr(8, tab - 8) +
               ");\n";
    }
    write_file(dir / "tokmap.c", map + "    return 0;\n}\n");
    compile(opt.cc, {"-o", (dir / "tokmap").string(), (dir / "tokmap.c").string()});
    std::map<int, int> to;
    std::istringstream pairs(must({(dir / "tokmap").string()}, dir));
    for (int a, b; pairs >> a >> b;) to[a] = b;
    for (const char* stream : {"tokens", "start"}) {
        std::vector<int> v = read_tokens(dir.parent_path() / stream);
        for (int& t : v)
            if (to.count(t)) t = to[t];
        write_tokens(dir / stream, v);
    }
    std::string object = (dir / (name + ".o")).string(), driver = (dir / "driver.o").string();
    compile(opt.cc, {"-std=c99", "-include", (dir / "prelude.h").string(), "-c", "-o", object,
                     (dir / (name + ".tab.c")).string()});
    compile(opt.cc, {"-std=c99", "-c", "-o", driver, BENCH_SOURCE_DIR "/bench/driver.c"});
    compile(opt.cc, {"-o", (dir / ("parser_" + name)).string(), object, driver});
    // The same C program loaded with the C++ runtime, which every C++ program loads (the
    // linker would drop it from a program that calls nothing in it).
    compile(opt.cxx, {"-Wl,--no-as-needed", "-o", (dir / ("parser_" + name + "_cxx")).string(),
                      object, driver});
}

// The whole process of a program on the 2-token input: the wall time of one run, in ms.
double start_ms(const std::string& program, const fs::path& tokens, const fs::path& dir) {
    RunResult r =
        run({program, "start", tokens.string()}, dir, dir / ".start.out", dir / ".start.err");
    if (r.status != 0) die(program + " start failed: " + read_file(dir / ".start.err"));
    return r.wall * 1e3;
}

// Instructions per token in yyparse and what it calls, counted by callgrind.
double instructions_per_token(const std::string& program, const fs::path& tokens,
                              const fs::path& dir, long count) {
    fs::path err = dir / ".callgrind.err";
    run({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
         "--toggle-collect=yyparse*", program, "time", tokens.string(), "1"},
        dir, dir / ".callgrind.out", err);
    long long n = 0;
    std::string text = read_file(err);
    size_t at = text.find("Collected : ");
    if (at != std::string::npos) n = std::atoll(text.c_str() + at + 12);
    return count > 0 ? static_cast<double>(n) / count : 0;
}

// The tokens per second of the fastest parse in the driver's output.
double tokens_per_second(const std::string& output, long& tokens) {
    std::istringstream in(output);
    std::string word;
    in >> word >> tokens >> word;
    std::vector<double> ns;
    for (double t; in >> t;) ns.push_back(t);
    if (ns.empty()) die("no parse times in: " + output);
    return tokens / (*std::min_element(ns.begin(), ns.end()) / 1e9);
}

// The parsers of a large grammar on random sentences: the baseline, the C and the C++ parser.
void parser_runs(const Grammar& g, Row& row, const fs::path& info, const fs::path& dir) {
    fs::create_directories(dir / "cpp");
    long target = opt.tokens ? opt.tokens : opt.quick ? 300000 : 2000000;
    int rounds = opt.quick ? 3 : 5;
    GrammarRules rules = read_rules(info / "y.out", info / "ytab.h");
    SentenceMaker maker(rules);
    write_file(dir / "candidates", maker.make(target + target / 2));
    std::vector<std::string> env = {"BENCH_PARSER_FILE=" + (info / "ytab.c").string()};
    std::string f = must({BENCH_BASELINE, "filter", (dir / "candidates").string(),
                          std::to_string(target), (dir / "tokens").string()},
                         dir, env);
    write_file(dir / "filter.txt", f);
    long accepted = 0, rejected = 0;
    std::sscanf(f.c_str(), "accepted %ld rejected %ld", &accepted, &rejected);
    if (rejected > accepted / 10)
        std::fprintf(stderr, "bench: %s: %ld of %ld random sentences rejected by the tables\n",
                     g.name.c_str(), rejected, accepted + rejected);
    fs::remove(dir / "candidates");

    std::vector<std::string> cflags;
    std::istringstream fl(opt.cflags);
    for (std::string w; fl >> w;) cflags.push_back(w);
    auto compile = [&](const std::string& compiler, std::vector<std::string> args) {
        std::vector<std::string> cmd{compiler};
        cmd.insert(cmd.end(), cflags.begin(), cflags.end());
        cmd.insert(cmd.end(), args.begin(), args.end());
        must(cmd, dir);
    };
    fs::copy_file(info / "ytab.c", dir / "ytab.c", fs::copy_options::overwrite_existing);
    compile(opt.cc, {"-std=c99", "-o", "parser_c", "ytab.c", BENCH_SOURCE_DIR "/bench/driver.c"});
    must({opt.vorg, "-LC", "-P", proto("yyparse.cpp"), g.file.string()}, dir / "cpp");
    compile(opt.cxx, {"-std=c++17", "-o", "parser_cpp", "cpp/ytab.cpp", "-x", "c++",
                      BENCH_SOURCE_DIR "/bench/driver.c"});

    row.lookup_bytes = lookup_bytes(read_file(dir / "ytab.c"));

    // The 2-token input: the stream's first two tokens.
    std::vector<int> all = read_tokens(dir / "tokens");
    std::vector<int> two(all.begin(),
                         all.begin() + std::min<long>(2, static_cast<long>(all.size())));
    two.push_back(0);
    write_tokens(dir / "start", two);

    // The programs: vorg's C and C++ parsers, then the peers' (each with its own streams).
    struct Program {
        std::string path;
        fs::path tokens, start;
        double* speed; // tokens per second, or null for a program only started
        int index;     // in Row::start and Row::ir
    };
    std::vector<Program> programs = {
        {(dir / "parser_c").string(), dir / "tokens", dir / "start", &row.c, 0},
        {(dir / "parser_cpp").string(), dir / "tokens", dir / "start", &row.cpp, 1}};
    for (int k = 0; k < 2; k++) {
        if (!peers[k].present) continue;
        fs::path pd = dir / peers[k].name;
        build_peer(peers[k], g, info, pd,
                   [&](const std::string& compiler, std::vector<std::string> args) {
                       compile(compiler, std::move(args));
                   });
        std::string program = (pd / ("parser_" + std::string(peers[k].name))).string();
        programs.push_back(
            {program, pd / "tokens", pd / "start", k ? &row.byacc : &row.bison, 2 + k});
        programs.push_back({program + "_cxx", pd / "tokens", pd / "start", nullptr, 4 + k});
    }

    // Rounds of the programs in turn, so that a burst of load elsewhere on the machine falls
    // on all alike; each run parses the input three times. A program's figure is its fastest
    // parse over all rounds: load elsewhere only ever slows a parse down, so the fastest is
    // the one it disturbed least.
    std::string tokens = (dir / "tokens").string();
    for (int i = 0; i < rounds; i++) {
        row.base = std::max(row.base,
                            tokens_per_second(must({BENCH_BASELINE, "time", tokens, "3"}, dir, env),
                                              row.input_tokens));
        for (const Program& p : programs)
            if (p.speed)
                *p.speed = std::max(
                    *p.speed, tokens_per_second(must({p.path, "time", p.tokens.string(), "3"}, dir),
                                                row.input_tokens));
    }
    // The whole process on the 2-token input, in rounds too: the fastest of 61 runs each (11 with
    // --quick).
    for (const Program& p : programs) row.start[p.index] = 1e9;
    for (int i = 0; i < (opt.quick ? 11 : 61); i++)
        for (const Program& p : programs)
            row.start[p.index] = std::min(row.start[p.index], start_ms(p.path, p.start, dir));
    if (valgrind_present)
        for (const Program& p : programs)
            if (p.speed)
                row.ir[p.index] = instructions_per_token(p.path, p.tokens, dir, row.input_tokens);
}

// ---- the table ----

struct Column {
    const char* head;
    std::string (*cell)(const Row&);
};

std::string fixed(double v, int digits) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", digits, v);
    return b;
}

std::string phase_cell(const Row& r, const char* name) {
    auto it = r.phase_ms.find(name);
    return it == r.phase_ms.end() ? "-" : fixed(it->second, it->second < 10 ? 2 : 1);
}

const Column columns[] = {
    {"grammar", [](const Row& r) { return r.name; }},
    {"rules", [](const Row& r) { return std::to_string(r.rules); }},
    {"tokens", [](const Row& r) { return std::to_string(r.tokens); }},
    {"vars", [](const Row& r) { return std::to_string(r.vars); }},
    {"states", [](const Row& r) { return std::to_string(r.states); }},
    {"s/r", [](const Row& r) { return std::to_string(r.sr); }},
    {"r/r", [](const Row& r) { return std::to_string(r.rr); }},
    {"wall ms", [](const Row& r) { return fixed(r.wall * 1e3, r.wall < 0.01 ? 2 : 1); }},
    {"cpu ms", [](const Row& r) { return fixed(r.cpu * 1e3, r.cpu < 0.01 ? 2 : 1); }},
    {"RSS MiB", [](const Row& r) { return fixed(r.rss_mib, 1); }},
    {"-m max K", [](const Row& r) { return std::to_string(r.mem_k); }},
    {"read ms", [](const Row& r) { return phase_cell(r, "Parsing"); }},
    {"post ms", [](const Row& r) { return phase_cell(r, "Post-Parse"); }},
    {"states ms", [](const Row& r) { return phase_cell(r, "State Generation"); }},
    {"lalr ms", [](const Row& r) { return phase_cell(r, "Conflict Resolution"); }},
    {"tables ms", [](const Row& r) { return phase_cell(r, "Writing Tables"); }},
    {"table bytes", [](const Row& r) { return std::to_string(r.table_bytes); }},
    {"lookup bytes", [](const Row& r) { return r.large ? std::to_string(r.lookup_bytes) : ""; }},
};

// The faster peer's figure over vorg's: a time ratio (tokens per second of vorg over the faster
// peer's), "-" when no peer was measured.
std::string peer_ratio(double vorg, double bison, double byacc) {
    double best = std::max(bison, byacc);
    return best > 0 && vorg > 0 ? fixed(vorg / best, 2) : "-";
}
// The faster peer's start-up over vorg's C (k 0) or C++ parser's (k 1, against the peers'
// programs with the C++ runtime).
double peer_start(const Row& r, int k) {
    double best = 0;
    for (int p = 2 + 2 * k; p < 4 + 2 * k; p++)
        if (r.start[p] > 0 && (best == 0 || r.start[p] < best)) best = r.start[p];
    return best;
}
std::string start_ratio(const Row& r, int k) {
    double best = peer_start(r, k);
    return best > 0 ? fixed(best / r.start[k], 2) : "-";
}
std::string figure(double v, int digits) {
    return v > 0 ? fixed(v, digits) : "-";
}

// The parsers' table: one row per grammar whose parsers are timed.
const Column parser_columns[] = {
    {"grammar", [](const Row& r) { return r.name; }},
    {"input tokens", [](const Row& r) { return std::to_string(r.input_tokens); }},
    {"base Mtok/s", [](const Row& r) { return fixed(r.base / 1e6, 1); }},
    {"C Mtok/s", [](const Row& r) { return fixed(r.c / 1e6, 1); }},
    {"C++ Mtok/s", [](const Row& r) { return fixed(r.cpp / 1e6, 1); }},
    {"bison Mtok/s", [](const Row& r) { return figure(r.bison / 1e6, 1); }},
    {"byacc Mtok/s", [](const Row& r) { return figure(r.byacc / 1e6, 1); }},
    {"peer/C", [](const Row& r) { return peer_ratio(r.c, r.bison, r.byacc); }},
    {"peer/C++", [](const Row& r) { return peer_ratio(r.cpp, r.bison, r.byacc); }},
    {"C/base", [](const Row& r) { return fixed(r.c / r.base, 2); }},
    {"start C ms", [](const Row& r) { return fixed(r.start[0], 2); }},
    {"start C++ ms", [](const Row& r) { return fixed(r.start[1], 2); }},
    {"start peer ms", [](const Row& r) { return figure(peer_start(r, 0), 2); }},
    {"start peer+C++rt ms", [](const Row& r) { return figure(peer_start(r, 1), 2); }},
    {"start peer/C", [](const Row& r) { return start_ratio(r, 0); }},
    {"start peer/C++", [](const Row& r) { return start_ratio(r, 1); }},
    {"Ir/tok C", [](const Row& r) { return figure(r.ir[0], 1); }},
    {"Ir/tok C++", [](const Row& r) { return figure(r.ir[1], 1); }},
    {"Ir/tok bison", [](const Row& r) { return figure(r.ir[2], 1); }},
    {"Ir/tok byacc", [](const Row& r) { return figure(r.ir[3], 1); }},
    {"table bytes", [](const Row& r) { return std::to_string(r.table_bytes); }},
    {"lookup bytes", [](const Row& r) { return std::to_string(r.lookup_bytes); }},
};

// The table as text (aligned columns) or, with --markdown, as a Markdown table; the first
// line holds the heads.
void print_cells(const std::vector<std::vector<std::string>>& cells) {
    size_t nc = cells.empty() ? 0 : cells[0].size();
    std::vector<size_t> width(nc);
    for (const auto& row : cells)
        for (size_t c = 0; c < nc && c < row.size(); c++)
            width[c] = std::max(width[c], row[c].size());
    auto line = [&](auto cell) {
        std::string s = opt.markdown ? "|" : "";
        for (size_t c = 0; c < nc; c++) {
            std::string t = cell(c);
            std::string pad(width[c] - std::min(width[c], t.size()), ' ');
            s += (opt.markdown ? " "
                  : c          ? "  "
                               : "") +
                 (c ? pad + t : t + pad) + (opt.markdown ? " |" : "");
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        std::printf("%s\n", s.c_str());
    };
    for (size_t i = 0; i < cells.size(); i++) {
        line([&](size_t c) { return c < cells[i].size() ? cells[i][c] : std::string(); });
        if (i == 0 && opt.markdown)
            line([&](size_t c) {
                return c ? std::string(width[c] - 1, '-') + ":" : std::string(width[c], '-');
            });
    }
}

template <size_t N>
std::vector<std::vector<std::string>> table_cells(const std::vector<Row>& rows,
                                                  const Column (&cols)[N], bool large_only) {
    std::vector<std::vector<std::string>> cells(1);
    for (const Column& c : cols) cells[0].push_back(c.head);
    for (const Row& r : rows) {
        if (large_only && !r.large) continue;
        cells.emplace_back();
        for (const Column& c : cols) cells.back().push_back(c.cell(r));
    }
    return cells;
}

void write_csv(const std::vector<std::vector<std::string>>& cells, const std::string& path) {
    std::string s;
    for (const auto& row : cells) {
        for (size_t c = 0; c < row.size(); c++) s += (c ? "," : "") + row[c];
        s += "\n";
    }
    write_file(path, s);
}

// A table written before, printed again (e.g. as Markdown for the README).
void print_csv(const std::string& path) {
    std::vector<std::vector<std::string>> cells;
    std::istringstream in(read_file(path));
    std::string line;
    while (std::getline(in, line)) {
        cells.emplace_back();
        std::istringstream fields(line);
        std::string f;
        while (std::getline(fields, f, ',')) cells.back().push_back(f);
        if (!line.empty() && line.back() == ',') cells.back().push_back("");
    }
    if (cells.empty()) die("no table in " + path);
    print_cells(cells);
}

// The parsers' table beside the first: FILE.csv gives FILE-parsers.csv.
std::string parsers_path(const std::string& csv) {
    std::string stem = csv.size() > 4 && csv.compare(csv.size() - 4, 4, ".csv") == 0
                           ? csv.substr(0, csv.size() - 4)
                           : csv;
    return stem + "-parsers.csv";
}

void usage() {
    std::fprintf(
        stderr,
        "usage: bench_suite [--quick] [--vorg PATH] [--proto DIR] [--work DIR] [--csv FILE]\n"
        "                   [--markdown] [--reps N] [--tokens N] [--only SUBSTRING] [--cflags "
        "FLAGS]\n"
        "       bench_suite [--markdown] --print CSV\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    std::string print_path;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (a == "--quick")
            opt.quick = true;
        else if (a == "--markdown")
            opt.markdown = true;
        else if (a == "--vorg")
            opt.vorg = fs::absolute(value()).string();
        else if (a == "--proto")
            opt.proto = fs::absolute(value()).string();
        else if (a == "--work")
            opt.work = fs::absolute(value()).string();
        else if (a == "--csv")
            opt.csv = fs::absolute(value()).string();
        else if (a == "--only")
            opt.only = value();
        else if (a == "--cflags")
            opt.cflags = value();
        else if (a == "--reps")
            opt.reps = std::atoi(value().c_str());
        else if (a == "--print")
            print_path = value();
        else if (a == "--tokens")
            opt.tokens = std::atol(value().c_str());
        else
            usage();
    }
    if (!print_path.empty()) {
        print_csv(print_path);
        return 0;
    }
    if (const char* cc = std::getenv("CC")) opt.cc = cc;
    if (const char* cxx = std::getenv("CXX")) opt.cxx = cxx;
    if (opt.work.empty()) opt.work = BENCH_BINARY_DIR "/work";
    if (opt.csv.empty()) opt.csv = opt.work + "/results.csv";
    fs::path work = opt.work;
    fs::create_directories(work / "grammars");
    for (Peer& p : peers) {
        p.present = installed(p.version, work);
        if (!p.present)
            std::fprintf(stderr,
                         "bench: %s is not installed (apt-get install %s): its parsers are not "
                         "measured\n",
                         p.name, p.name);
    }
    valgrind_present = installed({"valgrind", "--version"}, work);
    if (!valgrind_present)
        std::fprintf(stderr, "bench: valgrind is not installed: no instructions per token\n");

    // The suite's grammars, smallest first.
    std::vector<Grammar> grammars;
    auto add_dir = [&](const fs::path& d, const std::string& tag) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(d))
            if (e.path().extension() == ".y") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& p : files) grammars.push_back({tag + p.stem().string(), p, false});
    };
    add_dir(BENCH_SOURCE_DIR "/examples", "");
    add_dir(BENCH_SOURCE_DIR "/tests/parsers/grammars", "test/");
    for (const char* real : {"awkish", "c99", "ccomp", "sql"})
        grammars.push_back(
            {real, fs::path(BENCH_SOURCE_DIR "/bench/grammars") / (std::string(real) + ".y"),
             true});
    for (int sections : {9, 18, 36}) {
        std::string name = "synth-" + std::to_string(sections / 9) + "k";
        fs::path p = work / "grammars" / (name + ".y");
        write_file(p, synthetic_grammar(sections));
        grammars.push_back({name, p, true});
    }
    for (int n : {5000, 50000}) {
        if (opt.quick && n > 5000) continue;
        std::string name = "ntoken-" + std::to_string(n);
        fs::path p = work / "grammars" / (name + ".y");
        write_file(p, ntoken_grammar(n));
        grammars.push_back({name, p, false});
    }

    std::vector<Row> rows;
    for (const Grammar& g : grammars) {
        if (!opt.only.empty() && g.name.find(opt.only) == std::string::npos) continue;
        std::string dirname = g.name;
        std::replace(dirname.begin(), dirname.end(), '/', '-');
        fs::path dir = work / dirname;
        Row row;
        row.name = g.name;
        row.large = g.large;
        std::fprintf(stderr, "bench: %s\n", g.name.c_str());
        info_run(g, row, dir / "info");
        timed_runs(g, row, dir / "time");
        if (g.large) parser_runs(g, row, dir / "info", dir / "parse");
        rows.push_back(row);
    }
    print_cells(table_cells(rows, columns, false));
    write_csv(table_cells(rows, columns, false), opt.csv);
    std::printf("\n");
    print_cells(table_cells(rows, parser_columns, true));
    std::string parsers_csv = parsers_path(opt.csv);
    write_csv(table_cells(rows, parser_columns, true), parsers_csv);
    std::fprintf(stderr, "bench: written %s and %s\n", opt.csv.c_str(), parsers_csv.c_str());
    return 0;
}
