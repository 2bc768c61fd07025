(* vorg -LP -P p g.y *)
P0const
{**}
P1P2
