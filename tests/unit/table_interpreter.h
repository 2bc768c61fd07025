// SPDX-License-Identifier: MIT
// Reads the packed tables and constants back from the text of a C parser file and runs the
// table-driven parse loop on them, exactly as the tables' contract defines it: shift keys
// through pact/act, defaults through def and ex, simple states at DELTA, gotos through pgo/go.
// It proves what vorg writes, not what it holds in memory.
#pragma once

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorg::interp {

struct Tables {
    std::map<std::string, std::vector<long>> arrays; // by table name without the prefix
    std::map<std::string, std::string> types;        // element type text of each array
    std::map<std::string, long> constants;           // by name without the prefix
};

// The arrays "<type> <lp><name>[] = { ... };" and the "#define <UP><name>\t<value>" lines.
inline Tables read_c_tables(const std::string& text, const std::string& lp = "yy",
                            const std::string& up = "YY") {
    Tables t;
    size_t at = 0;
    while ((at = text.find("[] = {", at)) != std::string::npos) {
        size_t line = text.rfind('\n', at);
        line = line == std::string::npos ? 0 : line + 1;
        std::string head = text.substr(line, at - line);
        size_t name_at = head.rfind(lp);
        size_t close = text.find('}', at);
        if (name_at == std::string::npos || close == std::string::npos)
            throw std::runtime_error("bad array head: " + head);
        std::string name = head.substr(name_at + lp.size());
        std::string type = head.substr(0, name_at);
        while (!type.empty() && type.back() == ' ') type.pop_back();
        t.types[name] = type;
        std::vector<long>& values = t.arrays[name];
        const char* p = text.c_str() + at + 6;
        const char* end = text.c_str() + close;
        while (p < end) {
            char* next;
            long v = std::strtol(p, &next, 10);
            if (next == p) {
                p++;
                continue;
            }
            values.push_back(v);
            p = next;
        }
        at = close;
    }
    std::map<std::string, std::string> aliases;
    std::string define = "#define " + up;
    at = 0;
    while ((at = text.find(define, at)) != std::string::npos) {
        size_t eol = text.find('\n', at);
        std::string rest = text.substr(at + define.size(), eol - at - define.size());
        at = eol;
        size_t tab = rest.find('\t');
        if (tab == std::string::npos) continue;
        std::string name = rest.substr(0, tab), value = rest.substr(tab + 1);
        if (value.compare(0, up.size(), up) == 0)
            aliases[name] = value.substr(up.size());
        else
            t.constants[name] = std::strtol(value.c_str(), nullptr, 10);
    }
    for (auto& [name, target] : aliases) t.constants[name] = t.constants.at(target);
    return t;
}

struct Outcome {
    bool accepted = false;
    std::vector<int> errors;      // index of the input token at each detected error
    std::vector<long> reductions; // rule numbers (through the rmap debug table), in order
    int error_at() const { return errors.empty() ? -1 : errors[0]; }
};

// Parses the token values (end of input is value 0, appended here). With recover, errors are
// recovered from by the classical scheme: pop to a state that shifts error (value 256), shift
// it, and discard tokens until three have been shifted; otherwise the first error ends the run.
inline Outcome run(const Tables& t, std::vector<long> input, bool recover = false) {
    input.push_back(0);
    const auto& act = t.arrays.at("act");
    const auto& pact = t.arrays.at("pact");
    const auto& def = t.arrays.at("def");
    const auto& ex = t.arrays.at("ex");
    const auto& go = t.arrays.at("go");
    const auto& pgo = t.arrays.at("pgo");
    const auto& rlen = t.arrays.at("rlen");
    const auto& rmap = t.arrays.at("rmap");
    long npact = t.constants.at("NPACT"), ndef = t.constants.at("NDEF");
    long delta = t.constants.at("DELTA");
    long accept = t.constants.at("rACCEPT"), error = t.constants.at("rERROR");
    long lr2 = t.constants.at("rLR2");
    Outcome out;
    std::vector<long> stack{t.constants.at("S0")};
    size_t pos = 0;
    bool have = false;
    long tok = 0;
    int errflag = 0;
    auto next = [&] {
        if (!have) tok = input.at(pos), have = true;
    };
    // The new state after shifting token value v in state s, or -1.
    auto shift_target = [&](long s, long v) -> long {
        if (s >= npact) return -1;
        long m = pact.at(s);
        for (long j = 0; act.at(m + j) >= 0; j++)
            if (act.at(m + j) == v) return ~act.at(m - 1 - j);
        return -1;
    };
    for (long steps = 0; steps < 1000000; steps++) {
        long s = stack.back(), r;
        if (s >= npact) {
            r = s - delta;
        } else {
            long m = pact.at(s);
            if (act.at(m) >= 0) {
                next();
                long to = shift_target(s, tok);
                if (to >= 0) {
                    stack.push_back(to);
                    pos++;
                    have = false;
                    if (errflag > 0) errflag--;
                    continue;
                }
            }
            if (s >= ndef) {
                r = error;
            } else {
                long d = def.at(s);
                if (d >= 0) {
                    r = d;
                } else {
                    next();
                    long i = ~d;
                    while (ex.at(i) >= 0 && ex.at(i) != tok) i += 2;
                    r = ex.at(i + 1);
                }
            }
        }
        if (r == accept) {
            out.accepted = true;
            return out;
        }
        if (r == error || r == lr2) {
            if (errflag == 0) out.errors.push_back(static_cast<int>(pos));
            if (!recover) return out;
            if (errflag == 3) {
                next();
                if (tok == 0) return out;
                pos++;
                have = false;
                continue;
            }
            errflag = 3;
            while (!stack.empty() && shift_target(stack.back(), 256) < 0) stack.pop_back();
            if (stack.empty()) return out;
            stack.push_back(shift_target(stack.back(), 256));
            continue;
        }
        out.reductions.push_back(rmap.at(r));
        if (static_cast<long>(stack.size()) <= rlen.at(r))
            throw std::runtime_error("stack underflow");
        stack.resize(stack.size() - rlen.at(r));
        long u = stack.back(), m = pgo.at(r), target = ~go.at(m);
        for (long j = 0; go.at(m + 1 + j) >= 0; j++)
            if (go.at(m + 1 + j) == u) {
                target = ~go.at(m - 1 - j);
                break;
            }
        stack.push_back(target);
    }
    throw std::runtime_error("the parse does not end");
}

} // namespace vorg::interp
