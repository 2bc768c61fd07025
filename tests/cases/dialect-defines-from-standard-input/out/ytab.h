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
#line 5 "-"
typedef union { int n; } YYSTYPE;
#line 26 "ytab.h"
extern YYSTYPE yylval;

#endif
