# SPDX-License-Identifier: MIT
# Destructors, under AddressSanitizer (a value freed twice or never is reported): each value
# popped or discarded in error recovery goes to its destructor once, and what is left at the
# end (the lookahead, the stacks, the start symbol after acceptance); values the actions
# consumed never do. A pure parser with locations and a parse parameter, whose destructors
# are per symbol, per tag, for every tagged and every untagged symbol (with $<tag>$ and @$),
# on chosen and on random error-heavy input; one with the classic interface (YYERROR after an
# action consumed its right side, a stack deeper than YYMAXDEPTH); and a classic one whose
# action aborts while -2 holds a token read ahead. C and C++.
echo 'int main(void) { return 0; }' >probe.c
if ! gcc -fsanitize=address,undefined -o probe probe.c 2>/dev/null || ! ./probe 2>/dev/null; then
    echo "AddressSanitizer is not available: skipped"
    return 0
fi
G=$SRC/tests/parsers/destructors
ASAN="-fsanitize=address,undefined -fno-sanitize-recover=all -g"
cat >expected-words.txt <<'END'
list a+b
syntax error at 13
  phrase c+d at 8
  word e at 13
recovered
sum 3
syntax error at 25
  phrase f at 23
  word g at 25
  word h at 27
recovered
syntax error at 34
  number 3 at 30
  number 4 at 36
recovered
syntax error at 41
  phrase i at 40
recovered
list j
status 0: made 12, freed 12, numbers 2, untagged 5
syntax error at 6
  phrase l at 5
  phrase k at 1
recovered
status 1: made 5, freed 5, numbers 0, untagged 3
syntax error at 8
  phrase y at 5
  phrase x at 1
  number 5 at 8
status 1: made 2, freed 2, numbers 1, untagged 4
status 1: made 1768, freed 1768, numbers 1725, untagged 3601
exit 0
END
cat >expected-strings.txt <<'END'
group a
status 0, 0 strings left
syntax error
  free group a
recovered
rejected d
  free word e
recovered
status 0, 0 strings left
memory exhausted
  free word a
status 2, 0 strings left
syntax error
  free group a
status 1, 0 strings left
exit 0
END
: >empty.txt
for lang in c cpp; do
    gen $lang "$G/words.y" -d
    build $lang words $ASAN
    run words empty.txt out-words.txt
    same expected-words.txt out-words.txt
    gen $lang "$G/strings.y" -d
    build $lang strings $ASAN -DYYMAXDEPTH=6
    ./strings "a b;" "(a c; d! e;" "(((a b" "(a" >out-strings.txt 2>&1 || fail "strings failed: $(cat out-strings.txt)"
    echo "exit 0" >>out-strings.txt
    same expected-strings.txt out-strings.txt
    # The classic interface with -2: the lookahead and the token read ahead after it.
    gen $lang "$G/read_ahead.y" -2
    build $lang read_ahead $ASAN
    check read_ahead '' 'destroy 100' 'destroy 101' 'yyparse 1' 'exit 0'
done
