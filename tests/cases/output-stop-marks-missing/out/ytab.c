/* vorg -P p.c g.y */
all yy in stage 0
extern int yychar, yyerrflag;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;
{**}
