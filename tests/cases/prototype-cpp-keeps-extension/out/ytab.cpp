/* vorg -LC -P x.skel g.y */
from x.skel
{**}
