/* vorg -P ./proto g.y */
from proto
{**}
