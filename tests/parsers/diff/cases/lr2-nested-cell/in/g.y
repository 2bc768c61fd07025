/* After V n the cell on n is a shift/reduce conflict whose reduction meets a second cell;
   only that cell's second action (reduce s : e) gets past the y. */
%token V
%%
list : | list a 'n' | list e 'n' 'x' | list s 'n' 'y' ;
a : V ;
e : a ;
s : e ;
