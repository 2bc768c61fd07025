# SPDX-License-Identifier: MIT
# Helpers of the integration tests, sourced by each script after SRC (the source tree) and
# WORK (the test's scratch directory) are set.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# same EXPECTED ACTUAL: the two files are equal (a difference is shown).
same() {
    diff -u "$1" "$2" || fail "output differs from $1"
}

# run PROGRAM INPUT OUTPUT: standard output and error of the program, then its exit status
# (the form of the examples' .expected files).
run() {
    local status=0
    "$1" <"$2" >"$3" 2>&1 || status=$?
    echo "exit $status" >>"$3"
}

# The install that install.sh makes, shared by the tests that use it.
mkdir -p "$WORK"
PREFIX=$(cd "$WORK/.." && pwd)/install/opt/v
