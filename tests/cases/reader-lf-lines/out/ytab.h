#line 6 "g.y"
typedef union { int i; } YYSTYPE;
#line 4 "ytab.h"
#define A	257
extern YYSTYPE yylval;
