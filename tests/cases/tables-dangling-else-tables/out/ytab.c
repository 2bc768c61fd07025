{**}
static short yydef[] = {
	  -1,    5
};
static short yyex[] = {
	   0,    0,   -1,    1
};
static short yyact[] = {
	  -4,   -7,  259,  257,   -3,  258,   -1
};
static short yypact[] = {
	   4,    5,    2,    2,    2
};
static short yygo[] = {
	  -6,   -2,   -1,    3,    2,   -1
};
static short yypgo[] = {
	   0,    0,    0,    2,    2,    2,    0
};
static short yyrlen[] = {
	   0,    0,    0,    4,    1,    2,    2
};
#define YYS0	4
#define YYDELTA	2
#define YYNPACT	5
#define YYNDEF	2

#define YYr4	0
#define YYr5	1
#define YYr6	2
#define YYrACCEPT	YYr4
#define YYrERROR	YYr5
#define YYrLR2	YYr6
#if YYDEBUG
char * yystoken[] = {
	"error",
	"IF",
	"ELSE",
	"X",
	0
};
char * yysvar[] = {	"$accept",
	"stmt",
	0
};
short yyrmap[] = {
	   4,    5,    6,    2,    3,    1,    0
};
short yysmap[] = {
	   3,    4,    5,    2,    0,    6,    1
};
int yyntoken = 5;
int yynvar = 2;
int yynstate = 7;
int yynrule = 7;
#endif
{**}
