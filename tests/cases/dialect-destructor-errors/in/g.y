%union { int n; char *s; }
%token <s> ID
%type <n> e
%destructor { free($1); } ID
%destructor { x($<s>2); } <s> e
%destructor { y(); } e nosuch <unused>
%destructor { z("$1"); /* $2 */ } <*>
%destructor { w(); } <*> <>
%%
e : ID { $$ = 0; } ;
