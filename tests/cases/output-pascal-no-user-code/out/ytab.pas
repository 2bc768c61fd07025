(* vorg -LP -P p.pas g.y *)
S0 yyparse
{**}
S1[][
YYr1: begin	(* s :  A *)
{LINE 3 g.y} one; 
end;]S2
