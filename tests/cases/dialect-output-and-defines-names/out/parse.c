{**}
#line 5 "g.y"
int x;
#line 47 "parse.c"
{**}
