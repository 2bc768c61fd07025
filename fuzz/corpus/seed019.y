%token A B
%token C 0
%token D 256
%token A 300
%left '+' '-'
%left '+'
%start e
%start s
%start A
%token e
%{
int x;
%}
%prefix p
%type e
%%
s : e C D ;
e : A '+' e | B ;
