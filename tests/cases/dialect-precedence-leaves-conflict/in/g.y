%token NUM
%left '+'
%precedence NEG
%precedence '!'
%%
e : e '+' e | '-' e %prec NEG | NUM | e '!' e ;
