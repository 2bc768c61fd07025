// SPDX-License-Identifier: MIT
// Writes the same grammar as a C grammar and as a Turbo Pascal grammar whose every action
// prints its rule and the values of its symbols, together with token streams for both, so
// that the parsers vorg writes in C, C++ and Turbo Pascal can be run side by side.
//
//   diffgen GRAMMAR|--random SEED OUTDIR [--seed N] [--count N] [--input FILE]
//
// GRAMMAR is a grammar file (its code and actions are dropped, a mid-rule action keeps its
// place); --random SEED makes a grammar with precedence, %nonassoc, error rules, empty
// rules, mid-rule actions and conflicts. OUTDIR receives c.y (for C and C++), p.y (Turbo
// Pascal) and streams: one parse per line, each token an index into the drivers' token
// table. The streams are --count valid sentences made with a fixed seed, each followed by
// a copy with one token replaced, dropped or added; or, with --input, the sentences of FILE
// written with the grammar's token names and literals.
// The drivers give token k the value k (its position, from 1), print every reduction as
// "r<rule> <values...> -> <value>", every message as "error <text>" and after each parse
// "result <status> nerrs <count> lex <calls of yylex>".
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Alt {
    std::vector<std::string> syms; // symbol names, 'c' literals, "{}" for a mid-rule action
    std::string prec;              // "%prec X" or empty
};
struct Rule {
    std::string lhs;
    Alt alt;
};

struct Grammar {
    std::vector<std::string> decls;  // declaration lines, tags removed
    std::vector<std::string> tokens; // named tokens in order of declaration
    std::vector<Rule> rules;
    std::string start;
};

// Token names that are reserved words of Turbo Pascal get a trailing "_" in both grammars.
std::string safe_name(const std::string& w) {
    static const char* reserved[] = {"and",         "array",
                                     "begin",       "case",
                                     "const",       "div",
                                     "do",          "downto",
                                     "else",        "end",
                                     "file",        "for",
                                     "function",    "goto",
                                     "if",          "in",
                                     "label",       "mod",
                                     "nil",         "not",
                                     "of",          "or",
                                     "packed",      "procedure",
                                     "program",     "record",
                                     "repeat",      "set",
                                     "then",        "to",
                                     "type",        "until",
                                     "var",         "while",
                                     "with",        "xor",
                                     "shl",         "shr",
                                     "string",      "unit",
                                     "uses",        "inline",
                                     "asm",         "object",
                                     "interface",   "implementation",
                                     "constructor", "destructor",
                                     "print"};
    std::string lower;
    for (char c : w) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* r : reserved)
        if (lower == r) return w + "_";
    return w;
}

bool is_ident(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Skips a braced block, a string, a character or a comment starting at text[i].
size_t skip_code(const std::string& text, size_t i) {
    int depth = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            for (i++; i < text.size() && text[i] != c; i++)
                if (text[i] == '\\') i++;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2) + 1;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
        } else if (c == '{') {
            depth++;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
        i++;
    }
    return i;
}

