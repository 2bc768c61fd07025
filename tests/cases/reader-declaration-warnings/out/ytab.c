/* vorg -d -P p g.y */
#define A	257
#define B	258
#define C	259
#define D	260
#define A	300
P0

int x;
extern int yychar, yyerrflag;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;
{**}
P1
P2
