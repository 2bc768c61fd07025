typedef union { int i; } YYSTYPE;
#define A	257
extern YYSTYPE yylval;
