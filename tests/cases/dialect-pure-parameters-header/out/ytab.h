#ifndef YY_YY_YTAB_H_INCLUDED
#define YY_YY_YTAB_H_INCLUDED
#ifndef YYTOKENTYPE
#define YYTOKENTYPE
enum yytokentype {
    YYEMPTY = -1,
    YYEOF = 0,
    YYerror = 256,
    YYUNDEF = 258,
    NUM = 257,
};
typedef enum yytokentype yytoken_kind_t;
#endif
#define YYEOF 0
#define YYEMPTY (-1)
#define YYUNDEF 258
#define YYERRCODE 256
#define NUM	257
#line 4 "g.y"
 typedef struct Ctx Ctx; 
#line 22 "ytab.h"
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
int yyparse(Ctx *ctx, int *count);
extern int yydebug;

#endif
