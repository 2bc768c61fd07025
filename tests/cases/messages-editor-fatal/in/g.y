%token A
%%
s : A { if (1) {
  x();
