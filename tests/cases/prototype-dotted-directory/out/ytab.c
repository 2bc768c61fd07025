/* vorg -P dir.d/p g.y */
from dir.d/p
{**}
