// SPDX-License-Identifier: MIT
// The prototype copy of the parser file assembly: stages and stop marks, every escape, the
// "yy"/"YY" substitution and the separator of the action text, on small prototypes.
#include "base/settings.h"
#include "grammar/grammar.h"
#include "output/parser_output.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace vorg;

namespace {

std::string contents(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::getc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

// Runs stages 0..2 of a prototype with the given action text; returns the text of each stage
// in the parser file, and what went into the header (when with_header).
struct StageTexts {
    std::string stage[3];
    std::string header;
};

StageTexts run_prototype(const std::string& proto, const std::string& actions, bool with_header,
                         const char* lower = "yy", const char* upper = "YY") {
    char path[] = "/tmp/vorg_proto_XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, proto.data(), proto.size()), static_cast<ssize_t>(proto.size()));
    close(fd);
    options.protoname = path;
    gr.prefix_lower = const_cast<char*>(lower);
    gr.prefix_upper = const_cast<char*>(upper);
    cfg.files.actiontemp = TempFile{"vora", nullptr, -1, nullptr, false};
    EXPECT_TRUE(tempname(cfg, cfg.files.actiontemp, "/tmp"));
    FILE* a = open_temp(cfg.files.actiontemp, "w");
    std::fputs(actions.c_str(), a);
    close_temp(cfg.files.actiontemp);

    cfg.files.parserfile = std::tmpfile();
    cfg.files.headerfile = with_header ? std::tmpfile() : nullptr;
    reset_parser_output(cfg, output);
    StageTexts r;
    long at = 0;
    for (int stage = 0; stage < 3; stage++) {
        copy_prototype_stage(cfg, gr, output, stage);
        std::string all = contents(cfg.files.parserfile);
        r.stage[stage] = all.substr(at);
        at = static_cast<long>(all.size());
        std::fseek(cfg.files.parserfile, 0, SEEK_END);
    }
    if (cfg.files.headerfile) r.header = contents(cfg.files.headerfile);
    reset_parser_output(cfg, output);
    std::fclose(cfg.files.parserfile);
    if (cfg.files.headerfile) std::fclose(cfg.files.headerfile);
    cfg.files.parserfile = cfg.files.headerfile = nullptr;
    unlink(path);
    remove_temp(cfg.files.actiontemp);
    close(cfg.files.actiontemp.fd);
    std::free(cfg.files.actiontemp.name);
    cfg.files.actiontemp = TempFile{"vora", nullptr, -1, nullptr, false};
    return r;
}

struct Settings {
    Settings() { options.language = LANG_C, options.lflag = false, options.tflag = false; }
    ~Settings() { options.language = LANG_C, options.lflag = false, options.tflag = false; }
};

const char* two_actions = "\n%%\ncase YYr3: {\n\tone();\n} break;\n\ncase YYr4: {\n"
                          "\ttwo();\n} break;\n";

TEST(OutputPrototype, EscapesAndPrefixesInOneStage) {
    Settings s;
    struct Case {
        const char* proto;
        const char* expected;
    } cases[] = {
        {"yyparse yylex YYSTYPE", "myparse mylex MYSTYPE"},
        {"yyy", "myy"},
        {"y$A", "y$A"},
        {"Y$$Y", "Y$0"},
        {"$$ $", "$ $"},
        {"end y", "end y"},
        {"a$pb", "amyb"},
        {"[$Y]", "[0]"},
        {"a$Tb", "ab"},           // the lookup's tables, when the table phase has derived some
        {"$Lline\nnext", "next"}, // C writes its own line directives
        {"one\n$@two", "one\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run_prototype(c.proto, "\n%%", false, "my", "MY").stage[0], c.expected)
            << c.proto;
}

// Blocks: "$?{X" and "$?}" take their whole lines; a block is kept when X holds, its lines
// copied as they stand (line conditions inside still act), else passed over with the blocks
// inside it. The parser here is the classic one without locations.
TEST(OutputPrototype, ConditionalBlocksNest) {
    Settings s;
    cfg.dialect = DialectSettings();
    struct Case {
        const char* proto;
        const char* expected;
    } cases[] = {
        {"a\n$?{C\nb\n$?}\nc", "a\nb\nc"},
        {"a\n$?{P\nb\n$?{C\nc\n$?}\nd\n$?}\ne", "a\ne"},
        {"a\n$?{C rest of the line\n$?{L\nb\n$?}\n$?Lc\n$?ld\n$?}\ne", "a\nd\ne"},
        {"$?{p\n$?{l\nx\n$?}\n$?}\n", "x\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run_prototype(c.proto, "\n%%", false).stage[0], c.expected) << c.proto;
}

TEST(OutputPrototype, StagesEndAtStopMarksAndCarryOn) {
    Settings s;
    StageTexts r = run_prototype("zero$@one$@two", "\n%%", false);
    EXPECT_EQ(r.stage[0], "zero");
    EXPECT_EQ(r.stage[1], "one");
    EXPECT_EQ(r.stage[2], "two");
    // A missing stop mark: the stage runs to the end and the later ones copy nothing.
    r = run_prototype("all of it", "\n%%", false);
    EXPECT_EQ(r.stage[0], "all of it");
    EXPECT_EQ(r.stage[1], "");
    EXPECT_EQ(r.stage[2], "");
}

TEST(OutputPrototype, ActionTextSplitsAtTheSeparator) {
    Settings s;
    // Without a rules-head block the first $A copies nothing, the second every case.
    StageTexts r = run_prototype("$@yyparse() { $A $A }$@", two_actions, false);
    EXPECT_EQ(r.stage[1], "yyparse() {  \ncase YYr3: {\n\tone();\n} break;\n\ncase YYr4: {\n"
                          "\ttwo();\n} break; }");
    // A block that ends with a newline before the separator; a further $A copies nothing.
    r = run_prototype("$@[$A][$A][$A]$@", "int x;\n\n%%\ncase YYr3: {a} break;\n", false);
    EXPECT_EQ(r.stage[1], "[int x;\n][\ncase YYr3: {a} break;][]");
    // A percent sign after a newline that is not the separator is copied.
    r = run_prototype("$@[$A]$@", "a\n%b\n\n%%", false);
    EXPECT_EQ(r.stage[1], "[a\n%b\n]");
    // $A outside stage 1 writes nothing.
    EXPECT_EQ(run_prototype("[$A]", two_actions, false).stage[0], "[]");
}

// A $L line is a hand-kept line directive: Turbo Pascal copies it unless -l is given; C and
// C++ drop it always, since the generator writes their directives itself.
TEST(OutputPrototype, LineEscapeUnderMinusL) {
    Settings s;
    const char* proto = "a\n$L{LINE 3 $P}\nb\n";
    for (bool l : {true, false})
        for (Language lang : {LANG_C, LANG_CPP, LANG_PASCAL}) {
            options.lflag = l;
            options.language = lang;
            std::string out = run_prototype(proto, "\n%%", false).stage[0];
            if (l || lang != LANG_PASCAL) {
                EXPECT_EQ(out, "a\nb\n") << lang << l;
                continue;
            }
            EXPECT_EQ(out.substr(0, 10), "a\n{LINE 3 ");
            EXPECT_NE(out.find("/tmp/vorg_proto_"), std::string::npos);
        }
}

TEST(OutputPrototype, HeaderEscapeWithAndWithoutHeaderFile) {
    Settings s;
    options.tflag = true;
    const char* proto = "p1 $Hh yylval $Y $Ep2$@s1$Hh2$@s2";
    StageTexts r = run_prototype(proto, "\n%%", true);
    EXPECT_EQ(r.stage[0], "p1 p2");
    EXPECT_EQ(r.stage[1], "s1");
    EXPECT_EQ(r.stage[2], "s2");
    EXPECT_EQ(r.header, "h yylval 1 h2");
    // Without a header file the header text is dropped up to $E; the stop marks still act.
    r = run_prototype(proto, "\n%%", false);
    EXPECT_EQ(r.stage[0], "p1 p2");
    EXPECT_EQ(r.stage[1], "s1");
    EXPECT_EQ(r.stage[2], "s2");
}

TEST(OutputPrototype, PascalDebugDefinitionAndFinalNewline) {
    Settings s;
    options.language = LANG_PASCAL;
    options.tflag = true;
    char path[] = "/tmp/vorg_proto_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_EQ(write(fd, "zero$@", 6), 6);
    close(fd);
    options.protoname = path;
    gr.prefix_upper = const_cast<char*>("PP");
    cfg.files.parserfile = std::tmpfile();
    reset_parser_output(cfg, output);
    start_parser_output(cfg, gr, output);
    EXPECT_EQ(contents(cfg.files.parserfile), "{$DEFINE PPDEBUG}\nzero");
    std::fseek(cfg.files.parserfile, 0, SEEK_END);
    copy_prototype_stage(cfg, gr, output, 2);
    EXPECT_EQ(contents(cfg.files.parserfile), "{$DEFINE PPDEBUG}\nzero\n");
    reset_parser_output(cfg, output);
    std::fclose(cfg.files.parserfile);
    cfg.files.parserfile = nullptr;
    unlink(path);
}

} // namespace
