%token A
%{
int block;
%}
%%
%{
int head;
%}
s : A { one(); } | s A { two($1, $2); } ;
%%
user code
