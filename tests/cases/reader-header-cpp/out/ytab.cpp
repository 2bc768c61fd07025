/* vorg -LC -P p g.y */
P0
extern YYSTYPE yylval;
{**}
P1[]
[
case YYr1: {	/* e :  e '+' e */
 yyval.i = yypvt[-2].i + yypvt[0].i; 
} break;

case YYr2: {	/* e :  ID */
yyval.i = 1;
} break;]
P2
