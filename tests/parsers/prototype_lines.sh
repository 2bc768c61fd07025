#!/bin/sh
# SPDX-License-Identifier: MIT
# The line markers of a prototype ($L{LINE N $P} in Turbo Pascal, $L#line N "$P" in C) name
# the prototype's next line: prototype_lines.sh FILE...
status=0
for file in "$@"; do
    awk -v file="$file" '
        /^\$L#line [0-9]+ / || /^\$L\{LINE [0-9]+ / {
            n = $0
            sub(/^\$L(#line |\{LINE )/, "", n)
            sub(/[^0-9].*/, "", n)
            if (n != NR + 1) { printf "%s:%d: names line %d, should be %d\n", file, NR, n, NR + 1; bad = 1 }
        }
        END { exit bad }' "$file" || status=1
done
exit $status
