# SPDX-License-Identifier: MIT
# Token names that are no C identifiers (-5, A.B, x-y, the reserved words of the language: int,
# and class in C++) get no definition and one warning each (none with -q), and double-quoted
# literals are escaped in the debugging name tables, so the parser and its header compile with
# -t and the trace shows the names as written.
cat >names.y <<'EOF'
%token NUM -5
%token STR "a\"b"
%token A.B x-y
%token x-y 7
%token int class
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
static const char *input = "abc";
int yylex(void) {
    switch (*input ? *input++ : 0) {
    case 'a': return NUM;
    case 'b': return STR;
    case 'c': return STR; /* by its alias "a\"b" */
    }
    return 0;
}
void yyerror(const char *m) { puts(m); }
int main(void) { yydebug = 1; return yyparse(); }
%}
%%
s : NUM STR "a\"b" | A.B | x-y | int | class ;
EOF
for lang in c cpp; do
    gen $lang names.y -t -d 2>warnings.txt
    printf '%s\n' 'names.y: line 2: Warning: -5 is not a valid identifier; no definition written' \
        'names.y: line 4: Warning: A.B is not a valid identifier; no definition written' \
        'names.y: line 4: Warning: x-y is not a valid identifier; no definition written' \
        'names.y: line 4: Warning: x-y redefined' \
        'names.y: line 6: Warning: int is not a valid identifier; no definition written' >expected.txt
    [ $lang = c ] ||
        echo 'names.y: line 6: Warning: class is not a valid identifier; no definition written' \
            >>expected.txt
    same expected.txt warnings.txt
    build $lang names
    ./names 2>trace.txt || fail "$lang: the parser failed"
    grep -q 'shift "a\\"b"' trace.txt || fail "$lang: the trace does not name \"a\\\"b\""
    gen $lang names.y -t -d -q 2>warnings.txt
    [ ! -s warnings.txt ] || fail "$lang: -q left a warning"
done
