# SPDX-License-Identifier: MIT
# Default reductions in the compatible interface (a reduced case from a real program): where the
# state after "Module Imports" meets '%', the empty FuncDefs is its default reduction, so the
# error is found in the state after TopLevel and the message expects only the end of the file,
# as with the widely used generators. %define lr.default-reduction consistent and accepting
# keep the reductions to their lookaheads there: the message lists what that state expects.
cat >dr.y <<'G'
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *m) { printf("%s\n", m); }
%}
%define parse.error verbose
%token DEF IDENT
%left '%'
%%
TopLevel: Module Imports Exp | Module Imports FuncDefs ;
Module: %empty ;
Imports: %empty ;
FuncDefs: %empty | FuncDef FuncDefs ;
FuncDef: DEF IDENT ';' ;
Exp: IDENT | '(' Exp ')' | Exp '%' Exp ;
%%
int yylex(void) { static int n; return n++ ? 0 : '%'; }
int main(void) { return yyparse(); }
G
: >empty.txt
printf '%s\n' "syntax error, unexpected '%', expecting end of file" 'exit 1' >most.txt
printf '%s\n' "syntax error, unexpected '%', expecting end of file or DEF or IDENT or '('" 'exit 1' \
    >lookahead.txt
for run in "c most" "cpp most" "c consistent" "c accepting"; do
    set -- $run
    sed "s/^%define parse.error verbose/&\n%define lr.default-reduction $2/" dr.y >mode.y
    gen "$1" mode.y -y
    build "$1" mode
    run mode empty.txt run.txt
    case $2 in
    most) same most.txt run.txt ;;
    *) same lookahead.txt run.txt ;;
    esac
done
# Without the %define the compatible interface takes "most".
gen c dr.y -y
build c dr
run dr empty.txt run.txt
same most.txt run.txt
