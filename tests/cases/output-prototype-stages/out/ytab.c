/* vorg -P p.c g.y */
#define A	257
#line 1 "p.c"
stage0 yyparse YYSTYPE yyy y$A Y$0 $ yy
#line 3 "p.c"
 back

#line 3 "g.y"
int block;
#line 11 "ytab.c"
extern int yychar, yyerrflag;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;
#line 11 "g.y"
user code
{**}
#line 4 "p.c"
stage1 {

#line 7 "g.y"
int head;
#line 5 "p.c"
|

#line 82 "ytab.c"
case YYr1: {	/* s :  A */
#line 9 "g.y"
 one(); 
#line 86 "ytab.c"
} break;

case YYr2: {	/* s :  s A */
#line 9 "g.y"
 two(yypvt[-1], yypvt[0]); 
#line 92 "ytab.c"
} break;|
#line 7 "p.c"
}
stage2 end
