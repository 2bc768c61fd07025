{**}
proc 1: [ var v; ][
YYr1: begin	(* s :  A *)
 one; 
end;

YYr2: begin	(* s :  s A *)
 two; 
end;] end 1
calls: call 1 $# $]
S2
