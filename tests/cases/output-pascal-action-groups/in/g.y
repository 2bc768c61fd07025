%token A
%%
%{ var v; %}
s : A { one; } | s A { two; } ;