// Reads a grammar: declarations keep their token names and precedences (code blocks,
// %union and %type go), rules keep their symbols and %prec, actions become "{}".
Grammar read_grammar(const std::string& text) {
    Grammar g;
    size_t i = 0, n = text.size();
    // Declarations, up to the first "%%".
    std::string line;
    while (i < n) {
        if (text.compare(i, 2, "%{") == 0) {
            i = text.find("%}", i) + 2;
            continue;
        }
        if (text.compare(i, 2, "%%") == 0) {
            i += 2;
            break;
        }
        if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i) + 2;
            continue;
        }
        if (text.compare(i, 6, "%union") == 0) {
            i = skip_code(text, text.find('{', i));
            continue;
        }
        size_t end = text.find('\n', i);
        if (end == std::string::npos) end = n;
        line = text.substr(i, end - i);
        i = end + 1;
        std::string out;
        for (size_t k = 0; k < line.size(); k++) {
            if (line[k] == '\'') {
                size_t e = line.find('\'', k + (line[k + 1] == '\\' ? 3 : 2));
                out += line.substr(k, e + 1 - k);
                k = e;
            } else if (line[k] == '<')
                k = line.find('>', k);
            else if (line.compare(k, 2, "/*") == 0)
                k = line.size();
            else
                out += line[k];
        }
        std::istringstream words(out);
        std::string kw, w;
        words >> kw;
        if (kw == "%type" || kw.empty()) continue;
        if (kw == "%start") {
            words >> g.start;
            continue;
        }
        std::string decl = kw;
        while (words >> w) {
            if (std::isalpha(static_cast<unsigned char>(w[0])) || w[0] == '_') {
                w = safe_name(w);
                g.tokens.push_back(w);
            }
            decl += " " + w;
        }
        g.decls.push_back(decl);
    }
    // Rules, up to the second "%%".
    std::string lhs;
    Alt alt;
    bool in_rule = false;
    while (i < n) {
        char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            i++;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i) + 2;
        } else if (text.compare(i, 2, "%%") == 0) {
            break;
        } else if (c == '{') {
            i = skip_code(text, i);
            alt.syms.push_back("{}");
        } else if (c == '\'') {
            size_t e = i + 1;
            if (text[e] == '\\') e++;
            e = text.find('\'', e + 1);
            alt.syms.push_back(text.substr(i, e + 1 - i));
            i = e + 1;
        } else if (c == '|' || c == ';') {
            if (!alt.syms.empty() && alt.syms.back() == "{}") alt.syms.pop_back();
            g.rules.push_back({lhs, alt});
            alt = Alt();
            in_rule = c == '|';
            i++;
        } else if (text.compare(i, 5, "%prec") == 0) {
            i += 5;
            while (std::isspace(static_cast<unsigned char>(text[i]))) i++;
            size_t e = i;
            if (text[e] == '\'')
                e = text.find('\'', e + 2) + 1;
            else
                while (is_ident(text[e])) e++;
            alt.prec = "%prec " + safe_name(text.substr(i, e - i));
            i = e;
        } else if (is_ident(c)) {
            size_t e = i;
            while (e < n && is_ident(text[e])) e++;
            std::string w = text.substr(i, e - i);
            size_t k = e;
            while (k < n && std::isspace(static_cast<unsigned char>(text[k]))) k++;
            if (!in_rule && k < n && text[k] == ':') {
                lhs = safe_name(w);
                in_rule = true;
                e = k + 1;
            } else {
                alt.syms.push_back(safe_name(w));
            }
            i = e;
        } else {
            std::cerr << "diffgen: unexpected '" << c << "'\n";
            std::exit(2);
        }
    }
    if (g.start.empty() && !g.rules.empty()) g.start = g.rules[0].lhs;
    g.start = safe_name(g.start);
    return g;
}

// A random grammar: an expression ladder with precedence (one level left without it, so
// some conflicts stay), %nonassoc, statement lists with an error rule, empty rules,
// optional parts, mid-rule actions and a reduce/reduce conflict.
Grammar random_grammar(unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
    std::string text = "%token ID NUM KIF KELSE\n";
    const char* ops[] = {"'+'", "'-'", "'*'", "'/'", "'<'", "'='"};
    int levels = 2 + pick(3);
    for (int l = 0; l < levels; l++) {
        const char* kinds[] = {"%left", "%right", "%nonassoc"};
        text += std::string(kinds[pick(3)]) + " " + ops[l] + "\n";
    }
    text += "%right '^'\n";
    text += "%%\nprog : | prog stmt ;\n";
    text += "stmt : e ';' | KIF e stmt | KIF e stmt KELSE stmt | '{' list '}' | error ';' ";
    if (pick(2)) text += "| ID {} '=' e ';' ";
    bool rr = pick(2), call = pick(2);
    if (rr) text += "| a ';' | b ',' ";
    text += ";\nlist : | list stmt ;\n";
    if (rr) text += "a : ID ;\nb : ID ;\n";
    text += "e : ID | NUM | '(' e ')' | '-' e %prec '^' ";
    for (int l = 0; l <= levels && l < 6; l++) text += std::string("| e ") + ops[l] + " e ";
    if (call) text += "| ID '(' opt ')' ";
    text += ";\n";
    if (call) text += "opt : | e | opt ',' e ;\n";
    return read_grammar(text);
}

bool is_token(const Grammar& g, const std::string& s) {
    if (s[0] == '\'' || s == "error") return true;
    for (const auto& t : g.tokens)
        if (t == s) return true;
    return false;
}

int literal_code(const std::string& s) {
    if (s[1] != '\\') return static_cast<unsigned char>(s[1]);
    switch (s[2]) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    default:
        return static_cast<unsigned char>(s[2]);
    }
}

// The terminal symbols the drivers know, in table order: the named tokens, then the literals.
std::vector<std::string> terminals(const Grammar& g) {
    std::vector<std::string> t = g.tokens;
    std::set<std::string> seen(t.begin(), t.end());
    for (const auto& r : g.rules)
        for (const auto& s : r.alt.syms)
            if (s[0] == '\'' && seen.insert(s).second) t.push_back(s);
    return t;
}

// Sentences: a random derivation that turns to the shortest alternatives once deep.
struct Sentences {
    const Grammar& g;
    std::map<std::string, int> height; // the fewest tokens a variable derives
    std::mt19937 rng;
    std::vector<std::string> terms;
    std::map<std::string, int> index;

