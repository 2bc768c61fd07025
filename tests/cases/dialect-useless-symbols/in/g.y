%token A B C
%%
s : A x
  | u B
  | A y C
  | u z
  ;
x : B { $$ = 1; } ;
u : u C { $$ = 2; } ;
y : B u ;
z : C ;
w : A { $$ = 3; } B
  | C
