# SPDX-License-Identifier: MIT
# A yyerror that leaves yyparse by longjmp, as interpreters and database servers do: the
# stacks' first entries live in yyparse's frame, so thousands of abandoned parses leave
# nothing allocated (LeakSanitizer checks at the exit), in the classic and in the compatible
# interface, with and without locations; a parse deeper than the frame's part still works.
cat >jump.y <<'EOF2'
%{
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
int yylex(void);
void yyerror(const char *message);
static jmp_buf escape;
static const char *text;
%}
%token NUM
%%
list : | list item ;
item : NUM | '(' list ')' ;
%%
int yylex(void) { return *text ? *text++ : 0; }
void yyerror(const char *message) {
    (void)message;
    longjmp(escape, 1);
}
int main(void) {
    static char deep[2 * 1000 + 1];
    int i, escaped = 0, status = 0;
    for (i = 0; i < 1000; i++) deep[i] = '(', deep[2 * 1000 - 1 - i] = ')';
    for (i = 0; i < 5000; i++) {
        text = i % 2 ? "(((1 1 1 ))" : "1 1 ) 1";
        if (setjmp(escape)) {
            escaped++;
            continue;
        }
        yyparse();
    }
    text = deep;
    if (!setjmp(escape)) status = yyparse();
    printf("%d escaped, deep parse %d\n", escaped, status);
    return 0;
}
EOF2
sed 's/^%token NUM$/%token NUM\n%locations/' jump.y >jump_loc.y
printf '%s\n' '5000 escaped, deep parse 0' >expected.txt
ASAN="-fsanitize=address -g"
for grammar in jump jump_loc; do
    for interface in "" -y; do
        gen c $grammar.y $interface
        build c jump $ASAN
        ASAN_OPTIONS=detect_leaks=1 ./jump >out.txt 2>&1 || fail "$grammar $interface: $(cat out.txt)"
        same expected.txt out.txt
    done
done
