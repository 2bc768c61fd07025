/* vorg -d g.y */
#line 1 "g.y"
 /* top */ 
#line 5 "ytab.c"
{**}
int yyparse(void);
extern int yynerrs, yydebug;
{**}
enum yytokentype {
{**}
#define A	257
#define B	258
#line 3 "g.y"
 typedef int Req; 
#line 51 "ytab.c"
#if !defined YYSTYPE && !defined YYSTYPE_IS_DECLARED
#line 6 "g.y"
union YYSTYPE { Req r; };
#line 55 "ytab.c"
typedef union YYSTYPE YYSTYPE;
#define YYSTYPE_IS_TRIVIAL 1
#define YYSTYPE_IS_DECLARED 1
#endif

#line 8 "g.y"
/* after the union */
#line 63 "ytab.c"
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
int yylex(void);
void yyerror(const char *);
#line 4 "g.y"
 void provided(void); 
 static int plain; 
#line 71 "ytab.c"
{**}
