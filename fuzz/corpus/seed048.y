%{
/* a comment with %} in it */
char *s = "%} \
still";
%}
%union { int i; }
%token <i> A
%type <i> s
%%
%{
int rules_head;
%}
s : A { $$ = $1;
  x = "}"; }
  | s A = $$ =
    $2;
  ;
%%
int user(void)
{
  return 0;
}
