/* After a, %nonassoc turns both the shift of '<' and the reduction on it into errors, so
   the state has no action: the next token is read first, so the error names it. */
%nonassoc '<'
%%
s : e '<' 'b' | x ;
e : 'a' %prec '<' ;
x : 'a' '<' 'c' ;
