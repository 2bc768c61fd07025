/* With -2 the shift and the first reduction leave the cell to the lookahead; the second
   reduction then meets the lookahead, not the precedence of the shift. */
%left '+'
%%
s : 'n' '+' 'm' | g '+' 'x' | e '+' 'y' ;
g : 'n' ;
e : 'n' %prec '+' ;
