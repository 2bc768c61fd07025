/* vorg -P p g.y */
{**}
