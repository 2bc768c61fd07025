#define NUM	257
#define STR	259
#define Q	262
#define BS	263
#define IF	264
#ifndef YYPARSE_HEADER_INCLUDED
#define YYPARSE_HEADER_INCLUDED
int yyparse(void);
extern int yychar, yyerrflag, yynerrs, yydebug;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;

#endif
