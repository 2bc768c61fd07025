#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs vorg on every saved fuzz input and regression case; fails when a run crashes, hangs,
# trips a sanitizer or reports an internal error. Usage: fuzz/replay.sh PATH_TO_VORG
set -uo pipefail
vorg=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export ASAN_OPTIONS=exitcode=86:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:exitcode=87
failed=0 total=0
for f in "$here"/corpus/* "$here"/regressions/*; do
  [ -f "$f" ] || continue
  total=$((total + 1))
  timeout 20 "$vorg" -2 -V listing -D header -o parser "$f" >stdout 2>stderr
  status=$?
  if { [ $status -ne 0 ] && [ $status -ne 1 ]; } || grep -q '^Bug:' stderr; then
    echo "FAILED (status $status): $f"
    head -20 stderr
    failed=$((failed + 1))
  fi
done
echo "$((total - failed)) passed, $failed failed"
[ $failed -eq 0 ]
