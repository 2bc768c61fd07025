%token IF THEN ELSE X P
%%
stmt : IF X THEN stmt [ ^ ELSE ] | IF X THEN stmt ELSE stmt | X | a 'y' | b 'z' ;
a : P [ 'y' ] ;
b : P ;
