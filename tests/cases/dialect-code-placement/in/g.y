%code top { /* top */ }
%token A
%code requires { typedef int Req; }
%code provides { void provided(void); }
%code { static int plain; }
%union { Req r; }
%{
/* after the union */
%}
%token <r> B
%%
s : A B ;
