/* vorg -d -P p g.y */
#define A	257
#define B	258
#define C	259
#define D	260
#define A	300
#line 1 "p"
P0

#line 12 "g.y"
int x;
#line 13 "ytab.c"
extern int yychar, yyerrflag;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;
{**}
#line 2 "p"
P1
P2
