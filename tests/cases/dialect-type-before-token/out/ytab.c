{**}
#define NUM	300
#define PLUS	257
#define POW	258
#define NEG	259
{**}
P1[]
[
#line {*} "ytab.c"
case YYr1: {	/* s :  e */
#line 13 "g.y"
 yyval.i = yypvt[0].i; 
{**}
case YYr2: {	/* e :  NUM */
#line 14 "g.y"
 yyval.i = yypvt[0].i; 
{**}
case YYr3: {	/* e :  e PLUS e */
#line 15 "g.y"
 yyval.i = yypvt[-2].i + yypvt[0].i + yypvt[-1].i; 
{**}
case YYr4: {	/* e :  e POW e */
#line 16 "g.y"
 yyval.i = yypvt[-2].i * yypvt[0].i + yypvt[-1].i; 
{**}
case YYr5: {	/* e :  NEG e */
#line 17 "g.y"
 yyval.i = yypvt[-1].i - yypvt[0].i; 
{**}
