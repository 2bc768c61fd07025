#define NUM	257
#define STR	300
#define Q	261
#define BS	262
#define IF	263
#ifndef YYPARSE_HEADER_INCLUDED
#define YYPARSE_HEADER_INCLUDED
int yyparse(void);
extern int yychar, yyerrflag, yynerrs, yydebug;
#ifndef YYSTYPE
#define YYSTYPE int
#endif
extern YYSTYPE yylval;

#endif
