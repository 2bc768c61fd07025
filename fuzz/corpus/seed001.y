%token x 1 2
%token y,,z
%left
%prefix 'p'
%%
s : x %prec y z ;
