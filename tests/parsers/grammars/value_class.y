/* C++ only: the value type is a class with a std::string member instead of a %union. */
%{
#include <string>
#include <cstdio>
#include <cctype>
struct Val {
    std::string text;
    int count = 0;
};
#define YYSTYPE Val
#include "ytab.hpp"
%}
%token WORD
%%
text : WORD { $$ = $1; $$.count = 1; }
     | text WORD { $$.text = $1.text + "+" + $2.text; $$.count = $1.count + 1; std::printf("%s (%d)\n", $$.text.c_str(), $$.count); }
     ;
%%
int yylex() {
    int c;
    while ((c = std::getchar()) == ' ') {}
    if (c == EOF || c == '\n') return 0;
    yylval.text.clear();
    for (; std::isalpha(c); c = std::getchar()) yylval.text += static_cast<char>(c);
    std::ungetc(c, stdin);
    return WORD;
}
void yyerror(const char* m) { std::printf("%s\n", m); }
int main() { return yyparse(); }
