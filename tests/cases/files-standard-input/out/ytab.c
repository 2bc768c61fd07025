/* vorg -P p - */
{**}
