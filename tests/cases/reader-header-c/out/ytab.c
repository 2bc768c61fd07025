/* vorg -d -P p g.y */
#define IF	300
#define ID	258
#define NUM	259
P0
typedef union {
    int ival;
    struct { int a; } p;
} YYSTYPE;
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
{**}
P1[]
[
case YYr1: {	/* e :  e '+' e */
 yyval.ival = yypvt[-2].ival + yypvt[0].ival; 
} break;

case YYr4: {	/* e :  '(' e ')' */
 yyval.ival = yypvt[-1].ival; 
} break;

case YYr5: {	/* e :  'IF' "<=" ID */
 yyval.ival = 0; 
} break;]
P2
