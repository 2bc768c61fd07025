#!/bin/sh
# The manual pages format without a warning: manual.sh GROFF PAGE...
groff=$1
shift
status=0
for page in "$@"; do
    if ! warnings=$("$groff" -man -Tutf8 -ww "$page" 2>&1 >/dev/null) || [ -n "$warnings" ]; then
        echo "$page: $warnings" >&2
        status=1
    fi
done
exit $status
