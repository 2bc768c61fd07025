#!/bin/sh
# SPDX-License-Identifier: MIT
# Draws the automaton of every case grammar that vorg accepts (-x -g) and renders it with
# dot -Tsvg: any message from dot fails the test. Skipped (status 77) when dot is missing.
vorg=$1
cases=$2
command -v dot >/dev/null 2>&1 || { echo "dot is not installed: skipped"; exit 77; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
status=0
drawn=0
for dir in "$cases"/*/; do
    [ -f "$dir/in/g.y" ] && [ -f "$dir/in/p" ] || continue
    rm -rf "$work/run" && mkdir "$work/run" && cp -r "$dir/in/." "$work/run/" || exit 1
    (cd "$work/run" && "$vorg" -q -x -g -P p g.y >/dev/null 2>&1) || continue
    [ -f "$work/run/y.dot" ] || continue
    if ! dot -Tsvg "$work/run/y.dot" -o "$work/run/y.svg" 2>"$work/err" || [ -s "$work/err" ]; then
        echo "dot fails on the graph of $dir:"
        cat "$work/err"
        status=1
    fi
    drawn=$((drawn + 1))
done
echo "$drawn graphs rendered"
[ "$drawn" -gt 0 ] || status=1
exit $status
