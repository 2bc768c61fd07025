/* vorg g.y */
from rootdir
{**}
