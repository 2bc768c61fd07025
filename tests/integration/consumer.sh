#!/bin/bash
# SPDX-License-Identifier: MIT
# Configures and builds the project in consumer/ against the installed vorg (MODE package) or
# with vorg's source tree as a subdirectory (MODE subdirectory), runs its C and C++
# calculators, and checks the outputs the function reports and the dependencies of the
# generated files. Usage: consumer.sh SOURCE_DIR WORK_DIR MODE
SRC=$1
WORK=$2
MODE=$3
rm -rf "$WORK"
mkdir -p "$WORK"
. "$SRC/tests/integration/common.sh"
cd "$WORK"

# The grammar and the prototype are copies, so the test can change them.
cp "$SRC/examples/calc.y" calc.y
cp "$SRC/etc/yyparse.cpp" proto.cxx
args=(-DGRAMMAR="$WORK/calc.y" -DPROTOTYPE="$WORK/proto.cxx" -DCMAKE_BUILD_TYPE=Debug
    -DCMAKE_C_FLAGS="-Wall -Wextra -Werror" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror")
case $MODE in
package) args+=(-DCMAKE_PREFIX_PATH="$PREFIX") ;;
subdirectory) args+=(-DVORG_SOURCE_DIR="$SRC") ;;
esac
cmake -S "$SRC/tests/integration/consumer" -B build "${args[@]}" >configure.out
cmake --build build -j 4 >build.out
for program in calc calcxx; do
    run ./build/$program "$SRC/examples/calc.in" $program.out
    same "$SRC/examples/calc.expected" $program.out
done

B=$WORK/build
cat >expected.txt <<END
calc source: $B/calc.tab.c
calc header: 
calc outputs: $B/calc.tab.c
calcxx source: $B/calcxx.tab.cpp
calcxx header: $B/ytab.hpp
calcxx outputs: $B/calcxx.tab.cpp;$B/ytab.hpp;$B/calcxx.output;$B/calcxx.dot
calcpas outputs: $B/pascal/calc.pas;$B/calc.hp
calcall outputs: $B/calcall.tab.c;$B/lists/calc.list;$B/graphs/calc.dot
END
same expected.txt build/variables.txt
for f in calcxx.output calcxx.dot pascal/calc.pas calc.hp calcall.tab.c; do
    [ -s build/$f ] || fail "not generated: $f"
done
[ ! -e build/y.out ] || fail "the listing went to y.out"
[ ! -e build/y.dot ] || fail "the graph went to y.dot"
# What the options of calcall did: -p, -t, -l; -m and -x in the listing; -n in the graph.
grep -q 'calc_parse' build/calcall.tab.c || fail "-p calc_ did not apply"
grep -q '^#define CALC_DEBUG 1$' build/calcall.tab.c || fail "-t did not apply"
! grep -q '^#line' build/calcall.tab.c || fail "-l did not apply"
grep -q '^Memory: max = ' build/lists/calc.list || fail "-m did not apply"
grep -q '^  Example: ' build/lists/calc.list || fail "-x did not apply"
grep -q '^digraph' build/graphs/calc.dot || fail "no graph"
[ "$(grep -c '^  s[0-9]* \[label' build/graphs/calc.dot)" -lt \
    "$(grep -c '^  s[0-9]* \[label' build/calcxx.dot)" ] || fail "-n expr drew the whole graph"

# Nothing to do when nothing changed; the prototype given by -P regenerates only the C++
# parser, the grammar (and the installed vorg) all three.
generated() { cmake --build build -j 4 | grep -c "Generating the .* parser" || true; }
[ "$(generated)" = 0 ] || fail "an up-to-date build regenerates"
sleep 1
touch proto.cxx
[ "$(generated)" = 1 ] || fail "changing the prototype does not regenerate just the C++ parser"
touch calc.y
[ "$(generated)" = 4 ] || fail "changing the grammar does not regenerate every parser"
if [ "$MODE" = package ]; then
    sleep 1
    touch "$PREFIX/bin/vorg"
    [ "$(generated)" = 4 ] || fail "a newer vorg does not regenerate every parser"
fi

# OPTIONS that would change the files or the language, or that are no options: configuring fails
# and says why.
if [ "$MODE" = package ]; then
    while IFS='|' read -r options message; do
        status=0
        cmake -S "$SRC/tests/integration/consumer" -B bad "${args[@]}" \
            "-DBAD_OPTIONS=$options" >bad.out 2>&1 || status=$?
        [ $status != 0 ] && grep -q -- "$message" bad.out || fail "OPTIONS $options: $(cat bad.out)"
        rm -rf bad
    done <<'END'
-o;x.c|bad): '-o' in OPTIONS: -o, -D,
-tvd|bad): '-tvd' in OPTIONS: -o, -D,
-LC|bad): '-LC' in OPTIONS: -o, -D,
x.c|bad): 'x.c' in OPTIONS is not a
-P|bad): a value is missing in OPTIONS
-xG|bad): a value is missing in OPTIONS
-B|bad): '-B' in OPTIONS is not a
END
fi
echo ok
