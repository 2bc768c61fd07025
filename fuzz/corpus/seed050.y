%token A
%token ''
