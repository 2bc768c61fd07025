const int IF = 300;
const int ID = 258;
#line 2 "g.y"
typedef union { struct { int a; } p; int i; } YYSTYPE;
#line 6 "ytab.hpp"
extern YYSTYPE yylval;
