#define A	257
#ifndef YYPARSE_HEADER_INCLUDED
#define YYPARSE_HEADER_INCLUDED
int yyparse(void);
extern int yychar, yyerrflag, yynerrs, yydebug;
#line 3 "g.y"
 typedef int Req; 
#line 6 "g.y"
typedef union { Req r; } YYSTYPE;
#line 11 "ytab.h"
#define B	258
extern YYSTYPE yylval;
#line 4 "g.y"
 void provided(void); 

#line 17 "ytab.h"
#endif
