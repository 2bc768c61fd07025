// SPDX-License-Identifier: MIT
// The rule-number column and the trace dump of the grammar.
#include "grammar_fixture.h"

#include "analysis/analysis.h"
#include "base/settings.h"
#include "listing/listing.h"

#include <gtest/gtest.h>
#include <string>

using namespace vorg;

TEST(RuleTag, NumberRightAlignedInSevenColumnsThenTwoBlanks) {
    struct Case {
        int rule;
        const char* tag;
    } cases[] = {
        {0, "    (0)  "},   {9, "    (9)  "},     {10, "   (10)  "},
        {123, "  (123)  "}, {12345, "(12345)  "}, {123456, "123456)  "},
    };
    for (const Case& c : cases) EXPECT_STREQ(rule_tag(c.rule).text, c.tag) << c.rule;
}

TEST(DumpGrammar, RulesVariablesAndTerminalsAtTraceLevelsOneToThree) {
    fixture::build_grammar("%left '+' ; %right '^' ; %nonassoc '<' ; "
                           "E : E '+' E {} | E '^' E | E '<' E | x | ;");
    squeeze(diag, gr);
    set_rule_precedence(gr);
    const std::string expected = "\n9 rules, 6 tokens, 2 variables\n"
                                 "\nRules: index (mapped index,precedence)\n"
                                 "\t0 (4,0)\t$accept:  E $end\n"
                                 "\t1 (3,1)\tE:  E '+' E\n"
                                 "\t2 (5,2)\tE:  E '^' E\n"
                                 "\t3 (6,3)\tE:  E '<' E\n"
                                 "\t4 (7,0)\tE:  x\n"
                                 "\t5 (8,0)\tE: \n"
                                 "\t6 (0,0)\t$accept: \n"
                                 "\t7 (1,0)\t$accept: \n"
                                 "\t8 (2,0)\t$accept: \n"
                                 "\nVariables: defining rules...\n"
                                 "\tE:\t 5 4 3 2 1\n" // the rules list runs newest first
                                 "\nTerminals: (value,precedence,associativity)\n"
                                 "\terror\t(256,0,none)\n"
                                 "\t'+'\t(0,1,left)\n"
                                 "\t'^'\t(0,2,right)\n"
                                 "\t'<'\t(0,3,non)\n"
                                 "\tx\t(0,0,none)\n";
    for (int level : {0, 1, 3, 4}) {
        diag.tracelevel = level;
        testing::internal::CaptureStdout();
        dump_grammar(diag, gr);
        std::fflush(stdout);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, level >= 1 && level <= 3 ? expected : "") << "tracelevel " << level;
    }
    diag.tracelevel = 0;
}
