// SPDX-License-Identifier: MIT
// vorg: reads a grammar, builds its LALR(1) automaton and writes a table-driven parser.
#include "run/run.h"

int main(int argc, char** argv) {
    return vorg::run(argc, argv, true);
}
