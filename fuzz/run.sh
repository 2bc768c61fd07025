#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the whole generator on arbitrary grammar bytes with AFL++ (one process per input, so
# vorg's fatal exits are ordinary ends of a run).
# Usage: fuzz/run.sh SECONDS [OUTPUT_DIR]   (SECONDS 0 runs until interrupted)
# VORG_FUZZ_OPTIONS replaces the options vorg runs with (default -2 and the outputs thrown away).
set -euo pipefail
out=${2:-$(dirname "$0")/findings}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$(dirname "$0")"
seconds=${1:-3600}
vorg=$(./build.sh)
vorg=$PWD/../$vorg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:symbolize=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1
duration=()
[ "$seconds" != 0 ] && duration=(-V "$seconds")
cd "$work"
read -r -a options <<<"${VORG_FUZZ_OPTIONS:--2 -V /dev/null -D /dev/null -o /dev/null}"
afl-fuzz "${duration[@]}" -i "$OLDPWD/corpus" -o "$out" -t 5000 -m none -- \
  "$vorg" "${options[@]}" @@
