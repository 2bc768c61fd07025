/* vorg -P p.c g.y */
#line 1 "p.c"
all yy in stage 0
#line 5 "ytab.c"
extern int yychar, yyerrflag;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;
{**}
