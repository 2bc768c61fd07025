const int IF = 300;
const int ID = 258;
typedef union { struct { int a; } p; int i; } YYSTYPE;
extern YYSTYPE yylval;
