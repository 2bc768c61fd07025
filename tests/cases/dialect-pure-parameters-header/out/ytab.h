#ifndef YYPARSE_HEADER_INCLUDED
#define YYPARSE_HEADER_INCLUDED
#line 4 "g.y"
 typedef struct Ctx Ctx; 
#line 6 "ytab.h"
#define NUM	257
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
int yyparse(Ctx *ctx, int *count);
extern int yydebug;

#endif
