%token IF ELSE X
%%
stmt : IF stmt
     | IF stmt ELSE stmt
     | X
     ;
