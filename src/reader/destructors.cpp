// SPDX-License-Identifier: MIT
// Destructors and printers: at the end of the rules each %destructor's symbols and tags are
// resolved to the symbols whose discarded values its code frees, and the parser file gets the
// function that runs that code, one case for each group of symbols of one value type; the
// %printer code, which writes a value for the trace, the same way. A case is keyed as the
// parser keys the symbol of a stack entry or of the lookahead: a token by its value, variable
// n by -1 - n.
// Reads the dialect settings, the symbol and type tables and the aliases; writes
// Grammar::destroyed and the parser file.
#include "base/diagnostics.h"
#include "base/settings.h"
#include "output/line_directives.h"
#include "output/output.h"
#include "reader/operations.h"

#include <algorithm>

namespace vorg {

namespace {

// What the destructors were declared for. A symbol's destructor is its own, else its tag's,
// else the default for tagged (<*>) or untagged (<>) symbols; the defaults apply only to the
// symbols the grammar defines ($end, error and the mid-rule placeholders have none).
struct Owners {
    vec<int> token, var; // per symbol: the index of its own %destructor, or -1
    vec<int> tag;        // per type: the %destructor of the tag, or -1
    int tagged = -1, untagged = -1;
};

// The two kinds of code for values.
struct Kind {
    bool printers;         // %printer rather than %destructor
    const char* directive; // its name, for the messages
};

// Records destructor i as the owner in slot; a second owner is an error.
void claim(Diagnostics& diag, const Kind& kind, int& slot, int i, const str& target) {
    if (slot >= 0 && slot != i)
        count_error(diag, "%s has a %s already", target.c_str(), kind.directive);
    else
        slot = i;
}

// The symbol a target names: a name or literal as written, or an alias.
bool target_symbol(Grammar& gr, Reader& rd, const str& target, SymbolId& s) {
    if (const Alias* a = find_alias(rd, target.c_str())) {
        s = a->token;
        return true;
    }
    return find_symbol(gr, target.c_str(), s);
}

// The code of a destructor for values of the given type: $$ and $<tag>$ name the value, @$
// (with locations) its location; strings, characters and comments stay as they stand. Other
// value references are reported, when diag is given.
str translated(Settings& cfg, Diagnostics* diag, const Kind& kind, Grammar& gr, const str& code,
               int type) {
    const str value = str("(*") + gr.prefix_lower + "valuep)";
    str out;
    size_t n = code.size();
    auto at = [&](size_t i) { return i < n ? code[i] : '\0'; };
    for (size_t i = 0; i < n; i++) {
        char c = code[i];
        size_t j = i + 1; // the end of what this step copies or replaces
        if (c == '"' || c == '\'') {
            while (j < n && code[j] != c && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
            out.append(code, i, std::min(j + 1, n) - i);
            i = j;
            continue;
        }
        if (c == '/' && (at(j) == '*' || at(j) == '/')) {
            size_t end = at(j) == '*' ? code.find("*/", j + 1) : code.find('\n', j);
            end = end == str::npos ? n : at(j) == '*' ? end + 2 : end;
            out.append(code, i, end - i);
            i = end - 1;
            continue;
        }
        if (c == '@' && at(j) == '$' && cfg.dialect.locations) {
            out += str("(*") + gr.prefix_lower + "locationp)";
            i = j;
        } else if (c == '$' && at(j) == '$') {
            out += value;
            if (type > 0) out += str(".") + gr.type_names[type];
            i = j;
        } else if (c == '$' && at(j) == '<' && code.find('>', j) != str::npos &&
                   at(code.find('>', j) + 1) == '$') {
            size_t close = code.find('>', j);
            out += value + "." + code.substr(j + 1, close - j - 1);
            i = close + 1;
        } else if (c == '$' && (at(j) == '<' || at(j) == '-' || (at(j) >= '0' && at(j) <= '9'))) {
            if (diag) count_error(*diag, "Only $$ and @$ may be used in %s code", kind.directive);
            diag = nullptr;
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

void resolve_targets(Settings& cfg, Diagnostics& diag, const Kind& kind, Grammar& gr, Reader& rd,
                     Owners& o) {
    const vec<Destructor>& list = cfg.dialect.destructors;
    for (int i = 0; i < static_cast<int>(list.size()); i++) {
        if (list[i].printer != kind.printers) continue;
        diag.lineno = list[i].line;
        // Reports the value references it cannot take.
        translated(cfg, &diag, kind, gr, list[i].code, 0);
        for (const str& target : list[i].targets) {
            if (target[0] == '<') {
                str tag = target.substr(1, target.size() - 2);
                int t = tag == "*" || tag.empty() ? 0 : find_type(gr, tag.c_str());
                if (tag == "*")
                    claim(diag, kind, o.tagged, i, target);
                else if (tag.empty())
                    claim(diag, kind, o.untagged, i, target);
                else if (t > 0) // a tag no symbol has frees nothing
                    claim(diag, kind, o.tag[t], i, target);
                continue;
            }
            SymbolId s = 0;
            if (!target_symbol(gr, rd, target, s)) // it has no values to free
                warn(diag, "Warning: unknown symbol in %s: %s", kind.directive, target.c_str());
            else
                claim(diag, kind, is_token(s) ? o.token[s] : o.var[-s], i, target);
        }
    }
}

// The destructor of symbol s, or -1.
int owner(Grammar& gr, const Owners& o, SymbolId s) {
    int own = is_token(s) ? o.token[s] : o.var[-s];
    if (own >= 0) return own;
    int type = is_token(s) ? gr.tokens[s].type : gr.vars[-s].type;
    if (type > 0 && o.tag[type] >= 0) return o.tag[type];
    bool defined = is_token(s) ? s > 1 : gr.vars[-s].name[0] != '$';
    if (!defined) return -1;
    return type > 0 ? o.tagged : o.untagged;
}

// A symbol's name in a comment, which "*/" would end.
void put_comment_name(FILE* f, const char* name) {
    for (const char* p = name; *p; p++) {
        std::fputc(*p, f);
        if (p[0] == '*' && p[1] == '/') std::fputc(' ', f);
    }
}

} // namespace

// The function that runs the code of one kind for a symbol's value: yydestruct, called
// through YYDESTROY (which the parser uses only for symbols in Grammar::destroyed), or
// yyprintvalue, which writes to yyo and is called through YYPRINTVALUE by the trace.
static void write_value_code(Settings& cfg, Diagnostics& diag, const Kind& kind, Grammar& gr,
                             Reader& rd, Outputs& output) {
    const vec<Destructor>& list = cfg.dialect.destructors;
    if (!kind.printers) gr.destroyed.clear();
    if (cfg.opt.language == LANG_PASCAL ||
        std::none_of(list.begin(), list.end(),
                     [&](const Destructor& d) { return d.printer == kind.printers; }))
        return;
    int line = diag.lineno;
    Owners o;
    o.token.assign(gr.ntoken, -1);
    o.var.assign(gr.nvar, -1);
    o.tag.assign(gr.ntypes, -1);
    resolve_targets(cfg, diag, kind, gr, rd, o);
    // The cases: the symbols of one destructor and one type share one, in the order of the
    // destructors, then tokens before variables, each in the order of first appearance.
    struct Group {
        int destructor, type;
        vec<SymbolId> symbols;
        str code;
    };
    vec<Group> groups;
    vec<SymbolId> symbols; // all but $end and $accept (token and variable 0)
    for (SymbolId s = 1; s < gr.ntoken; s++) symbols.push_back(s);
    for (SymbolId s = -1; s > -gr.nvar; s--) symbols.push_back(s);
    for (SymbolId s : symbols) {
        int d = owner(gr, o, s);
        if (d < 0) continue;
        int type = gr.ntypes > 1 ? (is_token(s) ? gr.tokens[s].type : gr.vars[-s].type) : 0;
        if (!kind.printers) gr.destroyed.push_back(s);
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& x) { return x.destructor == d && x.type == type; });
        if (g == groups.end()) {
            str code = translated(cfg, nullptr, kind, gr, list[d].code, type);
            g = groups.insert(groups.end(), Group{d, type, {}, code});
        }
        g->symbols.push_back(s);
    }
    diag.lineno = line;
    std::sort(gr.destroyed.begin(), gr.destroyed.end());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.destructor < b.destructor; });
    FILE* f = cfg.files.parserfile;
    if (groups.empty() || !f) return;
    const char* lower = gr.prefix_lower;
    const char* upper = gr.prefix_upper;
    const DialectSettings& dl = cfg.dialect;
    const char* name = kind.printers ? "printvalue" : "destruct";
    if (kind.printers)
        std::fprintf(f,
                     "\n#if %sDEBUG\n/* Writes a value to yyo with its %%printer code, for the "
                     "trace; key names its\n   symbol (a token by its value, variable n by -1 - "
                     "n). */\n",
                     upper);
    else
        std::fprintf(f, "\n/* Runs the %%destructor code of a discarded value; key names its "
                        "symbol (a token by its\n   value, variable n by -1 - n). */\n");
    std::fprintf(f, "static void %s%s(%sint %skey, %sSTYPE *%svaluep", lower, name,
                 kind.printers ? "FILE *yyo, " : "", lower, upper, lower);
    if (dl.locations) std::fprintf(f, ", %sLTYPE *%slocationp", upper, lower);
    for (const CodeParameter& p : dl.parse_params) std::fprintf(f, ", %s", p.decl.c_str());
    std::fprintf(f, ") {\n    (void)%svaluep;\n", lower);
    if (kind.printers) std::fputs("    (void)yyo;\n", f);
    if (dl.locations) std::fprintf(f, "    (void)%slocationp;\n", lower);
    for (const CodeParameter& p : dl.parse_params)
        std::fprintf(f, "    (void)%s;\n", p.name.c_str());
    std::fprintf(f, "    switch (%skey) {\n", lower);
    for (const Group& g : groups) {
        for (SymbolId s : g.symbols) {
            std::fprintf(f, "    case %d: /* ", destructor_key(gr, s));
            put_comment_name(f, symname(gr, s));
            std::fputs(" */\n", f);
        }
        text_from(cfg, output, f, FROM_GRAMMAR, list[g.destructor].line);
        std::fprintf(f, "{%s}", g.code.c_str());
        text_from(cfg, output, f, FROM_OUTPUT, 0);
        std::fputs("\n        break;\n", f);
    }
    std::fputs("    default:\n        break;\n    }\n}\n", f);
    // The parser's call: without locations the location is left out; the parse parameters
    // are passed on.
    if (kind.printers)
        std::fprintf(
            f, "#define %sPRINTVALUE(key, value, location) %sprintvalue(stderr, key, &(value)",
            upper, lower);
    else
        std::fprintf(f, "#define %sDESTROY(key, value, location) %sdestruct(key, &(value)", upper,
                     lower);
    if (dl.locations) std::fputs(", &(location)", f);
    for (const CodeParameter& p : dl.parse_params) std::fprintf(f, ", %s", p.name.c_str());
    std::fputs(kind.printers ? ")\n#endif\n" : ")\n", f);
}

void write_destructors(ReadContext& rc) {
    auto& [cfg, diag, gr, rd, output] = rc;
    write_value_code(cfg, diag, Kind{false, "%destructor"}, gr, rd, output);
    write_value_code(cfg, diag, Kind{true, "%printer"}, gr, rd, output);
}

} // namespace vorg
