%token A
%{
int x;
%}
%union { int n; }
%token <n> B
%defines
%%
s : A B ;
