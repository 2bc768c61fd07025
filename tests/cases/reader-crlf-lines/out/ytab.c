/* vorg -d -P p g.y */
P0

/* a comment with %} in it */
char *s = "%} \
still";
typedef union { int i; } YYSTYPE;
#define A	257
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
int user(void)
{
  return 0;
}
{**}
P1[
int rules_head;
]
[
case YYr1: {	/* s :  A */
 yyval.i = yypvt[0].i;
  x = "}"; 
} break;

case YYr2: {	/* s :  s A */
yyval.i =
    yypvt[0].i;
} break;]
P2
