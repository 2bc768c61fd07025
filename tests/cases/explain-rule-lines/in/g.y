/* Rules are named by the line where their alternative starts: the first symbol after the
   colon or the bar, wherever the left side and the rest of the rule stand. */
%token A B
%%
s : x
  | y
    /* a comment */
  | A
    B
  ;
x : A ;
y
  : A
  ;
