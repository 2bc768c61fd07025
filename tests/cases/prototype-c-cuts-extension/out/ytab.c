/* vorg -P x.skel g.y */
#line 1 "x.s"
from x.s
{**}
