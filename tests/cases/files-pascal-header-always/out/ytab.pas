(* vorg -LP -P p g.y *)
{**}
