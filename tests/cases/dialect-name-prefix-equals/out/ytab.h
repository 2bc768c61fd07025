#ifndef YY_ZZ_YTAB_H_INCLUDED
#define YY_ZZ_YTAB_H_INCLUDED
int zzparse(void);
extern int zzchar, zzerrflag, zznerrs, zzdebug;
#ifndef YYTOKENTYPE
#define YYTOKENTYPE
enum yytokentype {
    YYEMPTY = -1,
    YYEOF = 0,
    YYerror = 256,
    YYUNDEF = 257,
};
typedef enum yytokentype yytoken_kind_t;
#endif
#define YYEOF 0
#define YYEMPTY (-1)
#define YYUNDEF 257
#define YYERRCODE 256
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE zzlval;

#endif
