# SPDX-License-Identifier: MIT
# The prototype's line markers name it and the line that follows them in it.
proto=$(sed -n 's/^{LINE [0-9]* \(.*yyparse\.pas\)}$/\1/p' "$1" | head -n 1)
[ -n "$proto" ] || exit 1
grep "^{LINE [0-9]* .*yyparse\.pas}$" "$1" | while read -r marker; do
    n=$(echo "$marker" | sed 's/{LINE \([0-9]*\) .*/\1/')
    prev=$(sed -n "$((n - 1))p" "$proto")
    case "$prev" in '$L{LINE '"$n"' $P}') ;; *) echo "bad marker $marker"; exit 1 ;; esac
done
