%defines
%verbose
%file-prefix "pp"
%token A
%%
s : A ;
