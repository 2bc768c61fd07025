/* vorg -LC -P p g.y */
#line 1 "p"
P0
#line 5 "ytab.cpp"
extern YYSTYPE yylval;
{**}
#line 2 "p"
P1[]
[
#line 68 "ytab.cpp"
case YYr1: {	/* e :  e '+' e */
#line 6 "g.y"
 yyval.i = yypvt[-2].i + yypvt[0].i; 
#line 72 "ytab.cpp"
} break;

case YYr2: {	/* e :  ID */
#line 7 "g.y"
yyval.i = 1;
#line 78 "ytab.cpp"
} break;]
#line 4 "p"
P2
