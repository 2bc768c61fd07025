/* vorg -ov out.c -P p g.y */
{**}
