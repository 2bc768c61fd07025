(* vorg -LP -p zz -P p g.y *)
P0
{LINE 3 g.y}
{LINE 4 g.y}var q: string;
{LINE 5 g.y}{*}
{**}
P1[]
[
ZZr1: begin	(* e :  e '+' e *)
{LINE 9 g.y} zzval.i := yyv^[zzpvt+(-2)].i + yyv^[zzpvt+(0)].i;
{LINE 10 g.y}      writeln('a'' }', #39) 
end;

ZZr2: begin	(* e :  'WHEN' *)
{LINE 11 g.y}zzval.i := 1;
end;]
{LINE 14 g.y}begin
{LINE 15 g.y}end.
{LINE 16 g.y}P2

