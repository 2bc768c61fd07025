# SPDX-License-Identifier: MIT
# Line directives attribute every line of the parser and header files: grammar text to the
# grammar and its line, prototype text to the prototype and its line, everything else to the
# file itself. Checked three ways: a walk over the directives checks every line of the files
# against its source; deliberate errors in a code block, the value type, an action and the
# user code are reported by gcc and g++ at their grammar lines; and a poisoned name, used in
# grammar text, generated text and the prototype, is reported only at lines that hold it.

# attribution FILE: every line that is not a directive, as "NAME:LINE:TEXT", NAME and LINE as a
# compiler takes them from the directives (a file starts as itself at line 1).
attribution() {
    awk -v self="$1" 'BEGIN { name = self; line = 1 }
        /^#line [0-9]+ "/ {
            n = $2; f = $0; sub(/^#line [0-9]+ "/, "", f); sub(/"$/, "", f)
            gsub(/\\"/, "\"", f); gsub(/\\\\/, "\\", f)
            name = f; line = n; next
        }
        { print name ":" line ":" $0; line++ }' "$1"
}

# check_lines FILE GRAMMAR PROTOTYPE: lines of the file itself are at their own line numbers,
# prototype lines are the prototype's lines (those without escapes), and every grammar line
# that holds a marker "Lnn" (in a string, so that it survives the copy) is line nn.
check_lines() {
    local file=$1 grammar=$2 proto=$3
    attribution "$file" >attr.txt
    grep -n '' "$file" | grep -v '^[0-9]*:#line [0-9]* "' | cut -d: -f1 >own.txt
    [ -s own.txt ] || fail "$file is empty"
    paste -d: own.txt attr.txt | while IFS= read -r row; do
        own=${row%%:*}
        rest=${row#*:}
        case $rest in
        "$file:"*)
            n=${rest#"$file:"}
            [ "${n%%:*}" = "$own" ] || fail "$file line $own is attributed to its line ${n%%:*}"
            ;;
        "$proto:"*)
            n=${rest#"$proto:"}
            want=$(sed -n "${n%%:*}p" "$proto")
            case $want in
            *'$'*) ;;
            *) [ "${n#*:}" = "$want" ] || fail "$file line $own is not line ${n%%:*} of $proto" ;;
            esac
            ;;
        "$grammar:"*)
            n=${rest#"$grammar:"}
            if [[ ${n#*:} =~ \"L([0-9]+)\" ]]; then
                [ "${BASH_REMATCH[1]}" = "${n%%:*}" ] ||
                    fail "$file line $own holds L${BASH_REMATCH[1]} but is attributed to line ${n%%:*}"
            fi
            ;;
        *) fail "$file line $own is attributed to an unknown file: $rest" ;;
        esac
    done
}

compiler() { [ "$1" = cpp ] && echo "g++ -std=c++17 -x c++" || echo "gcc -std=c99 -x c"; }

# A grammar with text everywhere text can come from, each line marked with its number; its
# name needs escapes in a C string.
cat >'dir"q\uote.y' <<'EOF'
%token NUM
%{
#include <stdio.h>
#ifdef __cplusplus
#include "ytab.hpp"
#endif
static const char *block = "L7";
%}
%union { int i;
  const char *s; /* "L10" */ }
%type <i> e
%%
%{
static const char *head = "L14"; (void)head;
%}
e : NUM { $$ = 1; puts("L16");
    /* a comment
       over lines */ puts("L18"); puts("L18");
    $$ = 2; }
  | e NUM { puts("L20"); } NUM { puts("L20"); $$ = $<i>2;
      puts("L21"); }
  ;
%%
int yylex(void) { puts("L24"); return 0; }
void yyerror(const char *m) { puts(m); }
int main(void) { puts(block); return yyparse(); }
EOF
for lang in c cpp; do
    ext=$([ $lang = cpp ] && echo cpp || echo c)
    hext=$([ $lang = cpp ] && echo hpp || echo h)
    gen $lang 'dir"q\uote.y' -d -t
    grep -q '^#line 16 "dir\\"q\\\\uote.y"$' ytab.$ext || fail "$lang: no escaped grammar name"
    check_lines ytab.$ext 'dir"q\uote.y' "$SRC/etc/yyparse.$ext"
    check_lines ytab.$hext 'dir"q\uote.y' "$SRC/etc/yyparse.$ext"
    build $lang lines
    # -l removes every directive; the rest differs at most in line breaks (grammar text that
    # goes on after a comment over several lines starts a line of its own).
    tail -n +2 ytab.$ext | grep -v '^#line ' | tr -d '\n' >with.txt
    gen $lang 'dir"q\uote.y' -d -t -l
    ! grep -q '#line' ytab.$ext ytab.$hext || fail "$lang: -l left a line directive"
    tail -n +2 ytab.$ext | tr -d '\n' >without.txt
    same with.txt without.txt
done

# Deliberate errors: the compilers name the grammar and the line of each.
cat >errors.y <<'EOF'
%{
int in_block = undefined_in_block;
%}
%union { int i;
  undefined_type u; }
%token <i> NUM
%type <i> s
%%
s : NUM { $$ = $1;
    /* a comment
       over lines */
    $$ = undefined_in_action; }
  ;
%%
int main(void) {
    return undefined_in_user_code;
}
EOF
for lang in c cpp; do
    ext=$([ $lang = cpp ] && echo cpp || echo c)
    hext=$([ $lang = cpp ] && echo hpp || echo h)
    gen $lang errors.y -d
    ! $(compiler $lang) -c ytab.$ext 2>errors.txt || fail "$lang: the errors compiled"
    for where in "2:[0-9]*: error: .*undefined_in_block" "12:[0-9]*: error: .*undefined_in_action" \
        "16:[0-9]*: error: .*undefined_in_user_code"; do
        grep -q "^errors.y:$where" errors.txt || fail "$lang: no error at errors.y:$where"
    done
    # The value type is in the header (and in the C parser file).
    printf '#include "ytab.%s"\n' $hext >use.$ext
    ! $(compiler $lang) -c use.$ext 2>header.txt || fail "$lang: the header compiled"
    grep -q "^errors.y:5:[0-9]*: error: .*undefined_type" header.txt ||
        fail "$lang: the header's error is not at errors.y:5"
    [ $lang = cpp ] || grep -q "^errors.y:5:[0-9]*: error: .*undefined_type" errors.txt ||
        fail "c: the %union error is not at errors.y:5"
done

# A name poisoned in the first code block: every later use, in generated text, the prototype,
# the actions and the user code, is reported at a line that holds the name.
cat >poison.y <<'EOF'
%token NUM
%{
#pragma GCC poison yychar
%}
%%
s : NUM { yychar = 1;
    /* over
       lines */ yychar = 2; }
  ;
%%
int f(void) { return yychar; }
EOF
for lang in c cpp; do
    ext=$([ $lang = cpp ] && echo cpp || echo c)
    gen $lang poison.y
    $(compiler $lang) -fsyntax-only ytab.$ext 2>poison.txt || true
    grep 'poisoned "yychar"' poison.txt | cut -d: -f1,2 | sort -u >places.txt
    [ "$(grep -c '^poison.y:' places.txt)" = 3 ] || fail "$lang: not every grammar use is reported"
    grep -q "^$SRC/etc/yyparse.$ext:" places.txt || fail "$lang: no use in the prototype reported"
    while IFS=: read -r file n; do
        sed -n "${n}p" "$file" | grep -q yychar || fail "$lang: $file:$n does not hold yychar"
    done <places.txt
done

# Standard input is named "-", as in vorg's messages; the built-in prototype has no file to
# name, so its text is attributed to the parser file itself.
"$VORG" -LC - <'dir"q\uote.y'
grep -q '^#line 16 "-"$' ytab.cpp || fail "standard input is not named -"
ROOTDIR=$WORK/none "$VORG" 'dir"q\uote.y'
! grep -q '^#line [0-9]* ".*yyparse' ytab.c || fail "a directive names the missing default prototype"
check_lines ytab.c 'dir"q\uote.y' none
