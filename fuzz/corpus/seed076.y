/* A small C-like language: integer globals, functions with parameters and recursion, local
   variables, if/else, while, return, print, blocks and the C operators with their usual
   precedence. The program is read into a syntax tree and run from its function main.
   Errors resynchronise at the next ';' and the program is not run. */
%{
#ifdef __cplusplus
#include "ytab.hpp"
#endif
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* A node of the syntax tree. */
struct node {
    int kind;          /* one of the N_ constants, or an operator's token */
    int value;         /* a number's value */
    char *name;        /* a variable's or function's name */
    struct node *a, *b, *c; /* operands, condition and branches, body */
    struct node *next; /* the next statement, parameter or argument */
};
enum { N_NUM = 1000, N_VAR, N_ASSIGN, N_CALL, N_NEG, N_NOT, N_EXPR, N_DECL, N_IF, N_WHILE,
       N_RETURN, N_PRINT, N_BLOCK, N_FUNC };

int yylex(void);
void yyerror(const char *message);
static struct node *mk(int kind, struct node *a, struct node *b, struct node *c);
static struct node *append(struct node *list, struct node *item);
static void define_function(struct node *f);
static void declare_global(struct node *names);
%}

%union {
    int num;
    char *name;
    struct node *node;
}

%token <num> NUMBER
%token <name> IDENT
%token INT IF ELSE WHILE RETURN PRINT
%token EQ NE LE GE AND OR
%right '='
%left OR
%left AND
%left EQ NE
%left '<' '>' LE GE
%left '+' '-'
%left '*' '/' '%'
%right '!' UMINUS
%nonassoc THEN
%nonassoc ELSE

%type <node> stmts stmt expr args arglist params paramlist names name

%%

program :   /* empty */
        |   program INT IDENT '(' params ')' '{' stmts '}'
                { struct node *f = mk(N_FUNC, $5, $8, NULL); f->name = $3; define_function(f); }
        |   program INT names ';'       { declare_global($3); }
        ;

params  :   /* empty */                 { $$ = NULL; }
        |   paramlist
        ;

paramlist : INT IDENT                   { $$ = mk(N_VAR, NULL, NULL, NULL); $$->name = $2; }
        |   paramlist ',' INT IDENT     { struct node *p = mk(N_VAR, NULL, NULL, NULL);
                                          p->name = $4;
                                          $$ = append($1, p); }
        ;

names   :   name
        |   names ',' name              { $$ = append($1, $3); }
        ;

name    :   IDENT                       { $$ = mk(N_DECL, NULL, NULL, NULL); $$->name = $1; }
        |   IDENT '=' expr              { $$ = mk(N_DECL, $3, NULL, NULL); $$->name = $1; }
        ;

stmts   :   /* empty */                 { $$ = NULL; }
        |   stmts stmt                  { $$ = append($1, $2); }
        ;

stmt    :   expr ';'                    { $$ = mk(N_EXPR, $1, NULL, NULL); }
        |   INT names ';'               { $$ = mk(N_BLOCK, $2, NULL, NULL); }
        |   IF '(' expr ')' stmt %prec THEN { $$ = mk(N_IF, $3, $5, NULL); }
        |   IF '(' expr ')' stmt ELSE stmt  { $$ = mk(N_IF, $3, $5, $7); }
        |   WHILE '(' expr ')' stmt     { $$ = mk(N_WHILE, $3, $5, NULL); }
        |   RETURN expr ';'             { $$ = mk(N_RETURN, $2, NULL, NULL); }
        |   PRINT expr ';'              { $$ = mk(N_PRINT, $2, NULL, NULL); }
        |   '{' stmts '}'               { $$ = mk(N_BLOCK, $2, NULL, NULL); }
        |   error ';'                   { yyerrok; $$ = mk(N_BLOCK, NULL, NULL, NULL); }
        ;

