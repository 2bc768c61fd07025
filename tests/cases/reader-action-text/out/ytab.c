/* vorg -P p g.y */
P0
typedef union { int i; char *s; } YYSTYPE;
#define NUM	257
#define STR	258
#define PLUS	259
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
int user_code;
{**}
P1[
int helper;
]
[
case YYr1: {	/* e :  e PLUS t */
 yyval.i = yypvt[-2].i + yypvt[0].i; yypvt[-1].NoneDefined; yypvt[-1].q; yypvt[-1].q; 
} break;

case YYr3: {	/* e :  STR */
yyval.i = yypvt[0].s;
} break;

case YYr4: {	/* e :  e '-' */
 yyval.i = 0; 
} break;

case YYr5: {	/* e :  e '-' $4 t */
 yyval.i = yypvt[-3].i - yypvt[0].i + yypvt[-4].i + yypvt[-5].i; 
} break;

case YYr6: {	/* t :  NUM */
 yyval.i = yypvt[0].i;  s = "a/*b*/}"; c = '}'; d = a/yypvt[0].i; 
} break;

case YYr7: {	/* t :  STR '(' */
 yyval.i = yypvt[-2].NoneDefined; yyval.i = yypvt[-3].NoneDefined; yyval.i = yypvt[1].NoneDefined; yyval.i = yypvt[1].i; yyval.i = yypvt[-1].s; yyval.i = yypvt[-1].s; yypvt[-1].s + yypvt[-1].s; 
} break;

case YYr10: {	/* u :  NUM NUM */
 yyval.NoneDefined = 1; 
} break;]
P2
