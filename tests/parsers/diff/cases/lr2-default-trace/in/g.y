/* The two-token lookahead is the default of the state after Z: the token it needs is
   read, and traced, like any other. */
%token Z A B C D E F G H I
%%
s : x t | y t ;
t : A | B | C | D | E | F | G | H | I ;
x : Z ;
y : Z ;
