#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs one compile-and-run test of generated C/C++ parsers: c_run.sh VORG SOURCE_DIR CASE_SCRIPT.
# The case script runs in a fresh directory with the helpers below: it generates parsers with
# the freshly built vorg, compiles them with strict warnings (as errors) and checks their output.
set -euo pipefail
VORG=$1
YACC=$(dirname "$VORG")/vorg-yacc # the front end built beside it
SRC=$2
CASE=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

CFLAGS="-std=c99 -Wall -Wextra -pedantic -Wconversion -Wsign-conversion -Werror"
CXXFLAGS="-std=c++17 -Wall -Wextra -pedantic -Wconversion -Wsign-conversion -Werror"

# gen LANG GRAMMAR [OPTION...]: the parser of GRAMMAR in LANG (c or cpp) from the prototype of
# the source tree: ytab.c, or ytab.cpp and ytab.hpp.
gen() {
    local lang=$1 grammar=$2
    shift 2
    case $lang in
    c) "$VORG" -P "$SRC/etc/yyparse.c" "$@" "$grammar" ;;
    cpp) "$VORG" -LC -P "$SRC/etc/yyparse.cpp" "$@" "$grammar" ;;
    esac
}

# build LANG PROGRAM [SOURCE...]: compiles ytab.c or ytab.cpp (and more sources) strictly.
build() {
    local lang=$1 program=$2
    shift 2
    case $lang in
    c) gcc $CFLAGS -o "$program" ytab.c "$@" ;;
    cpp) g++ $CXXFLAGS -o "$program" ytab.cpp "$@" ;;
    esac
}

# run PROGRAM INPUT OUTPUT: standard output and error of the program, then its exit status.
run() {
    local status=0
    "./$1" <"$2" >"$3" 2>&1 || status=$?
    echo "exit $status" >>"$3"
}

# same EXPECTED ACTUAL: the two files are equal (a difference is shown).
same() {
    diff -u "$1" "$2" || { echo "output differs from $1" >&2; exit 1; }
}

# check PROGRAM INPUT EXPECTED-LINE...: the program run on the input line prints the expected
# lines (its exit status last, as run writes it).
check() {
    local program=$1 input=$2
    shift 2
    printf '%s\n' "$input" >in.txt
    printf '%s\n' "$@" >expected.txt
    run "$program" in.txt out.txt
    same expected.txt out.txt
}

fail() {
    echo "$*" >&2
    exit 1
}

. "$CASE"
echo "ok"
