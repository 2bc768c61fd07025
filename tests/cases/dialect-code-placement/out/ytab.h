#ifndef YY_YY_YTAB_H_INCLUDED
#define YY_YY_YTAB_H_INCLUDED
int yyparse(void);
extern int yychar, yyerrflag, yynerrs, yydebug;
#ifndef YYTOKENTYPE
#define YYTOKENTYPE
enum yytokentype {
    YYEMPTY = -1,
    YYEOF = 0,
    YYerror = 256,
    YYUNDEF = 259,
    A = 257,
    B = 258,
};
typedef enum yytokentype yytoken_kind_t;
#endif
#define YYEOF 0
#define YYEMPTY (-1)
#define YYUNDEF 259
#define YYERRCODE 256
#define A	257
#define B	258
#line 3 "g.y"
 typedef int Req; 
#line 26 "ytab.h"
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
#line 6 "g.y"
union YYSTYPE { Req r; };
#line 30 "ytab.h"
typedef union YYSTYPE YYSTYPE;
#define YYSTYPE_IS_TRIVIAL 1
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
#line 4 "g.y"
 void provided(void); 

#line 39 "ytab.h"
#endif
