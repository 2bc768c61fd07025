(* vorg -LP -t -P p.pas g.y *)
{$DEFINE YYDEBUG}
S0 yyparse
{**}
S1[][
YYr1: begin	(* s :  A *)
{LINE 3 g.y} one; 
end;]{LINE 6 g.y}first line
{LINE 7 g.y}second line
{LINE 8 g.y}S2
