# SPDX-License-Identifier: MIT
# Error recovery and the control macros: the error token with the three-token scheme (one
# message per error, resynchronisation at ';'), YYERROR, YYACCEPT, YYABORT, YYRECOVERING,
# yyerrok, yyclearin, and the end of input during recovery.
G=$SRC/tests/parsers/grammars/control.y
for lang in c cpp; do
    gen $lang "$G"
    build $lang control
    check control '1; 1000; 5; 7; 2 3 4; 8; ; quit; 9;' 'num 1' 'too big: 1000' \
        'recovered while recovering' 'num 7' 'syntax error' 'recovered while recovering' \
        'num 8' 'syntax error' 'recovered while recovering' 'quit' \
        'yyparse 0, 2 syntax errors' 'exit 0'
    check control '1; abort; 2;' 'num 1' 'abort' 'yyparse 1, 0 syntax errors' 'exit 1'
    check control '1 2' 'syntax error' 'yyparse 1, 1 syntax errors' 'exit 1'
    check control '; ; ;' 'syntax error' 'recovered while recovering' 'syntax error' \
        'recovered while recovering' 'syntax error' 'recovered while recovering' \
        'yyparse 0, 3 syntax errors' 'exit 0'
    check control '' 'yyparse 0, 0 syntax errors' 'exit 0'
    check control 's 1 2 ; 5;' 'skip 2 numbers' 'num 5' 'yyparse 0, 0 syntax errors' 'exit 0'
done
