#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A short fuzzing run (default 120 seconds) that fails when it finds a crash or a hang.
set -euo pipefail
cd "$(dirname "$0")"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
./run.sh "${1:-120}" "$out" >"$out.log" 2>&1 || { tail -20 "$out.log"; exit 1; }
found=$(find "$out" -path '*/crashes/id*' -o -path '*/hangs/id*' | wc -l)
grep -h -E 'execs_done|corpus_count' "$out"/*/fuzzer_stats 2>/dev/null || true
if [ "$found" -ne 0 ]; then
  echo "fuzzing smoke found $found crashing or hanging inputs:"
  find "$out" -path '*/crashes/id*' -o -path '*/hangs/id*'
  exit 1
fi
echo "fuzzing smoke: no crash or hang found"
