// SPDX-License-Identifier: MIT
// The grammar scanner on small texts: token codes, texts and values, literal values, line
// counting with CRLF line ends, the NUL byte, and the input layer's carriage-return rule.
#include "reader/scanner.h"
#include "records.h"

#include "base/diagnostics.h"
#include "base/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace vorg;

namespace {

// Points the scanner at a text; the stream stays open until the next call.
void scan_text(const std::string& text) {
    static FILE* f = nullptr;
    static std::string held;
    if (f) std::fclose(f);
    held = text;
    f = fmemopen(held.data(), held.size(), "r");
    if (held.empty()) f = std::tmpfile();
    set_grammar_input(rd, f);
    diag.lineno = 1;
    diag.warnings = false;
}

struct Tok {
    int code;
    std::string text; // lextext for identifiers and literals, "" otherwise
    int value;        // lexval for numbers and literals, -1 when not checked
};

std::vector<Tok> tokens_of(const std::string& text) {
    scan_text(text);
    std::vector<Tok> out;
    for (int i = 0; i < 20; i++) {
        int c = scan(diag, rd);
        Tok t{c, "", -1};
        if (c == T_IDENT || c == T_C_IDENT || c == T_LITERAL) t.text = rd.lextext;
        if (c == T_NUMBER || c == T_LITERAL) t.value = rd.lexval;
        out.push_back(t);
        if (c == T_END) break;
    }
    return out;
}

void expect_tokens(const std::string& text, const std::vector<Tok>& want) {
    std::vector<Tok> got = tokens_of(text);
    ASSERT_EQ(got.size(), want.size()) << text;
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(got[i].code, want[i].code) << text << " token " << i;
        EXPECT_EQ(got[i].text, want[i].text) << text << " token " << i;
        if (want[i].value != -1) {
            EXPECT_EQ(got[i].value, want[i].value) << text << " token " << i;
        }
    }
}

TEST(ReaderScanner, TokenSequences) {
    const Tok end{T_END, "", -1};
    struct Case {
        const char* text;
        std::vector<Tok> want;
    } cases[] = {
        {"%%", {{T_MARK, "", -1}, end}},
        {"%{", {{T_LCURL, "", -1}, end}},
        {"%Token %TYPE %left %term %binary",
         {{T_TOKEN, "", -1},
          {T_TYPE, "", -1},
          {T_LEFT, "", -1},
          {T_TOKEN, "", -1},
          {T_NONASSOC, "", -1},
          end}},
        {"%0 %2 %< %> %=",
         {{T_TOKEN, "", -1},
          {T_NONASSOC, "", -1},
          {T_LEFT, "", -1},
          {T_RIGHT, "", -1},
          {T_PREC, "", -1},
          end}},
        {"a-b:", {{T_C_IDENT, "a-b", -1}, end}},
        {"a - b", {{T_IDENT, "a", -1}, {T_IDENT, "-", -1}, {T_IDENT, "b", -1}, end}},
        {"expr :", {{T_C_IDENT, "expr", -1}, end}},
        {"x/*c*/:", {{T_C_IDENT, "x", -1}, end}},
        {"x \n /* c\n */ \n : y", {{T_C_IDENT, "x", -1}, {T_IDENT, "y", -1}, end}},
        {".a.b _c", {{T_IDENT, ".a.b", -1}, {T_IDENT, "_c", -1}, end}},
        {"= {", {{'{', "", -1}, end}},
        {"=\n\t{", {{'{', "", -1}, end}},
        {"= x", {{'=', "", -1}, {T_IDENT, "x", -1}, end}},
        {"123abc", {{T_NUMBER, "", 123}, {T_IDENT, "abc", -1}, end}},
        {"70000", {{T_NUMBER, "", 70000}}}, // numbers are not cut to 16 bits
        {", ; < > | [ ] ^ } $",
         {{',', "", -1},
          {';', "", -1},
          {'<', "", -1},
          {'>', "", -1},
          {'|', "", -1},
          {'[', "", -1},
          {']', "", -1},
          {'^', "", -1},
          {'}', "", -1},
          {'$', "", -1},
          end}},
        {"/ a", {{'/', "", -1}, {T_IDENT, "a", -1}, end}},
        {"a /b", {{T_IDENT, "a", -1}, {'/', "", -1}, {T_IDENT, "b", -1}, end}},
        {"a\rb", {{T_IDENT, "a", -1}, {'\r', "", -1}, {T_IDENT, "b", -1}, end}},
        {"\v", {{'\v', "", -1}, end}},
        {"\x82t\xe9", {{T_IDENT, "\x82t", -1}, {0xE9, "", -1}, end}},
    };
    for (const Case& c : cases) {
        std::vector<Tok> want = c.want;
        if (std::strcmp(c.text, "70000") == 0) want.push_back(end);
        expect_tokens(c.text, want);
    }
}

