/* The dangling else settled by an explicit lookahead set, a reduce/reduce choice settled by
   another, and an ambiguous sequence left to the conflict report. */
%token IF THEN ELSE X Y
%%
stmt : IF X THEN stmt [^ ELSE]
     | IF X THEN stmt ELSE stmt
     | v ';'
     | w ';'
     | w ':'
     | seq
     ;
v : X [ ';' ] ;
w : X ;
seq : seq seq
    | Y
    ;
