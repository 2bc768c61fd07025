/* vorg -P p.c g.y */
#define A	257
stage0 yyparse YYSTYPE yyy y$A Y$0 $ $x yy
#line 2 "p.c"
 back

int block;
extern int yychar, yyerrflag;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;
user code
{**}
stage1 {

int head;
|

case YYr1: {	/* s :  A */
 one(); 
} break;

case YYr2: {	/* s :  s A */
 two(yypvt[-1], yypvt[0]); 
} break;|
}
stage2 end
