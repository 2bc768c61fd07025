/* vorg -d -P p g.y */
#define IF	300
#define ID	258
#define NUM	259
#line 1 "p"
P0
#line 3 "g.y"
typedef union {
    int ival;
    struct { int a; } p;
} YYSTYPE;
#line 13 "ytab.c"
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
{**}
#line 2 "p"
P1[]
[
#line 84 "ytab.c"
case YYr1: {	/* e :  e '+' e */
#line 11 "g.y"
 yyval.ival = yypvt[-2].ival + yypvt[0].ival; 
#line 88 "ytab.c"
} break;

case YYr4: {	/* e :  '(' e ')' */
#line 14 "g.y"
 yyval.ival = yypvt[-1].ival; 
#line 94 "ytab.c"
} break;

case YYr5: {	/* e :  'IF' "<=" ID */
#line 15 "g.y"
 yyval.ival = 0; 
#line 100 "ytab.c"
} break;]
#line 4 "p"
P2
