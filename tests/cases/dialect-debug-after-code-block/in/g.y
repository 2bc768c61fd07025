%{
int x;
%}
%define parse.trace
%%
s : ;
