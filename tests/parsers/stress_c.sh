# SPDX-License-Identifier: MIT
# Stress runs of the generated C parsers of the examples (see stress_common.sh).
STRESS_LANG=c
. "$SRC/tests/parsers/stress_common.sh"
