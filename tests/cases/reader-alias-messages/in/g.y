%token PLUS "+" NUM 300 "number"
%%
e : e "+" e | "number" | e NUM ;
