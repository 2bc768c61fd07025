/* A token named by a string literal keeps its own quotes in the headings and the trees. */
%token ARROW "->"
%token X
%%
s : s "->" s | X ;
