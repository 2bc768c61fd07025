#!/bin/sh
# SPDX-License-Identifier: MIT
# The manual pages format without a warning, and known sentences read as written once
# rendered (words that a macro line glued together, "parserstackoverflow", fail):
# manual.sh GROFF DOCS_DIR
groff=$1
docs=$2
status=0
for page in "$docs/vorg.1" "$docs/vorg-yacc.1"; do
    if ! warnings=$("$groff" -man -Tutf8 -ww "$page" 2>&1 >/dev/null) || [ -n "$warnings" ]; then
        echo "$page: $warnings" >&2
        status=1
    fi
done

# The page as a reader sees it: plain text, every paragraph on one line (no hyphenation), runs
# of blanks as one.
rendered() {
    "$groff" -man -Tutf8 -P-cbou -rLL=5000n "$docs/$1" 2>/dev/null | tr -s ' \t' '  '
}
while IFS='|' read -r page sentence; do
    if ! rendered "$page" | grep -q -F -- "$sentence"; then
        echo "$page does not read: $sentence" >&2
        status=1
    fi
done <<'END'
vorg.1|Supplied by the user: called with "syntax error" or "parser stack overflow".
vorg.1|takes the whole next argument (-ov out.c is -o out.c -v).
vorg.1|vorg --help | --version
vorg.1|it reads prefix/etc/yyparse.c when that file is there, whatever prefix it was configured with.
vorg.1|Temporary files, made new in the current directory (or the temporary directory) and removed at the end of the run.
vorg-yacc.1|So make YACC=vorg-yacc builds a project whose makefile runs $(YACC) -d gram.y.
vorg-yacc.1|a value may follow its letter (-bgram) or be the next argument (-b gram).
END
exit $status
