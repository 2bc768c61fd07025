/* vorg -P x.skel g.y */
from x.s
{**}
