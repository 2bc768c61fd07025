/* Three reductions in one cell: the first two are a counted conflict, the third is chosen by
   its lookahead set and listed under its own heading. */
%%
s : a 'x' | b 'x' | c 'x' ;
a : 'p' ;
b : 'p' ;
c : 'p' [ 'x' ] ;
