/* vorg -P ./proto g.y */
#line 1 "./proto"
from proto
{**}
