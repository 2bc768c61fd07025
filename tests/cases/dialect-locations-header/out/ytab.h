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
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
#line 2 "g.y"
union YYSTYPE { int n; };
#line 25 "ytab.h"
typedef union YYSTYPE YYSTYPE;
#define YYSTYPE_IS_TRIVIAL 1
#define YYSTYPE_IS_DECLARED 1
#endif
#if !defined YYLTYPE && !defined YYLTYPE_IS_DECLARED
typedef struct YYLTYPE {
    int first_line;
    int first_column;
    int last_line;
    int last_column;
} YYLTYPE;
#define YYLTYPE_IS_DECLARED 1
#define YYLTYPE_IS_TRIVIAL 1
#endif
extern YYSTYPE yylval;
extern YYLTYPE yylloc;

#endif
