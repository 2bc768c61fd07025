/* LR(1) but not LALR(1): the states after "a c" and "b c" merge, and so do their lookaheads. */
%%
s : 'a' A 'd' | 'b' B 'd' | 'a' B 'e' | 'b' A 'e' ;
A : 'c' ;
B : 'c' ;
