%locations
%union { int n; }
%token <n> NUM
%%
s : NUM { printf("%d at %d\n", $1, @1.first_line); } ;
