/* vorg -P p -- -odd.y */
{**}
