%token A B
%%
s : A { x := $1 } B ;
