{**}
#line 5 "g.y"
int x;
#line 44 "parse.c"
{**}
