#ifndef YY_YY_PARSE_H_INCLUDED
#define YY_YY_PARSE_H_INCLUDED
int yyparse(void);
extern int yychar, yyerrflag, yynerrs, yydebug;
#ifndef YYTOKENTYPE
#define YYTOKENTYPE
enum yytokentype {
    YYEMPTY = -1,
    YYEOF = 0,
    YYerror = 256,
    YYUNDEF = 258,
    A = 257,
};
typedef enum yytokentype yytoken_kind_t;
#endif
#define YYEOF 0
#define YYEMPTY (-1)
#define YYUNDEF 258
#define YYERRCODE 256
#define A	257
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;

#endif
