// SPDX-License-Identifier: MIT
// The fuzzing harness: runs vorg on the command line it is given, many inputs per process.
// Built with AFL++'s compiler, it runs in persistent mode: AFL++ rewrites the input file named
// on the command line and the loop runs the whole generator on it again, in the same process,
// as vorg::run starts every run afresh. Built with another compiler, it runs once.
#include "run/run.h"

#include <string>
#include <vector>

#ifndef __AFL_LOOP
static int runs_left = 1;
#define __AFL_INIT() (void)0
#define __AFL_LOOP(n) (runs_left-- > 0)
#endif

int main(int argc, char** argv) {
    __AFL_INIT();
    int status = 0;
    while (__AFL_LOOP(10000)) {
        // A run lower-cases its argument 0 in place: each run gets fresh copies.
        std::vector<std::string> args(argv, argv + argc);
        std::vector<char*> pointers;
        for (std::string& a : args) pointers.push_back(a.data());
        pointers.push_back(nullptr);
        status = vorg::run(argc, pointers.data());
    }
    return status;
}
