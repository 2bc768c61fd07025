%name-prefix "zz"
%token A
%%
s : A ;