expr    :   NUMBER                      { $$ = mk(N_NUM, NULL, NULL, NULL); $$->value = $1; }
        |   IDENT                       { $$ = mk(N_VAR, NULL, NULL, NULL); $$->name = $1; }
        |   IDENT '=' expr              { $$ = mk(N_ASSIGN, $3, NULL, NULL); $$->name = $1; }
        |   IDENT '(' args ')'          { $$ = mk(N_CALL, $3, NULL, NULL); $$->name = $1; }
        |   expr OR expr                { $$ = mk(OR, $1, $3, NULL); }
        |   expr AND expr               { $$ = mk(AND, $1, $3, NULL); }
        |   expr EQ expr                { $$ = mk(EQ, $1, $3, NULL); }
        |   expr NE expr                { $$ = mk(NE, $1, $3, NULL); }
        |   expr '<' expr               { $$ = mk('<', $1, $3, NULL); }
        |   expr '>' expr               { $$ = mk('>', $1, $3, NULL); }
        |   expr LE expr                { $$ = mk(LE, $1, $3, NULL); }
        |   expr GE expr                { $$ = mk(GE, $1, $3, NULL); }
        |   expr '+' expr               { $$ = mk('+', $1, $3, NULL); }
        |   expr '-' expr               { $$ = mk('-', $1, $3, NULL); }
        |   expr '*' expr               { $$ = mk('*', $1, $3, NULL); }
        |   expr '/' expr               { $$ = mk('/', $1, $3, NULL); }
        |   expr '%' expr               { $$ = mk('%', $1, $3, NULL); }
        |   '-' expr %prec UMINUS       { $$ = mk(N_NEG, $2, NULL, NULL); }
        |   '!' expr                    { $$ = mk(N_NOT, $2, NULL, NULL); }
        |   '(' expr ')'                { $$ = $2; }
        ;

args    :   /* empty */                 { $$ = NULL; }
        |   arglist
        ;

arglist :   expr
        |   arglist ',' expr            { $$ = append($1, $3); }
        ;

%%

/* ---- the syntax tree ---- */

static struct node *mk(int kind, struct node *a, struct node *b, struct node *c) {
    struct node *n = (struct node *)calloc(1, sizeof *n);
    n->kind = kind;
    n->a = a;
    n->b = b;
    n->c = c;
    return n;
}

static struct node *append(struct node *list, struct node *item) {
    struct node *p = list;
    if (!list) return item;
    while (p->next) p = p->next;
    p->next = item;
    return list;
}

/* ---- the interpreter: globals, functions and a stack of local variables ---- */

struct binding {
    const char *name;
    int value;
};
static struct binding globals[100], locals[1000];
static int nglobals, nlocals;
static struct node *functions[100];
static int nfunctions;
static int returning, return_value;

static void define_function(struct node *f) {
    if (nfunctions < 100) functions[nfunctions++] = f;
}

static int eval(struct node *n, int frame);

static void declare_global(struct node *names) {
    for (; names; names = names->next)
        if (nglobals < 100) {
            globals[nglobals].name = names->name;
            globals[nglobals++].value = names->a ? eval(names->a, 0) : 0;
        }
}

static int *lookup(const char *name, int frame) {
    int i;
    for (i = nlocals - 1; i >= frame; i--)
        if (strcmp(locals[i].name, name) == 0) return &locals[i].value;
    for (i = 0; i < nglobals; i++)
        if (strcmp(globals[i].name, name) == 0) return &globals[i].value;
    fprintf(stderr, "undefined variable %s\n", name);
    exit(2);
}

static void declare_local(const char *name, int value) {
    if (nlocals >= 1000) {
        fprintf(stderr, "too many local variables\n");
        exit(2);
    }
    locals[nlocals].name = name;
    locals[nlocals++].value = value;
}

static int call(const char *name, struct node *args, int frame) {
    int i, values[20], n = 0, base, result;
    struct node *f = NULL, *p;
    for (i = 0; i < nfunctions; i++)
        if (strcmp(functions[i]->name, name) == 0) f = functions[i];
    if (!f) {
        fprintf(stderr, "undefined function %s\n", name);
        exit(2);
    }
    for (; args && n < 20; args = args->next) values[n++] = eval(args, frame);
    base = nlocals;
    for (p = f->a, i = 0; p; p = p->next, i++) declare_local(p->name, i < n ? values[i] : 0);
    returning = 0;
    return_value = 0;
    for (p = f->b; p && !returning; p = p->next) eval(p, base);
    result = return_value;
    returning = 0;
    nlocals = base;
    return result;
}

