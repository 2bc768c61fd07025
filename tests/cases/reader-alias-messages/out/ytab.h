#define PLUS	257
#define NUM	300
#ifndef YYPARSE_HEADER_INCLUDED
#define YYPARSE_HEADER_INCLUDED
int yyparse(void);
extern int yychar, yyerrflag, yynerrs, yydebug;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;

#endif
