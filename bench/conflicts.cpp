// SPDX-License-Identifier: MIT
// Writes a grammar file with many conflicts of every kind the examples (-x) explain, for
// timing `vorg -x` on it:
//
//   cmake --build build --target bench_conflicts
//   build/bench/bench_conflicts [groups] > many.y
//   time build/vorg -x -P etc/yyparse.c many.y > /dev/null
//
// Each of the `groups` (default 20) families has an expression variable without precedence
// (four ambiguous shift/reduce conflicts), a dangling else (one), a reduce/reduce conflict
// that two tokens of lookahead settle (one, not ambiguous) and a chain of list, option and
// sequence rules that adds states without conflicts; the families call each other, so the
// prefixes to the conflicts run through several of them.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int groups = argc > 1 ? std::atoi(argv[1]) : 20;
    if (groups < 1) groups = 20;
    std::printf("%%token");
    for (int i = 0; i < groups; i++)
        std::printf("%s plus%d times%d open%d close%d num%d if%d then%d else%d p%d x%d y%d z%d"
                    " comma%d semi%d opt%d key%d",
                    i % 2 ? "\n%token" : "", i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i);
    std::printf("\n%%%%\nprogram : program part | part ;\npart :");
    for (int i = 0; i < groups; i++) std::printf("%s stmt%d", i ? " |" : "", i);
    std::printf(" ;\n");
    for (int i = 0; i < groups; i++) {
        int n = (i + 1) % groups;
        std::printf("expr%d : expr%d plus%d expr%d\n", i, i, i, i);
        std::printf("       | expr%d times%d expr%d\n", i, i, i);
        std::printf("       | open%d expr%d close%d\n", i, i, i);
        std::printf("       | num%d\n       | key%d list%d close%d\n       ;\n", i, i, i, i);
        std::printf("stmt%d : if%d expr%d then%d stmt%d\n", i, i, i, i, i);
        std::printf("       | if%d expr%d then%d stmt%d else%d stmt%d\n", i, i, i, i, i, i);
        std::printf("       | expr%d semi%d\n       | pair%d\n       | key%d stmt%d\n       ;\n", i,
                    i, i, i, n);
        std::printf("pair%d : a%d x%d y%d\n       | b%d x%d z%d\n       ;\n", i, i, i, i, i, i, i);
        std::printf("a%d : p%d ;\nb%d : p%d ;\n", i, i, i, i);
        std::printf("list%d : list%d comma%d item%d\n       | item%d\n       ;\n", i, i, i, i, i);
        std::printf("item%d : option%d num%d tail%d\n       | open%d seq%d close%d\n       ;\n", i,
                    i, i, i, i, i, i);
        std::printf("option%d : /* empty */\n        | opt%d\n        ;\n", i, i);
        std::printf("tail%d : /* empty */\n      | semi%d num%d\n      | comma%d opt%d\n      ;\n",
                    i, i, i, i, i);
        std::printf("seq%d : seq%d num%d\n     | num%d\n     ;\n", i, i, i, i);
    }
    return 0;
}
