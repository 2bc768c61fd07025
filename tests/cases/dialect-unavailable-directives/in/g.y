%glr-parser
%skeleton "lalr1.cc"
%language "Java"
%language "C"
%define api.push-pull push
%define lr.type ielr
%require "3.8"
%%
s : ;
