%token NUM
%left '+' '-'
%left '*' '/'
%right UMINUS
%%
e : e '+' e | e '-' e | e '*' e | e '/' e | '-' e %prec UMINUS | '(' e ')' | NUM ;
