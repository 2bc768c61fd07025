/* placeholder */
int yyparse(void);
$@$A$A$@
