{**}
#line 5 "g.y"
int x;
#line 24 "parse.c"
{**}
