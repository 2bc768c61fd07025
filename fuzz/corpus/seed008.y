%token A B
%%
s : A t ;
t : B } B } B ;
u : ; ;
v : A A A ; ;
w : A ;
