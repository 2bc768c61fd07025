{**}
static short yyex[] = {
	   0,    0,   -1,    1,   60,    1,   -1,    8
};
{**}
