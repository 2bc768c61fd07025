%define lr.default-reduction all
%token A
%%
s : A ;
