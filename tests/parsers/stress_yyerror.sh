# SPDX-License-Identifier: MIT
# Regression: YYERROR in the action of a rule reduced right after the error token was
# shifted (no token shifted since) made recovery pop to the same state, shift the error token
# again and reduce the same rule, for ever. Now recovery drops a token there, as a syntax
# error would, reading one when none is waiting (an empty rule reduced without a lookahead),
# so every round moves on through the input. Sourced by c_run.sh; Turbo Pascal runs too
# when fpc is present.
grammar() { # NAME RULES-OF-x LANG-PROLOGUE...: writes NAME.y for C/C++ or Turbo Pascal
    local name=$1 rules=$2 pascal=$3
    {
        if [ -z "$pascal" ]; then
            printf '%s\n' '%{' '#include <stdio.h>' 'int yylex(void);' \
                'void yyerror(const char *message);' '%}'
        else
            printf '%s\n' '%{' "program $name;" "{\$I $name.hp}" '%}'
        fi
        printf '%s\n' '%%' "s : | s x ';' | s 'a' ';' ;" "$rules" '%%'
        if [ -z "$pascal" ]; then
            printf '%s\n' 'int yylex(void) { int c = getchar(); return c == EOF || c == 10 ? 0 : c; }' \
                'void yyerror(const char *message) { printf("%s\n", message); }' \
                'int main(void) { int r = yyparse(); printf("yyparse %d\n", r); return 0; }'
        else
            printf '%s\n' 'function yylex: integer;' 'var ch: char;' 'begin' \
                '  yylex := 0;' '  if not eof(input) then begin' \
                '    read(ch);' '    if ch <> #10 then yylex := ord(ch);' '  end;' 'end;' \
                'procedure yyerror(msg: string);' 'begin writeln(msg); end;' \
                'var r: integer;' 'begin r := yyparse; writeln('"'"'yyparse '"'"', r); end.'
        fi
    } >$name.y
}
# The rule holds only the error token; the empty rule after it is reduced with no lookahead.
reject_c="{ printf(\"reject\\n\"); YYERROR; }"
reject_p="{ writeln('reject'); goto yyerrlab; }"
printf 'a;b;a;\n' >in.txt
for lang in c cpp pascal; do
    case $lang in
    c | cpp) reject=$reject_c pascal="" ;;
    pascal) command -v fpc >/dev/null || continue; reject=$reject_p pascal=1 ;;
    esac
    grammar one "x : error $reject ;" "$pascal"
    grammar two "x : error e ; e : $reject ;" "$pascal"
    for name in one two; do
        rm -f ytab.*
        if [ $lang = pascal ]; then
            "$VORG" -LP -P "$SRC/etc/yyparse.pas" -D $name.hp -o $name.pas $name.y
            fpc -Mtp -vw $name.pas >fpc.out 2>&1 && ! grep -q "Warning:\|Error:" fpc.out ||
                { cat fpc.out; fail "fpc failed on $name"; }
        else
            gen $lang $name.y
            build $lang $name
        fi
        status=0
        timeout 10 ./$name <in.txt >out.txt 2>&1 || status=$?
        [ $status = 0 ] || fail "$lang $name: status $status (124: recovery did not end)"
        case $name in
        one) printf '%s\n' 'syntax error' reject 'yyparse 0' >expected.txt ;;
        two) printf '%s\n' 'syntax error' reject reject reject reject reject 'yyparse 1' >expected.txt ;;
        esac
        same expected.txt out.txt
    done
done
