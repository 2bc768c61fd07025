(* vorg -LP -l -P p g.y *)
P0
{**}

P1[]
[
YYr1: begin	(* s :  A *)
 x := yyv^[yypvt+(0)] 
end;]
P2

