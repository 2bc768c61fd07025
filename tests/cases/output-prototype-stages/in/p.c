stage0 yyparse YYSTYPE yyy y$A Y$$Y $$ $p
$L#line 2 "$P"
$Hheader yylval $Y$E back
$@stage1 {
$A|
$A|
$A}
$@stage2 end
