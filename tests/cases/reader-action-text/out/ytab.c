/* vorg -P p g.y */
#line 1 "p"
P0
#line 1 "g.y"
typedef union { int i; char *s; } YYSTYPE;
#line 7 "ytab.c"
#define NUM	257
#define STR	258
#define PLUS	259
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
#line 24 "g.y"
int user_code;
{**}
#line 2 "p"
P1[
#line 8 "g.y"
int helper;
#line 2 "p"
]
[
#line 95 "ytab.c"
case YYr1: {	/* e :  e PLUS t */
#line 10 "g.y"
 yyval.i = yypvt[-2].i + yypvt[0].i; yypvt[-1].q; yypvt[-1].q; yypvt[-1].q; 
#line 99 "ytab.c"
} break;

case YYr3: {	/* e :  STR */
#line 12 "g.y"
yyval.i = yypvt[0].s;
#line 105 "ytab.c"
} break;

case YYr4: {	/* e :  e '-' */
#line 13 "g.y"
 yyval.i = 0; 
#line 111 "ytab.c"
} break;

case YYr5: {	/* e :  e '-' $4 t */
#line 13 "g.y"
 yyval.i = yypvt[-3].i - yypvt[0].i + yypvt[-4].i + yypvt[-5].i; 
#line 117 "ytab.c"
} break;

case YYr6: {	/* t :  NUM */
#line 15 "g.y"
 yyval.i = yypvt[0].i;  s = "a/*b*/}"; c = '}'; d = a/yypvt[0].i; 
#line 123 "ytab.c"
} break;

case YYr7: {	/* t :  STR '(' */
#line 16 "g.y"
 yyval.i = yypvt[-2].NoneDefined; yyval.i = yypvt[-3].NoneDefined; yyval.i = yypvt[1].NoneDefined; yyval.i = yypvt[1].i; yyval.i = yypvt[-1].s; yyval.i = yypvt[-1].s; yypvt[-1].s + yypvt[-1].s; 
#line 129 "ytab.c"
} break;

case YYr10: {	/* u :  NUM NUM */
#line 20 "g.y"
 yyval.i = 1; 
#line 135 "ytab.c"
} break;]
#line 4 "p"
P2
