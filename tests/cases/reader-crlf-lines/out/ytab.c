/* vorg -d -P p g.y */
#line 1 "p"
P0

#line 2 "g.y"
/* a comment with %} in it */
char *s = "%} \
still";
#line 6 "g.y"
typedef union { int i; } YYSTYPE;
#line 12 "ytab.c"
#define A	257
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
#line 19 "g.y"
int user(void)
{
  return 0;
}
{**}
#line 2 "p"
P1[
#line 11 "g.y"
int rules_head;
#line 2 "p"
]
[
#line 83 "ytab.c"
case YYr1: {	/* s :  A */
#line 13 "g.y"
 yyval.i = yypvt[0].i;
  x = "}"; 
#line 88 "ytab.c"
} break;

case YYr2: {	/* s :  s A */
#line 15 "g.y"
yyval.i =
    yypvt[0].i;
#line 95 "ytab.c"
} break;]
#line 4 "p"
P2
