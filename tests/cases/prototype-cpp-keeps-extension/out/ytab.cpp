/* vorg -LC -P x.skel g.y */
#line 1 "x.skel"
from x.skel
{**}
