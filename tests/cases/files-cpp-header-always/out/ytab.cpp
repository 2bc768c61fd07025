/* vorg -LC -P p g.y */
{**}
