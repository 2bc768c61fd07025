%output "parse.c"
%defines "parse.h"
%token A
%{
int x;
%}
%%
s : A ;
