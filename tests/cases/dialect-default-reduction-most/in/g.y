%define parse.error verbose
%token DEF IDENT
%left '%'
%%
TopLevel: Module Imports Exp | Module Imports FuncDefs ;
Module: %empty ;
Imports: %empty ;
FuncDefs: %empty | FuncDef FuncDefs ;
FuncDef: DEF IDENT ';' ;
Exp: IDENT | '(' Exp ')' | Exp '%' Exp ;
%%
