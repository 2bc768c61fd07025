#define IF	300
#define ID	258
#define NUM	259
typedef union {
    int ival;
    struct { int a; } p;
} YYSTYPE;
extern YYSTYPE yylval;
