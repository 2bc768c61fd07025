(* vorg -LP g.y *)
from rootdir pascal
{**}
