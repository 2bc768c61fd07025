%define api.value.type union
%define api.pure maybe
%define parse.error custom
%define locations false
%define api.prefix
%code elsewhere { int x; }
%output
%file-prefix "a.b"
%parse-param {}
%token "x"
%token A "x"
%token B "y"
%token C "y"
%%
s : %empty A ;