    Sentences(const Grammar& grammar, unsigned seed)
        : g(grammar), rng(seed), terms(terminals(grammar)) {
        for (size_t k = 0; k < terms.size(); k++) index[terms[k]] = static_cast<int>(k);
        for (bool changed = true; changed;) {
            changed = false;
            for (const auto& r : g.rules) {
                int h = cost(r.alt);
                if (h >= 0 && (!height.count(r.lhs) || h < height[r.lhs])) {
                    height[r.lhs] = h;
                    changed = true;
                }
            }
        }
    }
    int cost(const Alt& alt) {
        int h = 0;
        for (const auto& s : alt.syms) {
            if (s == "{}") continue;
            if (is_token(g, s))
                h++;
            else if (height.count(s))
                h += height[s];
            else
                return -1;
        }
        return h;
    }
    void derive(const std::string& v, int depth, std::vector<int>& out) {
        std::vector<const Alt*> alts;
        for (const auto& r : g.rules)
            if (r.lhs == v) alts.push_back(&r.alt);
        const Alt* alt = alts[rng() % alts.size()];
        if (depth > 6 || out.size() > 40)
            for (const Alt* a : alts)
                if (cost(*a) >= 0 && cost(*a) < cost(*alt)) alt = a;
        for (const auto& s : alt->syms) {
            if (s == "{}") continue;
            if (s == "error")
                out.push_back(static_cast<int>(rng() % terms.size()));
            else if (is_token(g, s))
                out.push_back(index[s]);
            else
                derive(s, depth + 1, out);
        }
    }
    std::vector<int> mutate(std::vector<int> s) {
        size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        int t = static_cast<int>(rng() % terms.size());
        switch (rng() % 3) {
        case 0:
            if (at < s.size()) {
                s[at] = t;
                break;
            }
            [[fallthrough]];
        case 1:
            s.insert(s.begin() + static_cast<long>(at), t);
            break;
        default:
            if (at < s.size()) s.erase(s.begin() + static_cast<long>(at));
        }
        return s;
    }
};

// The action of a rule: print the rule and its values, then give it a value made of them.
std::string action(int rule, size_t upto, bool pascal) {
    std::ostringstream a;
    if (pascal) {
        a << "{ write('r" << rule << "'); ";
        for (size_t k = 1; k <= upto; k++) a << "write(' ', $" << k << "); ";
        a << "$$ := integer((7 * longint(" << rule << ")";
        for (size_t k = 1; k <= upto; k++) a << " + $" << k;
        a << ") mod 10007); writeln(' -> ', $$); }";
    } else {
        a << "{ printf(\"r" << rule << "\"); ";
        for (size_t k = 1; k <= upto; k++) a << "printf(\" %d\", $" << k << "); ";
        a << "$$ = (7 * " << rule;
        for (size_t k = 1; k <= upto; k++) a << " + $" << k;
        a << ") % 10007; printf(\" -> %d\\n\", $$); }";
    }
    return a.str();
}

// The drivers' token table: each terminal's value, a literal's by its code, a named token's
// by its name (the header defines it).
std::string token_values(const std::vector<std::string>& terms) {
    std::string list;
    for (size_t k = 0; k < terms.size(); k++)
        list += (k ? ", " : "") +
                (terms[k][0] == '\'' ? std::to_string(literal_code(terms[k])) : terms[k]);
    return list;
}

