/* The error token's value is that of the token that caused the error (the second A), not
   that of a symbol recovery popped. */
%token A B
%%
s : | s A B | s error B ;
