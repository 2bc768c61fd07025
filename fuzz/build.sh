#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds vorg instrumented for AFL++ with AddressSanitizer and UndefinedBehaviorSanitizer
# into fuzz/build-afl. Needs Debian's afl++ and clang.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=afl-clang-fast CXX=afl-clang-fast++ cmake -S . -B fuzz/build-afl -DVORG_SANITIZE=ON \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
AFL_QUIET=1 cmake --build fuzz/build-afl -j "${JOBS:-$(nproc)}" --target vorg vorg-fuzz >/dev/null
echo fuzz/build-afl/vorg-fuzz
