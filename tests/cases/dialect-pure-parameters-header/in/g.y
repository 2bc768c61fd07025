%{
#include <stdio.h>
%}
%code requires { typedef struct Ctx Ctx; }
%define api.pure full
%parse-param {Ctx *ctx} {int *count}
%lex-param {Ctx *ctx}
%token NUM
%%
s : NUM { (*count)++; } ;
