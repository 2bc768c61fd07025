%token NUM -5
%token STR "abc" 300
%token A.B x-y
%token x-y 7
%token Q '"' BS '\\' 'IF' "a\"b"
%%
s : NUM STR A.B x-y Q '"' BS '\\' 'IF' "a\"b" ;
