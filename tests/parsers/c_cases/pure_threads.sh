# SPDX-License-Identifier: MIT
# Three parses of the pure calculator at once in three threads under ThreadSanitizer, in C
# (whose fast lookup is built by the first parse) and C++, also with their traces on (the
# token names); skipped where the compiler or the system cannot run a program built with
# ThreadSanitizer.
G=$SRC/tests/parsers/pure
echo 'int main(void) { return 0; }' >probe.c
if ! gcc -fsanitize=thread -o probe probe.c 2>/dev/null || ! ./probe 2>/dev/null; then
    echo "ThreadSanitizer is not available: skipped"
    return 0
fi
printf 'parse %d: 0 rounds wrong\n' 1 2 3 >expected.txt
echo 'exit 0' >>expected.txt
: >empty.txt
TSAN="-fsanitize=thread -g -O1 -pthread"
export TSAN_OPTIONS="halt_on_error=1 exitcode=66"
gen c "$G/pure_calc.y" -d
gcc $CFLAGS $TSAN -I. -o threads -DHEADER='"ytab.h"' ytab.c "$G/pure_threads_main.c"
run threads empty.txt out-c.txt
same expected.txt out-c.txt
gen cpp "$G/pure_calc.y"
cp "$G/pure_threads_main.c" main.cpp
g++ $CXXFLAGS $TSAN -I. -o threads -DHEADER='"ytab.hpp"' ytab.cpp main.cpp
run threads empty.txt out-cpp.txt
same expected.txt out-cpp.txt
gen c "$G/pure_calc.y" -d -t
gcc $CFLAGS $TSAN -I. -o threads -DTRACE -DHEADER='"ytab.h"' ytab.c "$G/pure_threads_main.c"
./threads >out-trace.txt 2>trace.txt || fail "the traced threads failed: $(grep -m3 . trace.txt)"
head -3 expected.txt | same /dev/stdin out-trace.txt
grep -q "^read '+'" trace.txt || fail "no trace"