std::string grammar_text(const Grammar& g, bool pascal) {
    std::ostringstream o;
    std::vector<std::string> terms = terminals(g);
    if (pascal) {
        o << "%{\nprogram diff;\n{$I ytab.hp}\n%}\n";
    } else {
        o << "%{\n#ifdef __cplusplus\n#include \"ytab.hpp\"\n#endif\n#include <stdio.h>\n"
             "#include <stdlib.h>\nint yylex(void);\nvoid yyerror(const char *message);\n%}\n";
    }
    for (const auto& d : g.decls) o << d << "\n";
    o << "%start " << g.start << "\n%%\n";
    int number = 0;
    for (const auto& r : g.rules) {
        number++;
        o << r.lhs << " :";
        for (size_t k = 0; k < r.alt.syms.size(); k++) {
            const std::string& s = r.alt.syms[k];
            if (s == "{}") {
                std::string mid = action(100 * number + static_cast<int>(k), k, pascal);
                o << " " << mid;
            } else {
                o << " " << s;
            }
        }
        if (!r.alt.prec.empty()) o << " " << r.alt.prec;
        o << " " << action(number, r.alt.syms.size(), pascal) << " ;\n";
    }
    o << "%%\n";
    if (pascal) {
        o << "const toks: array[0.." << terms.size() - 1 << "] of integer = ("
          << token_values(terms);
        o << ");\n"
             "var input: array[0..4095] of integer;\n"
             "  ninput, pos: integer;\n"
             "  lexcalls: longint;\n"
             "function yylex: integer;\n"
             "begin\n"
             "  lexcalls := lexcalls + 1;\n"
             "  yylval := pos + 1;\n"
             "  if pos >= ninput then yylex := 0\n"
             "  else begin yylex := toks[input[pos]]; pos := pos + 1; end;\n"
             "end;\n"
             "procedure yyerror(msg: string);\n"
             "begin\n"
             "  writeln('error ', msg);\n"
             "end;\n"
             "var r: integer;\n"
             "begin\n"
             "  yydebug := paramcount > 0;\n"
             "  while not eof do begin\n"
             "    ninput := 0; pos := 0; lexcalls := 0;\n"
             "    while not seekeoln do begin read(input[ninput]); ninput := ninput + 1; end;\n"
             "    readln;\n"
             "    r := yyparse;\n"
             "    writeln('result ', r, ' nerrs ', yynerrs, ' lex ', lexcalls);\n"
             "  end;\n"
             "end.\n";
    } else {
        o << "static const int toks[] = {" << token_values(terms);
        o << "};\n"
             "static int input[4096], ninput, pos, lexcalls;\n"
             "int yylex(void) {\n"
             "    lexcalls++;\n"
             "    yylval = pos + 1;\n"
             "    return pos < ninput ? toks[input[pos++]] : 0;\n"
             "}\n"
             "void yyerror(const char *message) { printf(\"error %s\\n\", message); }\n"
             "int main(int argc, char **argv) {\n"
             "    char line[65536];\n"
             "    (void)argv;\n"
             "    yydebug = argc > 1;\n"
             "    while (fgets(line, sizeof line, stdin)) {\n"
             "        const char *p = line;\n"
             "        int r;\n"
             "        ninput = pos = lexcalls = 0;\n"
             "        while (*p) {\n"
             "            int v = 0;\n"
             "            if (*p < '0' || *p > '9') {\n"
             "                p++;\n"
             "                continue;\n"
             "            }\n"
             "            while (*p >= '0' && *p <= '9') v = 10 * v + (*p++ - '0');\n"
             "            input[ninput++] = v;\n"
             "        }\n"
             "        r = yyparse();\n"
             "        printf(\"result %d nerrs %d lex %d\\n\", r, yynerrs, lexcalls);\n"
             "        fflush(stdout);\n"
             "    }\n"
             "    return 0;\n"
             "}\n";
    }
    return o.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path);
    f << text;
    if (!f) {
        std::cerr << "diffgen: cannot write " << path << "\n";
        std::exit(2);
    }
}

// Turns a file of sentences written with the grammar's token names and literals, one
// parse per line, into lines of token indices.
std::string convert_input(const Grammar& g, const std::string& path) {
    std::vector<std::string> terms = terminals(g);
    std::ifstream in(path);
    std::string line, out;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string w, sep;
        while (words >> w) {
            size_t k = 0;
            while (k < terms.size() && terms[k] != w) k++;
            if (k == terms.size()) {
                std::cerr << "diffgen: no token " << w << " in the grammar\n";
                std::exit(2);
            }
            out += sep + std::to_string(k);
            sep = " ";
        }
        out += "\n";
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    Grammar g;
    std::string dir, input;
    unsigned seed = 1;
    int count = 40, a = 1;
    if (argc >= 4 && std::string(argv[1]) == "--random") {
        seed = static_cast<unsigned>(std::atoi(argv[2]));
        g = random_grammar(seed);
        a = 3;
    } else if (argc >= 3) {
        std::ifstream in(argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        g = read_grammar(text.str());
        a = 2;
    } else {
        std::cerr << "usage: diffgen GRAMMAR|--random SEED OUTDIR [--seed N] [--count N] [--input "
                     "FILE]\n";
        return 2;
    }
    dir = argv[a++];
    for (; a + 1 < argc; a += 2) {
        std::string opt = argv[a];
        if (opt == "--seed")
            seed = static_cast<unsigned>(std::atoi(argv[a + 1]));
        else if (opt == "--count")
            count = std::atoi(argv[a + 1]);
        else if (opt == "--input")
            input = argv[a + 1];
    }
    write_file(dir + "/c.y", grammar_text(g, false));
    write_file(dir + "/p.y", grammar_text(g, true));
    if (!input.empty()) {
        write_file(dir + "/streams", convert_input(g, input));
        return 0;
    }
    Sentences gen(g, seed);
    std::ostringstream streams;
    auto put = [&](const std::vector<int>& s) {
        for (size_t k = 0; k < s.size(); k++) streams << (k ? " " : "") << s[k];
        streams << "\n";
    };
    for (int k = 0; k < count; k++) {
        std::vector<int> s;
        gen.derive(g.start, 0, s);
        put(s);
        put(gen.mutate(s));
    }
    write_file(dir + "/streams", streams.str());
    return 0;
}
