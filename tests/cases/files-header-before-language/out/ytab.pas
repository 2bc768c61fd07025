(* vorg -d -LP -P p g.y *)
{**}
