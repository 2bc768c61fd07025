%prefix my
%union { int i; }
%{
int code;
%}
%prefix other
%token <i> A
%%
s : A { $<i>$ = $1; } ;
