/* Two readings of 'p' that the second token after it tells apart: LR(2), not ambiguous. */
%%
s : a 'x' 'y'
  | b 'x' 'z'
  ;
a : 'p' ;
b : 'p' ;
