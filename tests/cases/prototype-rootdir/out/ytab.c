/* vorg g.y */
#line 1 "{*}/root/etc/yyparse.c"
from rootdir
{**}
