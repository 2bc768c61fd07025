/* vorg -P p g.y */
#line 1 "p"
P0

#line 2 "g.y"
int a; // a quote ' and a %} end nothing here
#line 4 "g.y"
typedef union { int i; // a brace } in a comment
  char *s; } YYSTYPE;
#line 11 "ytab.c"
#define NUM	257
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
#line 19 "g.y"
int user; // the user code is copied as it stands
#line 17 "ytab.c"
{**}
P1[]
[
#line {*} "ytab.c"
case YYr1: {	/* e :  NUM */
#line 11 "g.y"
 yyval.i = yypvt[0].i; 
      yyval.i = 2; 
#line 81 "ytab.c"
} break;

case YYr2: {	/* e :  e '+' NUM */
#line 13 "g.y"
yyval.i = yypvt[-2].i + yypvt[0].i;
#line 87 "ytab.c"
} break;

case YYr3: {	/* e :  e '-' */
#line 14 "g.y"
 yyval.i = yypvt[-1].i; 
#line 16 "g.y"
               yyval.i = 3 / 1; 
#line 95 "ytab.c"
} break;]
#line 4 "p"
P2
