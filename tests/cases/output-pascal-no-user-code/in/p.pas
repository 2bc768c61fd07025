S0 yyparse
$@S1[$A][$A]$@S2