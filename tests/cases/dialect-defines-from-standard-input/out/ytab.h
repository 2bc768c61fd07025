#define A	257
#ifndef YYPARSE_HEADER_INCLUDED
#define YYPARSE_HEADER_INCLUDED
int yyparse(void);
extern int yychar, yyerrflag, yynerrs, yydebug;
#line 5 "-"
typedef union { int n; } YYSTYPE;
#line 9 "ytab.h"
#define B	258
extern YYSTYPE yylval;

#endif