// "//" comments run to the line end between the symbols (C and C++ grammars): quotes, braces
// and a trailing backslash in them mean nothing; Turbo Pascal grammars keep the slashes as tokens.
TEST(ReaderScanner, LineComments) {
    const Tok end{T_END, "", -1};
    struct Case {
        const char* text;
        std::vector<Tok> want;
    } cases[] = {
        {"a // don't { \n b", {{T_IDENT, "a", -1}, {T_IDENT, "b", -1}, end}},
        {"a // the colon follows\n : b", {{T_C_IDENT, "a", -1}, {T_IDENT, "b", -1}, end}},
        {"a// x \\\n%%", {{T_IDENT, "a", -1}, {T_MARK, "", -1}, end}},
        {"// \"x\n'y' // end", {{T_LITERAL, "'y'", 'y'}, end}},
        {"a / /b", {{T_IDENT, "a", -1}, {'/', "", -1}, {'/', "", -1}, {T_IDENT, "b", -1}, end}},
    };
    for (const Case& c : cases) expect_tokens(c.text, c.want);
    expect_tokens("a // b\n c", {{T_IDENT, "a", -1}, {T_IDENT, "c", -1}, end});
    EXPECT_EQ(diag.lineno, 2);
    rd.line_comments = false;
    expect_tokens("a // b",
                  {{T_IDENT, "a", -1}, {'/', "", -1}, {'/', "", -1}, {T_IDENT, "b", -1}, end});
    rd.line_comments = true;
}

TEST(ReaderScanner, NulByteEndsTheFile) {
    expect_tokens(std::string("a\0b", 3), {{T_IDENT, "a", -1}, {T_END, "", -1}});
}

TEST(ReaderScanner, LiteralValues) {
    struct Case {
        const char* text;
        const char* name;
        int value;
    } cases[] = {
        {"'a'", "'a'", 97},          {"'\\n'", "'\\n'", 10},      {"'\\101'", "'\\101'", 65},
        {"'\\0'", "'\\0'", 0},       {"'ab'", "'ab'", 0},         {"\"<=\"", "\"<=\"", 0},
        {"'\x82'", "'\x82'", 130},   {"'\\''", "'\\''", 39},      {"'\\\\'", "'\\\\'", 92},
        {"'\\\"'", "'\\\"'", 34},    {"'\\a'", "'\\a'", 97},      {"'\\b'", "'\\b'", 8},
        {"'\\f'", "'\\f'", 12},      {"'\\r'", "'\\r'", 13},      {"'\\t'", "'\\t'", 9},
        {"'\\v'", "'\\v'", 11},      {"'\\1234'", "'\\1234'", 0}, {"'\\nx'", "'\\nx'", 0},
        {"'\\777'", "'\\777'", 511}, {"\"x\"", "\"x\"", 120},     {"'\"'", "'\"'", 34},
        {"\"'\"", "\"'\"", 39},      {"'a\n", "'a", 0},
    };
    for (const Case& c : cases) {
        scan_text(c.text);
        EXPECT_EQ(scan(diag, rd), T_LITERAL) << c.text;
        EXPECT_STREQ(rd.lextext, c.name) << c.text;
        EXPECT_EQ(rd.lexval, c.value) << c.text;
    }
}

TEST(ReaderScanner, LongTextsAreCutAtTheBuffer) {
    std::string ident(300, 'k'), literal = "'" + std::string(298, 'q') + "'";
    scan_text(ident + " " + literal + " z");
    EXPECT_EQ(scan(diag, rd), T_IDENT);
    EXPECT_EQ(std::string(rd.lextext), std::string(100, 'k'));
    EXPECT_EQ(scan(diag, rd), T_LITERAL);
    EXPECT_EQ(std::string(rd.lextext), "'" + std::string(99, 'q'));
    EXPECT_EQ(rd.lexval, 0);
    EXPECT_EQ(scan(diag, rd), T_IDENT);
    EXPECT_STREQ(rd.lextext, "z");
}

// Line counting: each newline once, CRLF as one newline, a newline escaped in a literal not at
// all, newlines inside comments and after identifiers included.
TEST(ReaderScanner, LineCounting) {
    scan_text("a\r\n\r\nb /* x\r\n y */ c\n'\\\n' d\r\n");
    EXPECT_EQ(scan(diag, rd), T_IDENT);
    EXPECT_EQ(scan(diag, rd), T_IDENT);
    EXPECT_STREQ(rd.lextext, "b");
    EXPECT_EQ(diag.lineno, 4); // the comment after b was skipped with it
    EXPECT_EQ(scan(diag, rd), T_IDENT);
    EXPECT_EQ(diag.lineno, 5); // the newline after c was read by the identifier rule
    EXPECT_EQ(scan(diag, rd), T_LITERAL);
    EXPECT_EQ(rd.lexval, '\n');
    EXPECT_EQ(scan(diag, rd), T_IDENT);
    EXPECT_EQ(diag.lineno, 6);
    EXPECT_EQ(scan(diag, rd), T_END);
}

// The input layer: CR LF reads as LF, a lone CR stays, CR CR LF gives CR then LF, and the
// push-back returns characters in the right order.
TEST(ReaderScanner, CarriageReturns) {
    scan_text("a\r\nb\rc\r\r\n\r");
    std::string got;
    for (int c; (c = getch(rd)) != EOF;) got += static_cast<char>(c);
    EXPECT_EQ(got, "a\nb\rc\r\n\r");
    scan_text("xy");
    int x = getch(rd), y = getch(rd);
    ungetch(rd, y);
    ungetch(rd, x);
    EXPECT_EQ(getch(rd), 'x');
    EXPECT_EQ(getch(rd), 'y');
    EXPECT_EQ(getch(rd), EOF);
}

TEST(ReaderScanner, ReadIdentAndColon) {
    scan_text("tag> rest");
    EXPECT_FALSE(read_ident(diag, rd, getch(rd)));
    EXPECT_STREQ(rd.lextext, "tag");
    EXPECT_EQ(getch(rd), '>');
    scan_text("name /* c */ : rest");
    EXPECT_TRUE(read_ident(diag, rd, getch(rd)));
    EXPECT_STREQ(rd.lextext, "name");
}

} // namespace