/* Evaluates an expression or runs a statement; frame is the first local of the call. */
static int eval(struct node *n, int frame) {
    struct node *p;
    int v;
    switch (n->kind) {
    case N_NUM: return n->value;
    case N_VAR: return *lookup(n->name, frame);
    case N_ASSIGN: v = eval(n->a, frame); *lookup(n->name, frame) = v; return v;
    case N_CALL: return call(n->name, n->a, frame);
    case OR: return eval(n->a, frame) || eval(n->b, frame);
    case AND: return eval(n->a, frame) && eval(n->b, frame);
    case EQ: return eval(n->a, frame) == eval(n->b, frame);
    case NE: return eval(n->a, frame) != eval(n->b, frame);
    case '<': return eval(n->a, frame) < eval(n->b, frame);
    case '>': return eval(n->a, frame) > eval(n->b, frame);
    case LE: return eval(n->a, frame) <= eval(n->b, frame);
    case GE: return eval(n->a, frame) >= eval(n->b, frame);
    case '+': return eval(n->a, frame) + eval(n->b, frame);
    case '-': return eval(n->a, frame) - eval(n->b, frame);
    case '*': return eval(n->a, frame) * eval(n->b, frame);
    case '/': v = eval(n->b, frame); return v ? eval(n->a, frame) / v : 0;
    case '%': v = eval(n->b, frame); return v ? eval(n->a, frame) % v : 0;
    case N_NEG: return -eval(n->a, frame);
    case N_NOT: return !eval(n->a, frame);
    case N_EXPR: eval(n->a, frame); return 0;
    case N_DECL: declare_local(n->name, n->a ? eval(n->a, frame) : 0); return 0;
    case N_IF:
        if (eval(n->a, frame)) eval(n->b, frame);
        else if (n->c) eval(n->c, frame);
        return 0;
    case N_WHILE:
        while (!returning && eval(n->a, frame)) eval(n->b, frame);
        return 0;
    case N_RETURN: return_value = eval(n->a, frame); returning = 1; return 0;
    case N_PRINT: printf("%d\n", eval(n->a, frame)); return 0;
    case N_BLOCK:
        for (p = n->a; p && !returning; p = p->next) eval(p, frame);
        return 0;
    }
    return 0;
}

/* ---- the scanner ---- */

static int line = 1;

int yylex(void) {
    static const struct { const char *word; int token; } keywords[] = {
        {"int", INT}, {"if", IF}, {"else", ELSE}, {"while", WHILE},
        {"return", RETURN}, {"print", PRINT}};
    int c, i;
    for (;;) {
        c = getchar();
        if (c == '\n') {
            line++;
        } else if (c == '/') { /* a comment runs to the end of the line */
            int next = getchar();
            if (next != '/') {
                ungetc(next, stdin);
                break;
            }
            while ((c = getchar()) != '\n' && c != EOF) {
            }
            if (c == EOF) return 0;
            line++;
        } else if (c != ' ' && c != '\t') {
            break;
        }
    }
    if (c == EOF) return 0;
    if (isdigit(c)) {
        yylval.num = 0;
        for (; isdigit(c); c = getchar()) yylval.num = yylval.num * 10 + (c - '0');
        ungetc(c, stdin);
        return NUMBER;
    }
    if (isalpha(c) || c == '_') {
        char text[64];
        int n = 0;
        for (; (isalnum(c) || c == '_') && n < 63; c = getchar()) text[n++] = (char)c;
        ungetc(c, stdin);
        text[n] = '\0';
        for (i = 0; i < 6; i++)
            if (strcmp(text, keywords[i].word) == 0) return keywords[i].token;
        yylval.name = (char *)malloc((size_t)n + 1);
        memcpy(yylval.name, text, (size_t)n + 1);
        return IDENT;
    }
    {
        int next = getchar();
        if (c == '=' && next == '=') return EQ;
        if (c == '!' && next == '=') return NE;
        if (c == '<' && next == '=') return LE;
        if (c == '>' && next == '=') return GE;
        if (c == '&' && next == '&') return AND;
        if (c == '|' && next == '|') return OR;
        ungetc(next, stdin);
    }
    return c;
}

void yyerror(const char *message) { printf("line %d: %s\n", line, message); }

int main(void) {
    if (yyparse() != 0 || yynerrs > 0) {
        printf("not run: %d error(s)\n", yynerrs);
        return 1;
    }
    return call("main", NULL, 0);
}
