# SPDX-License-Identifier: MIT
# Locations: the pure calculator reports errors with line and column, shows @n and @$ (in a
# mid-rule action too) and the error token's location, from the first symbol popped to the
# end of the last token discarded; an impure parser with locations keeps yylloc global, and
# the two-token lookahead keeps each token's location with its value.
G=$SRC/tests/parsers/pure
printf '1 + 2;\n(3 *\n 4);\n5 + * 6 7;\n[8];\n* 9;\n+' >in.txt
cat >expected.txt <<'END'
= 3
line 1.1-1.7
expr 1.1-1.6
= 12
line 2.1-3.5
expr 2.1-3.4
4:5: syntax error
error token 4.1-4.10
mid-rule 5.2-5.2
open 5.1-5.2
brackets 5.1-5.4
= 8
line 5.1-5.5
expr 5.1-5.4
6:1: syntax error
error token 6.1-6.4
7:1: syntax error
status 1
exit 0
END
for lang in c cpp; do
    gen $lang "$G/loc_calc.y" -d
    build $lang loc
    run loc in.txt out.txt
    same expected.txt out.txt
done
grep -q 'yylloc;' ytab.hpp && fail "a pure parser's header declares yylloc"

cat >impure.y <<'EOF2'
%locations
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(void);
void yyerror(const char *message);
%}
%%
s   :   a 'x' 'y'       { printf("a x y at %d-%d\n", @$.first_column, @$.last_column); }
    |   b 'x' 'z'       { printf("b at %d, x at %d, z at %d\n", @1.first_column,
                                 @2.first_column, @3.first_column); }
    ;
a   :   'p'             { printf("a at %d\n", @1.first_column); }
    ;
b   :   'p'             { printf("b at %d\n", @1.first_column); }
    ;
%%
static int column = 1;
int yylex(void) {
    int c = getchar();
    while (c == ' ') {
        column++;
        c = getchar();
    }
    yylloc.first_line = yylloc.last_line = 1;
    yylloc.first_column = column;
    yylloc.last_column = ++column;
    return c == EOF || c == '\n' ? 0 : c;
}
void yyerror(const char *message) {
    printf("%s at %d.%d\n", message, yylloc.first_line, yylloc.first_column);
}
int main(void) {
    printf("yyparse %d\n", yyparse());
    return 0;
}
EOF2
printf 'p  x z\n' >in2.txt
printf '%s\n' 'b at 1' 'b at 1, x at 4, z at 6' 'yyparse 0' 'exit 0' >expected2.txt
printf 'p x q\n' >in3.txt
printf '%s\n' 'a at 1' 'syntax error at 1.5' 'yyparse 1' 'exit 0' >expected3.txt
for lang in c cpp; do
    gen $lang impure.y -2 >gen.out
    grep -q LR2 ytab.c* || fail "-2 wrote no lookahead table"
    build $lang impure
    run impure in2.txt out2.txt
    same expected2.txt out2.txt
    run impure in3.txt out3.txt
    same expected3.txt out3.txt
done

# An empty rule after a symbol that spans lines sits at that symbol's end (its last line and
# column, not its first line).
cat >empty.y <<'EOF2'
%locations
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
int yylex(void);
void yyerror(const char *message);
%}
%%
s   :   'a' e           { printf("a %d.%d-%d.%d\n", @1.first_line, @1.first_column,
                                 @1.last_line, @1.last_column); }
    ;
e   :   %empty          { printf("e %d.%d-%d.%d\n", @$.first_line, @$.first_column,
                                 @$.last_line, @$.last_column); }
    ;
%%
int yylex(void) {
    static int n;
    if (n++) return 0;
    yylloc.first_line = 1;
    yylloc.first_column = 2;
    yylloc.last_line = 3;
    yylloc.last_column = 4;
    return 'a';
}
void yyerror(const char *message) { printf("%s\n", message); }
int main(void) { return yyparse(); }
EOF2
: >empty.txt
printf '%s\n' 'e 3.4-3.4' 'a 1.2-3.4' 'exit 0' >expected-empty.txt
for lang in c cpp; do
    gen $lang empty.y
    build $lang empty
    run empty empty.txt out-empty.txt
    same expected-empty.txt out-empty.txt
done
