/* No action of the cell or of the nested one gets past the second n: the first (the
   shift) is taken and the error comes at the second n. */
%token V
%%
list : | list a 'n' | list e 'n' | list s 'n' ;
a : V ;
e : a ;
s : e ;
