{**}
#define YYr12	0
#define YYr13	1
#define YYr14	2
#define YYr5	3
#define YYr6	6
#define YYr9	7
#define YYrACCEPT	YYr12
#define YYrERROR	YYr13
#define YYrLR2	YYr14
{**}
[
#line {*} "ytab.c"
case YYr5: {	/* x :  B */
#line 8 "g.y"
 yyval = 1; 
{*}
} break;

case YYr6: {	/* u :  u C */
#line 9 "g.y"
 yyval = 2; 
{*}
} break;

case YYr9: {	/* w :  A */
#line 12 "g.y"
 yyval = 3; 
{*}
} break;]
#line 4 "p"
P2
