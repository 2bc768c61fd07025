{**}
static short yydef[] = {
	  -1,   -5
};
static short yyex[] = {
	   0,    0,   -1,    1,    0,    5,  258,    2,   -1,    1
};
#define YYLR2
static short yylr2[] = {
   1, 258,  -3,    1, 258,   5,  -1
};
static short yyact[] = {
	  -4,   -7,  259,  257,   -1
};
static short yypact[] = {
	   4,    4,    2,    2,    2
};
{**}
#define YYrLR2	YYr6
{**}
