#define A	257
#define B	258
#define C	259
#define D	260
#define A	300
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;
