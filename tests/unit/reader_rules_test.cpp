// SPDX-License-Identifier: MIT
// The grammar reader end to end on small grammars, without output files: the rule store it
// leaves (rules, placeholder rules, rmap, lookahead sets, start symbol) and the action text
// as written to the action temporary file.
#include "base/diagnostics.h"
#include "base/settings.h"
#include "grammar/bitset.h"
#include "grammar/grammar.h"
#include "output/parser_output.h"
#include "reader/reader.h"
#include "reader/scanner.h"
#include "records.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vorg;

namespace {

struct ReadResult {
    int status;          // parse_grammar's result
    std::string actions; // the action text
};

// Reads a grammar text with the reader as the "Parsing" phase runs it.
ReadResult read_grammar(const std::string& text, Language lang = LANG_C,
                        const char* prefix = "yy") {
    static std::string held;
    static FILE* in = nullptr;
    if (in) std::fclose(in);
    held = text;
    in = fmemopen(held.data(), held.size(), "r");
    set_grammar_input(rd, in);
    init_symbols(diag, gr);
    diag.nerrors = 0;
    diag.lineno = 1;
    diag.warnings = false;
    options.language = lang;
    options.default_prefix = prefix;
    diag.grammarname = "g.y";
    options.protoname = const_cast<char*>("/dev/null");
    reset_parser_output(cfg, output);
    cfg.files.parserfile = cfg.files.headerfile = nullptr;
    cfg.files.actiontemp = TempFile{"vora", nullptr, -1, nullptr, false};
    EXPECT_TRUE(tempname(cfg, cfg.files.actiontemp, "/tmp"));
    begin_grammar(cfg, gr, rd, output);
    ReadResult r;
    r.status = parse_grammar(cfg, diag, gr, rd, output);
    close_temp(cfg.files.actiontemp);
    FILE* a = open_temp(cfg.files.actiontemp, "r");
    for (int c; (c = std::getc(a)) != EOF;) r.actions += static_cast<char>(c);
    close_temp(cfg.files.actiontemp);
    remove_temp(cfg.files.actiontemp);
    close(cfg.files.actiontemp.fd);
    std::free(cfg.files.actiontemp.name);
    cfg.files.actiontemp = TempFile{"vora", nullptr, -1, nullptr, false};
    options.language = LANG_C;
    options.default_prefix = "yy";
    return r;
}

std::vector<int> rmap_values() {
    return std::vector<int>(gr.rmap, gr.rmap + gr.nrule);
}

std::vector<SymbolId> rhs_of(int r) {
    return std::vector<SymbolId>(gr.rules[r].rhs, gr.rules[r].rhs_end);
}

SymbolId find(const char* name) {
    for (int t = 0; t < gr.ntoken; t++)
        if (std::strcmp(gr.tokens[t].name, name) == 0) return t;
    for (int v = 0; v < gr.nvar; v++)
        if (std::strcmp(gr.vars[v].name, name) == 0) return -v;
    ADD_FAILURE() << "no symbol " << name;
    return 0;
}

// Rules 1 (action), 2 (none) and 3 (action), rule 0 and the placeholders 4, 5, 6.
TEST(ReaderRules, RmapOrder) {
    ReadResult r = read_grammar("%token x\n%%\na : x { } ;\na : x x ;\na : { } ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(gr.nrule, 7);
    EXPECT_EQ(rmap_values(), (std::vector<int>{5, 3, 6, 4, 0, 1, 2}));
    EXPECT_EQ(gr.rin, 5);
    for (int i = 4; i < 7; i++) {
        EXPECT_EQ(gr.rules[i].lhs, 0);
        EXPECT_EQ(gr.rules[i].rhs, gr.rules[i].rhs_end);
    }
    EXPECT_EQ(rhs_of(0), (std::vector<SymbolId>{find("a"), 0}));
    // The left side's rule list runs newest first.
    std::vector<int> listed;
    for (ListNode* p = gr.vars[-find("a")].rules_list; p; p = p->next) listed.push_back(p->value);
    EXPECT_EQ(listed, (std::vector<int>{3, 2, 1}));
}

// Lookahead sets: a bare set shared by equal placeholders, a complemented set not shared, the
// set's rules numbered after the action rules, and a rule with an action keeping its index.
TEST(ReaderRules, LookaheadSets) {
    ReadResult r = read_grammar("%token x y b c e f\n%%\n"
                                "s : a d | [ y ] { } ;\n"
                                "a : b [ x ] c ;\n"
                                "d : e [ x ] f | e [ ^ x ] f ;\n");
    ASSERT_EQ(r.status, 0);
    // 1 s: a d; 2 s: (set y, action); 3 $3: (set x); 4 a: b $3 c; 5 d: e $3 f;
    // 6 $6: (set ^x); 7 d: e $6 f; 8..10 placeholders.
    ASSERT_EQ(gr.nrule, 11);
    EXPECT_EQ(rhs_of(5), (std::vector<SymbolId>{find("e"), find("$3"), find("f")}));
    EXPECT_EQ(rhs_of(7), (std::vector<SymbolId>{find("e"), find("$6"), find("f")}));
    EXPECT_EQ(rmap_values(), (std::vector<int>{6, 7, 3, 4, 8, 9, 5, 10, 0, 1, 2}));
    ASSERT_EQ(gr.tokenset_words, 1);
    ASSERT_NE(gr.rules[3].lookset, nullptr);
    EXPECT_EQ(gr.rules[3].lookset[0], 1u << find("x"));
    EXPECT_EQ(gr.rules[2].lookset[0], 1u << find("y"));
    EXPECT_EQ(gr.rules[6].lookset[0], static_cast<uint16_t>(~(1u << find("x"))));
    EXPECT_EQ(gr.rules[1].lookset, nullptr);
    EXPECT_EQ(gr.rules[3].lookset_list, nullptr);
}

// A mid-rule action becomes an empty rule of its own, numbered before the rule that uses it.
TEST(ReaderRules, MidRuleAction) {
    ReadResult r = read_grammar("%token b c\n%%\na : b { $1 } c ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_STREQ(gr.vars[gr.rules[1].lhs].name, "$1");
    EXPECT_EQ(gr.rules[1].rhs, nullptr);
    EXPECT_EQ(rhs_of(2), (std::vector<SymbolId>{find("b"), find("$1"), find("c")}));
    EXPECT_EQ(gr.rmap[1], 3);
    EXPECT_EQ(r.actions, "\n%%\ncase YYr1: {\t/* a :  b */\n yypvt[0] \n} break;\n");
    EXPECT_EQ(gr.start_symbol, find("a"));
}

TEST(ReaderRules, StartSymbol) {
    read_grammar("%start s\n%%\na : s ;\ns : ;\n");
    EXPECT_EQ(gr.rules[0].rhs[0], find("s"));
    read_grammar("%%\na : s ;\ns : ;\n");
    EXPECT_EQ(gr.rules[0].rhs[0], find("a"));
}

TEST(ReaderRules, UntypedActionText) {
    ReadResult r =
        read_grammar("%%\ne : e '+' t { $$ = $1 + $3; }\n"
                     "  | t = x = 1;\n"
                     "  | '(' = if (a) { b; } ;\n"
                     "  ;\n"
                     "t : 'n' { s = \"$1 /* } */\"; /* $2 } */ c = '}'; d = a/$1; } ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.actions,
              "\n%%"
              "\ncase YYr1: {\t/* e :  e '+' t */\n yyval = yypvt[-2] + yypvt[0]; \n} break;\n"
              "\ncase YYr2: {\t/* e :  t */\nx = 1;\n} break;\n"
              "\ncase YYr3: {\t/* e :  '(' */\nif (a) { b; } ;\n} break;\n"
              "\ncase YYr4: {\t/* t :  'n' */\n s = \"$1 /* } */\";  c = '}'; "
              "d = a/yypvt[0]; \n} break;\n");
}

// Typed references, including the choice for $n beyond the symbols read so far: the tag's type
// when a tag is given, otherwise NoneDefined.
TEST(ReaderRules, TypedActionText) {
    ReadResult r = read_grammar("%union { int i; char *s; }\n%type <i> e\n%token <s> N\n%%\n"
                                "e : N { $$ = $<i>$; $1; $<i>0; $<i>-2; $<i>2; $2; $<s>3; } ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.actions, "\n%%\ncase YYr1: {\t/* e :  N */\n yyval.i = yyval.i; yypvt[0].s; "
                         "yypvt[-1].i; yypvt[-3].i; yypvt[1].i; yypvt[1].NoneDefined; "
                         "yypvt[2].s; \n} break;\n");
}

TEST(ReaderRules, PascalActionText) {
    ReadResult r = read_grammar("%%\ne : e '+' e { $$ := $1\n + $3 } ;\n", LANG_PASCAL, "zz");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.actions, "\n%%\nZZr1: begin\t(* e :  e '+' e *)\n{LINE 2 g.y} zzval := "
                         "yyv^[zzpvt+(-2)]\n{LINE 3 g.y} + yyv^[zzpvt+(0)] \nend;\n");
}

// A code block ends at the first "%}" outside strings and comments, also right after a '/'.
TEST(ReaderRules, CodeBlockEnds) {
    ReadResult r = read_grammar("%%\n%{ s = \"%}\"; x = a/%}\ns : ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.actions, " s = \"%}\"; x = a/\n%%");
}

TEST(ReaderRules, RulesHeadCodeBlock) {
    ReadResult r = read_grammar("%%\n%{\nint a; /* %} */\n%}\ns : { x } ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.actions, "\nint a; /* %} */\n\n%%\ncase YYr1: {\t/* s :  */\n x \n} break;\n");
}

// Counted errors make the parse fail at its end; warnings do not.
TEST(ReaderRules, CountedErrorsFailTheParse) {
    EXPECT_EQ(read_grammar("%token A\n%%\nA : ;\n").status, 1);
    EXPECT_EQ(read_grammar("%%\ns : { $<t>$ = 1; } ;\n").status, 1);
    EXPECT_EQ(read_grammar("%%\ns : a\n").status, 0);
    EXPECT_EQ(read_grammar("%%\n").status, 1);
}

// Token values: automatic numbering, explicit numbers, literals, and literals of several
// characters numbered when they first appear in the rules.
TEST(ReaderRules, TokenValues) {
    ReadResult r = read_grammar("%token A B\n%token C 400 '+' \"ab\"\n%left D\n%%\n"
                                "s : A \"cd\" 'x' ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(gr.tokens[find("A")].value, 257);
    EXPECT_EQ(gr.tokens[find("B")].value, 258);
    EXPECT_EQ(gr.tokens[find("C")].value, 400);
    EXPECT_EQ(gr.tokens[find("'+'")].value, 43);
    EXPECT_EQ(gr.tokens[find("\"ab\"")].value, 259);
    EXPECT_EQ(gr.tokens[find("D")].value, 260);
    EXPECT_EQ(gr.tokens[find("\"cd\"")].value, 261);
    EXPECT_EQ(gr.tokens[find("'x'")].value, 120);
    EXPECT_EQ(gr.tokens[find("A")].prec, 0);
    EXPECT_EQ(gr.tokens[find("D")].prec, 3);
    EXPECT_EQ(gr.tokens[find("D")].assoc, 1);
}

// The directives of the widely used generators' notation fill the dialect settings: the
// switches in both spellings, the expected conflicts, the parameters with the names actions
// use, and the destructors with their targets as written.
TEST(ReaderDialect, DirectivesFillTheSettings) {
    ReadResult r = read_grammar("%pure-parser\n%locations\n%error-verbose\n%debug\n%verbose\n"
                                "%expect 3\n%expect-rr 1\n%defines \"h.h\"\n%output=\"p.c\"\n"
                                "%file-prefix \"fp\"\n"
                                "%parse-param { int *count } {struct ctx*c}\n"
                                "%lex-param {void *scanner}\n%lex-param {int a[10]}\n"
                                "%destructor { free($$); /* } */ } <s> ID <*> <> expr '+'\n"
                                "%destructor { x('}'); } \"==\"\n"
                                "%%\ns : %empty ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(cfg.dialect.pure && cfg.dialect.locations && cfg.dialect.verbose_errors &&
                cfg.dialect.trace);
    EXPECT_TRUE(cfg.dialect.verbose && cfg.dialect.defines);
    EXPECT_EQ(cfg.dialect.expect_sr, 3);
    EXPECT_EQ(cfg.dialect.expect_rr, 1);
    EXPECT_EQ(cfg.dialect.header_name, "h.h");
    EXPECT_EQ(cfg.dialect.output_name, "p.c");
    EXPECT_EQ(cfg.dialect.file_prefix, "fp");
    ASSERT_EQ(cfg.dialect.parse_params.size(), 2u);
    EXPECT_EQ(cfg.dialect.parse_params[0].decl, "int *count");
    EXPECT_EQ(cfg.dialect.parse_params[0].name, "count");
    EXPECT_EQ(cfg.dialect.parse_params[1].name, "c");
    EXPECT_EQ(cfg.dialect.parse_params[1].line, 11);
    ASSERT_EQ(cfg.dialect.lex_params.size(), 2u);
    EXPECT_EQ(cfg.dialect.lex_params[0].name, "scanner");
    EXPECT_EQ(cfg.dialect.lex_params[1].name, "a");
    ASSERT_EQ(cfg.dialect.destructors.size(), 2u);
    EXPECT_EQ(cfg.dialect.destructors[0].code, " free($$); /* } */ ");
    EXPECT_EQ(cfg.dialect.destructors[0].line, 14);
    std::vector<std::string> targets;
    for (const str& t : cfg.dialect.destructors[0].targets) targets.emplace_back(t.c_str());
    EXPECT_EQ(targets, (std::vector<std::string>{"<s>", "ID", "<*>", "<>", "expr", "'+'"}));
    EXPECT_EQ(cfg.dialect.destructors[1].code, " x('}'); ");
    EXPECT_EQ(cfg.dialect.destructors[1].targets.at(0), "\"==\"");
}

// Which symbols' values have a destructor: a symbol's own, its tag's, <*> for the other
// tagged symbols and <> for the untagged ones the grammar defines, so neither default reaches
// error, the end of input or a mid-rule placeholder; an alias names its token.
TEST(ReaderDialect, DestructorsReachTheirSymbols) {
    ReadResult r = read_grammar("%union { int n; char *s; }\n%token <n> NUM\n%token <s> ID \"id\"\n"
                                "%token PLAIN\n%type <s> e\n%destructor { f($$); } <*>\n"
                                "%destructor { g($$); } <>\n%%\n"
                                "s : e { } PLAIN error | NUM ;\ne : \"id\" ;\n");
    ASSERT_EQ(r.status, 0);
    std::vector<SymbolId> expected = {find("NUM"), find("\"id\""), find("PLAIN"), find("s"),
                                      find("e")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(std::vector<SymbolId>(gr.destroyed.begin(), gr.destroyed.end()), expected);
    // Only the symbol's own destructor and a tag's: nothing else is destroyed.
    r = read_grammar("%union { int n; }\n%token <n> NUM\n%token A\n%destructor { f($$); } A\n"
                     "%destructor { g($$); } <n>\n%%\ns : A NUM | error ;\n");
    ASSERT_EQ(r.status, 0);
    std::vector<SymbolId> own = {find("NUM"), find("A")};
    std::sort(own.begin(), own.end());
    EXPECT_EQ(std::vector<SymbolId>(gr.destroyed.begin(), gr.destroyed.end()), own);
}

// %define: the names the dialect's grammars use, with and without values, in braces, quotes
// or bare; a later one overrides an earlier one. The prefixes are those of the compatible
// interface's external names, which leave vorg's own name prefix alone.
TEST(ReaderDialect, DefineVariables) {
    ReadResult r =
        read_grammar("%define api.pure full\n%define locations\n"
                     "%define parse.error verbose\n%define parse.trace\n"
                     "%define api.prefix {zz}\n%define api.value.type {long}\n%%\ns : ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(cfg.dialect.pure && cfg.dialect.pure_full && cfg.dialect.locations &&
                cfg.dialect.verbose_errors && cfg.dialect.trace && cfg.dialect.compatible);
    EXPECT_EQ(cfg.dialect.api_prefix, "zz");
    EXPECT_EQ(cfg.dialect.value_type, "long");
    EXPECT_STREQ(gr.prefix_lower, "yy");
    r = read_grammar("%define api.pure\n%define api.pure false\n%define parse.error simple\n"
                     "%define api.prefix \"q\"\n%%\ns : ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_FALSE(cfg.dialect.pure || cfg.dialect.verbose_errors);
    EXPECT_EQ(cfg.dialect.api_prefix, "q");
    r = read_grammar("%define api.pure true\n%define parse.error detailed\n%%\ns : ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(cfg.dialect.pure && !cfg.dialect.pure_full && cfg.dialect.verbose_errors);
    r = read_grammar("%name-prefix=\"np\"\n%%\ns : ;\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(cfg.dialect.name_prefix, "np");
    EXPECT_STREQ(gr.prefix_lower, "yy");
    // Turbo Pascal has no such interface: the prefix is vorg's own there.
    r = read_grammar("%name-prefix=\"np\"\n%%\ns : ;\n", LANG_PASCAL);
    ASSERT_EQ(r.status, 0);
    EXPECT_STREQ(gr.prefix_lower, "np");
}

// Each of these is a counted error, so the parse fails; the same directives pass for C.
TEST(ReaderDialect, CountedErrors) {
    const char* const failing[] = {
        "%define api.value.type union\n%%\ns : ;\n",
        "%define api.pure maybe\n%%\ns : ;\n",
        "%define parse.error custom\n%%\ns : ;\n",
        "%define api.push-pull push\n%%\ns : ;\n",
        "%define lr.type ielr\n%%\ns : ;\n",
        "%define locations false\n%define locations no\n%%\ns : ;\n",
        "%code elsewhere { }\n%%\ns : ;\n",
        "%output\n%%\ns : ;\n",
        "%parse-param {}\n%%\ns : ;\n",
        "%%\ns : %empty 'a' ;\n",
        "%%\ns : 'a' | { x(); } %empty ;\n",
        "%%\ns : %empty { x(); } 'a' ;\n",
    };
    for (const char* g : failing) EXPECT_EQ(read_grammar(g).status, 1) << g;
    EXPECT_EQ(read_grammar("%%\ns : %empty { x(); } | %empty %prec 'a' ;\n").status, 0);
    const char* const pascal_only[] = {
        "%pure-parser\n",         "%define api.pure\n",
        "%locations\n",           "%define locations\n",
        "%parse-param {int a}\n", "%lex-param {int a}\n",
        "%destructor {} x\n",     "%define parse.error verbose\n",
        "%error-verbose\n",
    };
    for (const char* d : pascal_only) {
        std::string g = std::string(d) + "%%\ns : ;\n";
        EXPECT_EQ(read_grammar(g).status, 0) << d;
        EXPECT_EQ(read_grammar(g, LANG_PASCAL).status, 1) << d;
    }
}

// Aliases: a double-quoted literal right after a token's name in %token is that token (with
// a number before or after it); rules and precedence lines may use either spelling, and at
// the end of the rules the token is shown by its alias. Elsewhere a literal stays a token of
// its own.
TEST(ReaderDialect, Aliases) {
    ReadResult r =
        read_grammar("%token <v> NUM 300 \"number\"\n%token A \"a\" B\n"
                     "%token C \"c\" 310 '+' \"pq\"\n%left \"a\" C\n%left D \"d\"\n"
                     "%union { int v; }\n%%\ns : \"number\" A \"c\" B \"d\" %prec \"a\" ;\n");
    ASSERT_EQ(r.status, 0);
    SymbolId num = find("\"number\""), a = find("\"a\""), c = find("\"c\"");
    EXPECT_EQ(gr.tokens[num].value, 300);
    EXPECT_EQ(gr.tokens[num].type, 1);
    EXPECT_EQ(gr.tokens[a].value, 257);
    EXPECT_EQ(gr.tokens[find("B")].value, 258);
    EXPECT_EQ(gr.tokens[c].value, 310);
    EXPECT_EQ(gr.tokens[find("\"pq\"")].value, 259);
    EXPECT_EQ(gr.tokens[a].prec, 4);
    EXPECT_EQ(gr.tokens[c].prec, 4);
    EXPECT_EQ(gr.tokens[find("D")].prec, 5);
    EXPECT_EQ(gr.tokens[find("\"d\"")].prec, 5);
    EXPECT_EQ(rhs_of(1), (std::vector<SymbolId>{num, a, c, find("B"), find("\"d\"")}));
    EXPECT_EQ(gr.rules[1].prec, 4);
    const char* const failing[] = {
        "%token \"x\"\n%token A \"x\"\n%%\ns : ;\n",
        "%token A \"x\"\n%token B \"x\"\n%%\ns : ;\n",
    };
    for (const char* g : failing) EXPECT_EQ(read_grammar(g).status, 1) << g;
}

} // namespace
