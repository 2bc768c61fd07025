/* vorg -d g.y */
#line 1 "g.y"
 /* top */ 
#line 5 "ytab.c"
#define A	257
{**}
int yylex(void);
void yyerror(const char *message);
int yyparse(void);
extern int yynerrs, yydebug;
#line 3 "g.y"
 typedef int Req; 
#line 6 "g.y"
typedef union { Req r; } YYSTYPE;

/* after the union */
#line 30 "ytab.c"
#define B	258
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
#line 4 "g.y"
 void provided(void); 
 static int plain; 
#line 37 "ytab.c"
{**}
