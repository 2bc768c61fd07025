#define IF	300
#define ID	258
#define NUM	259
#line 3 "g.y"
typedef union {
    int ival;
    struct { int a; } p;
} YYSTYPE;
#line 10 "ytab.h"
extern YYSTYPE yylval;
