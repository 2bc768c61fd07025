%token A 2147483647
%token B 2147483648
%%
s : A B ;
