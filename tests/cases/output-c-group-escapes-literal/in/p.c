S0 yyparse
$@$[proc $#: [$A][$A] end $#
$]calls:$( call $#$)
$@S2