%pure-parser
%define api.pure full
%locations
%define locations
%error-verbose
%define parse.error verbose
%parse-param {int *count} {void *ctx}
%lex-param {void *scanner}
%destructor { free($$); } <s> ID <*> <>
%union { char *s; }
%token <s> ID
%%
s : ID ;
