/* vorg -P dir.d/p g.y */
#line 1 "dir.d/p"
from dir.d/p
{**}
