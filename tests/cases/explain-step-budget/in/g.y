%token IF THEN ELSE X
%%
stmt : IF X THEN stmt
     | IF X THEN stmt ELSE stmt
     | X
     ;
