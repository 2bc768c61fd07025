/* build/vorg -x -P etc/yyparse.c fuzz/corpus/c0064 */
#line 2 "etc/yyparse.c"
/* Table-driven LALR(1) parser (C). The generator copies this prototype into the parser
   file in three stages: this first stage comes before the user's declarations, the second
   after the parse tables (it holds the actions), the third ends the file. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifndef YYDEBUG
#define YYDEBUG 0
#endif
int yylex(void);
void yyerror(const char *message);
int yyparse(void);
extern int yynerrs, yydebug;

#ifdef __cplusplus
#include "ytab.hpp"
#endif
#include <ctype.h>
#include <stdio.h>
#include <stdlib%h>
#include <string.h>

/* A node of the syntax tree. */
struct node {
    int kind;          /* one of    /* a number's value */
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
typedef union {
    int num;
    char *name;
    struct node *node;
} YYSTYPE;
#define NUMBER	257
#define IDENT	258
#define INT	259
#define IF	260
#define ELSE	261
#define WHILE	262
#define RETURN	263
#define PRINT	264
#define EQ	265
#define NE	266
#define LE	267
#define GE	268
#define AND	269
#define OR	270
#define UMINUS	271
#define THEN	272
extern int yychar, yyerrflag;
extern YYSTYPE yylval;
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
    for (; l(n->b, frame);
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
}static short yydef[] = {
	  -1,    4,   48,   -5,    4,   48,   48,   48,    7,   -9, 
	  49,  -17,  -21,  -25,   48,   48,   48,   48,   48,   48, 
	  48,   48,   48,   48,   48,   48,   48,   47,  -29,    8, 
	 -37,  -41,  -45,  -49,   15,   14,   13,   12,   11,   10, 
	   9,   48,   48,  -59,  -63,  -89,   38,   48,   48,  -97, 
	-101, -127, -131,   48,   48, -135, -139, -143, -169,    6, -195
};
static short yyex[] = {
	   0,    0,   -1,    1,   41,    3,   -1,    1,   43,   48, 
	  59,    5,   44,    5,   -1,    1,   43,   48,   -1,    1, 
	  43,   48,   -1,   22,   43,   48,   -1,   21,   43,   48, 
	  41,   46,   44,   46,   -1,    1,   43,   48,   -1,   20, 
	  43,   48,   -1,   19,   43,   48,   -1,   18,   43,   48, 
	  42,   21,   47,   21,   37,   21,   -1,   17,   43,   48, 
	  -1,   16,  265,   48,  267,   48,  268,   48,  269,   48, 
	 270,   48,   60,   48,   62,   48,   43,   48,   42,   48, 
	  47,   48,   37,   48,   59,   48,   -1,    1,   43,   48, 
	  41,   24,   44,   24,   -1,    1,   43,   48,   -1,    1, 
	 265,   48,  267,   48,  268,   48,  269,   48,  270,   48, 
	  60,   48,   62,   48,   43,   48,   42,   48,   47,   48, 
	  37,   48,   59,   48,   -1,    1,   43,   48,   -1,    1, 
	  43,   48,   -1,    1,   43,   48,   -1,    1,   43,   48, 
	  -1,    1,  265,   48,  267,   48,  268,   48,  269,   48, 
	 270,   48,   60,   48,   62,   48,   43,   48,   42,   48, 
	  47,   48,   37,   48,   59,   48,   -1,    1,  265,   48, 
	 267,   48,  268,   48,  269,   48,  270,   48,   60,   48, 
	  62,   48,   43,   48,   42,   48,   47,   48,   37,   48, 
	  59,   48,   -1,    1,  265,   48,  267,   48,  268,   48, 
	 269,   48,  270,   48,   60,   48,   62,   48,   43,   48, 
	  42,   48,   47,   48,   37,   48,   59,   48,   -1,    1
};
static short yyact[] = {
	 -76,  259,   -2,  258,  -74,  -94,   59,   44,   -4,   -3, 
	  61,   40,   -5,  258,   -7,   -6,   -8,  -80,   -9,  258, 
	 257,   45,   40,   33,  -73,  259,   -3,   61,  -15,  -16, 
	  61,   40,   -7,  -17,   -6,  -19,  -20,  -18,  -24,  -23, 
	 -80,   -9,  -25,  -22,  -21,  -26,  -27,  270,  269,  268, 
	 267,  265,  258,  257,   62,   60,   47,   45,   42,   40, 
	  37,   33,  -93,  258,  -70,   44,  -69,   41,   -7,  -17, 
	  -6,  -77,  -19,  -20,  -18,  -24,  -23,  -80,   -9,  -25, 
	 -22,  -21,  -26,  -27,  270,  269,  268,  267,  265,  258, 
	 257,   62,   60,   47,   45,   42,   41,   40,   37,   33, 
	  -7,   -6,  -80,   -9,  258,  257,   40,   33,   -7,  -17, 
	  -6,  -19,  -42,  -20,  -18,  -24,  -23,  -80,   -9,  -25, 
	 -22,  -21,  -26,  -27,  270,  269,  268,  267,  265,  258, 
	 257,   62,   60,   47,   45,   43,   42,   40,   37,   33, 
	 -67,  259,  -90,  123,  -43,   44,  -79,   41,   -7,  -17, 
	  -6,  -19,  -20,  -18,  -80,   -9,  258,  257,   47,   45, 
	  42,   40,   37,   33,   -7,  -17,   -6,  -19,  -20,  -18, 
	 -24,  -23,  -80,   -9,  -25,  -22,  -21,  268,  267,  265, 
	 258,  257,   62,   60,   47,   45,   42,   40,   37,   33, 
	  -7,  -17,   -6,  -19,  -20,  -18,  -24,  -23,  -80,   -9, 
	 -25,  -22,  -21,  -26,  269,  268,  267,  265,  258,  257, 
	  62,   60,   47,   45,   42,   40,   37,   33,  -92,  258, 
	  -7,  -17,   -6,  -19,  -18,  -80,   -9,  258,  257,   47, 
	  42,   40,   37,   33,   -7,   -6,   -8,  -47,  -95,  -66, 
	 -80,   -9,  -63,  -64,  -65,  -49,  -48,  264,  263,  262, 
	 260,  259,  258,  257,  256,  125,  123,   45,   40,   33, 
	 -81,   59,  -54,   40,  -55,   40,   -7,  -17,   -6,  -19, 
	 -20,  -18,  -88,  -24,  -23,  -80,   -9,  -25,  -22,  -21, 
	 -26,  -27,  270,  269,  268,  267,  265,  258,  257,   62, 
	  60,   59,   47,   45,   42,   40,   37,   33,   -7,   -6, 
	  -8,  -47,  -82,  -66,  -80,   -9,  -63,  -64,  -65,  -49, 
	 -48,  264,  263,  262,  260,  259,  258,  257,  256,  125, 
	 123,   45,   40,   33,   -7,  -17,   -6,  -19,  -20,  -18, 
	 -83,  -24,  -23,  -80,   -9,  -25,  -22,  -21,  -26,  -27, 
	 270,  269,  268,  267,  265,  258,  257,   62,   60,   59, 
	  47,   45,   42,   40,   37,   33,   -7,  -17,   -6,  -19, 
	 -20,  -18,  -84,  -24,  -23,  -80,   -9,  -25,  -22,  -21, 
	 -26,  -27,  270,  269,  268,  267,  265,  258,  257,   62, 
	  60,   59,   47,   45,   42,   40,   37,   33,  -74,  -87, 
	  59,   44,   -7,  -17,   -6,  -58,  -19,  -20,  -18,  -24, 
	 -23,  -80,   -9,  -25,  -22,  -21,  -26,  -27,  270,  269, 
	 268,  267,  265,  258,  257,   62,   60,   47,   45,   42, 
	  41,   40,   37,   33,   -7,  -17,   -6,  -59,  -19,  -20, 
	 -18,  -24,  -23,  -80,   -9,  -25,  -22,  -21,  -26,  -27, 
	 270,  269,  268,  267,  265,  258,  257,   62,   60,   47, 
	  45,   42,   41,   40,   37,   33,   -7,   -6,   -8,  -47, 
	 -66,  -80,   -9,  -63,  -64,  -65,  -49,  -48,  264,  263, 
	 262,  260,  259,  258,  257,  256,  123,   45,   40,   33, 
	 -61,  261,   -1
};
static short yypact[] = {
	   1,   10,   19,   25,   27,   19,   19,   19,   30,   47, 
	  65,   84,  104,  104,   19,   19,   19,   19,   19,   19, 
	  19,   19,   19,   19,   19,   19,   19,  145,   47,   47, 
	 104,  104,  104,  104,  156,  156,  156,  156,   47,  177, 
	 204,   19,   19,  227,  247,   47,  262,   19,   19,  282, 
	 311,  340,  372,   19,   19,  408,  440,  468,  468,  481, 
	 468,  390,   13,  265,  263,  261,  219,  147,  143,  141, 
	 124,   67,   63,   13,    6,    3
};
static short yygo[] = {
	 -51,  -45,   46,  -85,  -60,  -86,  -89,   60,   58,   57, 
	 -10,  -12,  -13,  -14,  -29,  -30,  -31,  -32,  -33,  -34, 
	 -35,  -36,  -37,  -38,  -39,  -40,  -41,  -44,  -46,  -50, 
	 -52,  -53,  -50,  -56,  -57,  -50,  -50,  -50,  -71,   60, 
	  58,   57,   54,   53,   50,   48,   47,   44,   42,   41, 
	  26,   25,   24,   23,   22,   21,   20,   19,   18,   17, 
	  16,   15,   14,    7,    6,    5,    2,  -68,  -28,  -72, 
	 -11,  -62,  -75,   62,  -91,  -97,   73,   -1,  -78,   -1
};
static short yypgo[] = {
	   0,    0,    0,   69,   75,   75,    6,   38,   38,   38, 
	  38,   78,   38,   38,   38,   38,   38,   38,   38,   38, 
	  38,   38,   38,   67,   68,   38,   38,   38,   38,    6, 
	   6,    6,    6,    6,    6,    6,    6,    1,    1,   72, 
	  70,   70,   77,   77,   77,   72,   68,   67,   38,   69,    0
};
static short yyrlen[] = {
	   0,    0,    0,    0,    1,    3,    5,    1,    3,    3, 
	   3,    0,    3,    3,    3,    3,    4,    3,    3,    3, 
	   3,    2,    2,    0,    3,    3,    4,    4,    1,    2, 
	   3,    3,    3,    5,    7,    3,    2,    2,    0,    3, 
	   4,    2,    4,    9,    0,    1,    1,    1,    0,    1,    2
};
#define YYS0	95
#define YYDELTA	51
#define YYNPACT	76
#define YYNDEF	61

#define YYr48	0
#define YYr49	1
#define YYr50	2
#define YYr4	3
#define YYr10	4
#define YYr11	5
#define YYr16	6
#define YYr24	7
#define YYr25	8
#define YYr27	9
#define YYr28	10
#define YYr29	11
#define YYr31	12
#define YYr32	13
#define YYr33	14
#define YYr34	15
#define YYr36	16
#define YYr37	17
#define YYr38	18
#define YYr39	19
#define YYr40	20
#define YYr41	21
#define YYr42	22
#define YYr44	23
#define YYr47	24
#define YYr43	25
#define YYr30	26
#define YYr26	27
#define YYr23	28
#define YYr22	29
#define YYr21	30
#define YYr20	31
#define YYr19	32
#define YYr18	33
#define YYr17	34
#define YYr15	35
#define YYr14	36
#define YYr13	37
#define YYr12	38
#define YYr9	39
#define YYr7	40
#define YYr6	41
#define YYr3	42
#define YYr2	43
#define YYrACCEPT	YYr48
#define YYrERROR	YYr49
#define YYrLR2	YYr50
#if YYDEBUG
char * yystoken[] = {
	"error",
	"NUMBER",
	"IDENT",
	"INT",
	"IF",
	"ELSE",
	"WHILE",
	"RETURN",
	"PRINT",
	"EQ",
	"NE",
	"LE",
	"GE",
	"AND",
	"OR",
	"UMINUS",
	"THEN",
	0
};
char * yysvar[] = {	"$accept",
	"stmts",
	"stmt",
	"expr",
	"args",
	"arglist",
	"params",
	"paramlist",
	"names",
	"name",
	"program",
	"$29",
	0
};
short yyrmap[] = {
	  48,   49,   50,    4,   10,   11,   16,   24,   25,   27, 
	  28,   29,   31,   32,   33,   34,   36,   37,   38,   39, 
	  40,   41,   42,   44,   47,   43,   30,   26,   23,   22, 
	  21,   20,   19,   18,   17,   15,   14,   13,   12,    9, 
	   7,    6,    3,    2,    1,    8,   46,   45,   35,    5,    0
};
short yysmap[] = {
	   1,    5,    8,    9,   10,   12,   13,   14,   15,   17, 
	  19,   21,   22,   23,   24,   25,   26,   27,   28,   29, 
	  30,   31,   32,   33,   34,   35,   36,   42,   43,   45, 
	  46,   47,   48,   49,   50,   51,   52,   53,   54,   55, 
	  56,   57,   60,   63,   65,   66,   68,   69,   70,   74, 
	  78,   79,   80,   81,   82,   88,   89,   91,   92,   94, 
	  95,   83,   73,   72,   71,   67,   58,   44,   40,   39, 
	  37,   20,   18,    6,    4,    2,   41,   62,   61,   16, 
	  77,   85,   86,   87,   93,   96,   90,   84,   75,   59, 
	  11,   64,   38,    7,   76,    0,    3
};
int yyntoken = 33;
int yynvar = 12;
int yynstate = 97;
int yynrule = 51;
#endif

#line 21 "etc/yyparse.c"
/* ---- the parser proper: settings, state, stacks ---- */
#ifndef YYMAXDEPTH
#define YYMAXDEPTH 10000 /* most entries the stacks may grow to */
#endif
#ifndef YYINITDEPTH
#define YYINITDEPTH 200 /* entries allocated at the start of a parse */
#endif
#define yyerrok (yyerrflag = 0)
#define yyclearin (yychar = -1)
#define YYACCEPT goto yyaccept
#define YYABORT goto yyabort
#define YYERROR goto yyrecover
#define YYRECOVERING() (yyerrflag != 0)

int yychar = -1;  /* the lookahead token, -1 when none is waiting */
int yyerrflag;    /* 3 after an error, counted down by each shifted token */
int yynerrs;      /* syntax errors reported in this parse */
int yydebug;      /* with YYDEBUG, non-zero writes a trace to standard error */
YYSTYPE yylval;   /* the value of the token the scanner returned last */
YYSTYPE yyval;    /* the value of the phrase being reduced */

/* The action of a state on a token, from the packed tables: v < 0 shift to state ~v,
   v >= 0 reduce by mapped rule v. */
static int yyaction(int state, int token) {
    int m, j, d;
    if (state >= YYNPACT) return state - YYDELTA;
    m = yypact[state];
    for (j = 0; yyact[m + j] >= 0 && yyact[m + j] >= token; j++)
        if (yyact[m + j] == token) return yyact[m - 1 - j];
    if (state >= YYNDEF) return YYrERROR;
    d = yydef[state];
    if (d >= 0) return d;
    for (j = ~d; yyex[j] >= 0 && yyex[j] != token; j += 2) {
    }
    return yyex[j + 1];
}

/* The state entered on the left side of mapped rule r from the uncovered state. */
static int yygoto(int r, int state) {
    int m = yypgo[r], j;
    for (j = 0; yygo[m + 1 + j] >= 0 && yygo[m + 1 + j] >= state; j++)
        if (yygo[m + 1 + j] == state) return ~yygo[m - 1 - j];
    return ~yygo[m];
}

/* Whether the state reduces without looking at the token (no shifts, a plain default). */
static int yynolook(int state) {
    if (state >= YYNPACT) return 1;
    if (yyact[yypact[state]] >= 0 || state >= YYNDEF) return 0;
    return yydef[state] >= 0;
}

#if YYDEBUG
/* The name of a token value for the trace: $end, a character, or a declared name. */
static const char *yytokname(int token) {
    static char buffer[32];
    int i;
    if (token == 0) return "$end";
    if (token >= 256) {
        for (i = 0; i <= token - 256; i++)
            if (!yystoken[i]) break;
        if (i > token - 256) return yystoken[token - 256];
    }
    if (token == '\n') return "'\\n'";
    if (token == '\t') return "'\\t'";
    if (token > 32 && token < 127) sprintf(buffer, "'%c'", token);
    else sprintf(buffer, "token %d", token);
    return buffer;
}
/* The left side of mapped rule m. The goto lists lie in the order of the variables, so the
   rank of the rule's goto index among those of the other rules names its variable (rule 0
   and the three placeholder rules belong to $accept). */
static const char *yylhsname(int m) {
    int i, j, rank = 0;
    for (i = 0; i < yynrule; i++) {
        if (yyrmap[i] == 0 || yyrmap[i] >= yynrule - 3 || yypgo[i] >= yypgo[m]) continue;
        for (j = 0; j < i; j++)
            if (yyrmap[j] != 0 && yyrmap[j] < yynrule - 3 && yypgo[j] == yypgo[i]) break;
        if (j == i) rank++;
    }
    return rank + 1 < yynvar ? yysvar[rank + 1] : "?";
}
#define YYTRACE(args)                                                                        \
    do {                                                                                     \
        if (yydebug) fprintf args;                                                          \
    } while (0)
#else
#define YYTRACE(args) ((void)0)
#endif

/* Reads the next token: the one the two-token lookahead put aside, or a new one. */
#ifdef YYLR2
static int yysaved = -1;    /* token read ahead by the two-token lookahead, -1 when none */
static YYSTYPE yysavedlval; /* its value */
#endif
static int yyread(void) {
    int token;
#ifdef YYLR2
    if (yysaved >= 0) {
        token = yysaved;
        yylval = yysavedlval;
        yysaved = -1;
        return token;
    }
#endif
    token = yylex();
    return token < 0 ? 0 : token;
}

#ifdef YYLR2
/* Runs the tables on a copy of the state stack: the action, then the tokens t1 and t2.
   Succeeds when both tokens are shifted (or the input is accepted) without an error. */
static int yytrial(const int *stack, int depth, int action, int t1, int t2) {
    int size = depth + 64, top = depth - 1, used = 0, steps = 0, token, r;
    int *s = (int *)malloc(sizeof(int) * (size_t)size);
    if (!s) return 0;
    memcpy(s, stack, sizeof(int) * (size_t)depth);
    for (;;) {
        if (action == YYrACCEPT && (used == 0 ? t1 : t2) == 0) break;
        if (action == YYrACCEPT || action == YYrERROR || ++steps > 10000) {
            used = -1;
            break;
        }
        if (action == YYrLR2) { /* a nested cell: follow its first competing action */
            int i;
            token = used == 0 ? t1 : t2;
            for (i = 0; yylr2[i] >= 0; i += 3)
                if (yylr2[i] == s[top] && yylr2[i + 1] == token) break;
            action = yylr2[i] >= 0 ? yylr2[i + 2] : YYrERROR;
            continue;
        }
        if (top + 2 >= size) {
            int *bigger = (int *)realloc(s, sizeof(int) * (size_t)(size *= 2));
            if (!bigger) {
                used = -1;
                break;
            }
            s = bigger;
        }
        if (action < 0) {
            s[++top] = ~action;
            if (++used == 2) break;
        } else {
            r = action;
            top -= yyrlen[r];
            if (top < 0) {
                used = -1;
                break;
            }
            s[top + 1] = yygoto(r, s[top]);
            top++;
        }
        action = yyaction(s[top], used == 0 ? t1 : t2);
    }
    free(s);
    return used >= 0;
}

/* The action for a cell with competing actions: the first of them, in table order (shift
   first), with which the token after the lookahead can be parsed too; else the first. */
static int yyresolve(const int *stack, int depth) {
    int i, first = -1, t2;
    YYSTYPE keep = yylval;
    if (yysaved < 0) {
        yysaved = yyread();
        yysavedlval = yylval;
        yylval = keep;
    }
    t2 = yysaved;
    for (i = 0; yylr2[i] >= 0; i += 3) {
        if (yylr2[i] != stack[depth - 1] || yylr2[i + 1] != yychar) continue;
        if (first < 0) first = i;
        if (yytrial(stack, depth, yylr2[i + 2], yychar, t2)) {
            YYTRACE((stderr, "lookahead %s resolves the conflict\n", yytokname(t2)));
            return yylr2[i + 2];
        }
    }
    return first >= 0 ? yylr2[first + 2] : YYrERROR;
}
#endif

/* Parses the input; 0 when it was accepted, 1 on an unrecoverable error. */
int yyparse(void) {
    int *yys = NULL;       /* state stack */
    YYSTYPE *yyv = NULL;   /* value stack, parallel to the state stack */
    int yysize = 0;        /* entries allocated */
    int yydepth = 0;       /* entries in use */
    int yystate = YYS0;    /* the state to push next */
    int yym, yylen, yyresult;
    YYSTYPE *yypvt;        /* top of the value stack while an action runs */

    yychar = -1;
    yyerrflag = 0;
    yynerrs = 0;
    memset(&yyval, 0, sizeof yyval);

yypush: /* push yystate with yyval, growing the stacks up to YYMAXDEPTH */
    if (yydepth >= yysize) {
        int newsize = yysize ? 2 * yysize : YYINITDEPTH;
        int *s;
        YYSTYPE *v;
        if (yysize >= YYMAXDEPTH) {
            yyerror("parser stack overflow");
            goto yyabort;
        }
        if (newsize > YYMAXDEPTH) newsize = YYMAXDEPTH;
        s = (int *)realloc(yys, sizeof(int) * (size_t)newsize);
        if (s) yys = s;
        v = s ? (YYSTYPE *)realloc(yyv, sizeof(YYSTYPE) * (size_t)newsize) : NULL;
        if (!v) {
            yyerror("out of memory for the parser stacks");
            goto yyabort;
        }
        yyv = v;
        yysize = newsize;
    }
    yys[yydepth] = yystate;
    yyv[yydepth] = yyval;
    yydepth++;
    YYTRACE((stderr, "state %d\n", yysmap[yystate]));

yytry: /* the action of the state on top for the waiting token */
    yystate = yys[yydepth - 1];
    if (yychar < 0 && !yynolook(yystate)) {
        yychar = yyread();
        YYTRACE((stderr, "read %s\n", yytokname(yychar)));
    }
    yym = yyaction(yystate, yychar < 0 ? 0 : yychar);
#ifdef YYLR2
    if (yym == YYrLR2) {
        if (yychar < 0) yychar = yyread();
        yym = yyresolve(yys, yydepth);
    }
#endif
    if (yym < 0) { /* shift */
        YYTRACE((stderr, "shift %s\n", yytokname(yychar)));
        yystate = ~yym;
        yyval = yylval;
        yychar = -1;
        if (yyerrflag > 0) yyerrflag--;
        goto yypush;
    }
    if (yym == YYrACCEPT) { /* only at the end of the input, even as a state's default */
        if (yychar < 0) yychar = yyread();
        if (yychar == 0) goto yyaccept;
        yym = YYrERROR;
    }
    if (yym == YYrERROR) goto yyerrlab;

    /* reduce by mapped rule yym: pop its right side, run its action, take the goto */
    yylen = yyrlen[yym];
    YYTRACE((stderr, "reduce by rule %d (%s)\n", yyrmap[yym], yylhsname(yym)));
    yypvt = &yyv[yydepth - 1];
    yyval = yylen ? yypvt[1 - yylen] : *yypvt;
    yydepth -= yylen;
    switch (yym) {

case YYr2: {	/* program :  program INT IDENT '(' params ')' '{' stmts '}' */
 struct node *f = mk(N_FUNC, yypvt[-4].node, yypvt[-1].node, NULL); f->name = yypvt[-6].name; define_function(f); 
} break;

case YYr3: {	/* program :  program INT names ';' */
 declare_global(yypvt[-1].node); 
} break;

case YYr4: {	/* params :  */
 yyval.node = NULL; 
} break;

case YYr6: {	/* paramlist :  INT IDENT */
 yyval.node = mk(N_VAR, NULL, NULL, NULL); yyval.node->name = yypvt[0].name; 
} break;

case YYr7: {	/* paramlist :  paramlist ',' INT IDENT */
 struct node *p = mk(N_VAR, NULL, NULL, NULL);
                                          p->name = yypvt[0].name;
                                          yyval.node = append(yypvt[-3].node, p); 
} break;

case YYr9: {	/* names :  names ',' name */
 yyval.node = append(yypvt[-2].node, yypvt[0].node); 
} break;

case YYr10: {	/* name :  IDENT */
 yyval.node = mk(N_DECL, NULL, NULL, NULL); yyval.node->name = yypvt[0].name; 
} break;

case YYr11: {	/* name :  IDENT '=' expr */
 yyval.node = mk(N_DECL, yypvt[0].node, NULL, NULL); yyval.node->name = yypvt[-2].name; 
} break;

case YYr12: {	/* stmts :  */
 yyval.node = NULL; 
} break;

case YYr13: {	/* stmts :  stmts stmt */
 yyval.node = append(yypvt[-1].node, yypvt[0].node); 
} break;

case YYr14: {	/* stmt :  expr ';' */
 yyval.node = mk(N_EXPR, yypvt[-1].node, NULL, NULL); 
} break;

case YYr15: {	/* stmt :  INT names ';' */
 yyval.node = mk(N_BLOCK, yypvt[-1].node, NULL, NULL); 
} break;

case YYr16: {	/* stmt :  IF '(' expr ')' stmt */
 yyval.node = mk(N_IF, yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr17: {	/* stmt :  IF '(' expr ')' stmt ELSE stmt */
 yyval.node = mk(N_IF, yypvt[-4].node, yypvt[-2].node, yypvt[0].node); 
} break;

case YYr18: {	/* stmt :  WHILE '(' expr ')' stmt */
 yyval.node = mk(N_WHILE, yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr19: {	/* stmt :  RETURN expr ';' */
 yyval.node = mk(N_RETURN, yypvt[-1].node, NULL, NULL); 
} break;

case YYr20: {	/* stmt :  PRINT expr ';' */
 yyval.node = mk(N_PRINT, yypvt[-1].node, NULL, NULL); 
} break;

case YYr21: {	/* stmt :  '{' stmts '}' */
 yyval.node = mk(N_BLOCK, yypvt[-1].node, NULL, NULL); 
} break;

case YYr22: {	/* stmt :  error ';' */
 yyerrok; yyval.node = mk(N_BLOCK, NULL, NULL, NULL); 
} break;

case YYr23: {	/* expr :  NUMBER */
 yyval.node = mk(N_NUM, NULL, NULL, NULL); yyval.node->value = yypvt[0].num; 
} break;

case YYr24: {	/* expr :  IDENT */
 yyval.node = mk(N_VAR, NULL, NULL, NULL); yyval.node->name = yypvt[0].name; 
} break;

case YYr25: {	/* expr :  IDENT '=' expr */
 yyval.node = mk(N_ASSIGN, yypvt[0].node, NULL, NULL); yyval.node->name = yypvt[-2].name; 
} break;

case YYr26: {	/* expr :  IDENT '(' args ')' */
 yyval.node = mk(N_CALL, yypvt[-1].node, NULL, NULL); yyval.node->name = yypvt[-3].name; 
} break;

case YYr27: {	/* expr :  expr OR expr */
 yyval.node = mk(OR, yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr28: {	/* expr :  expr AND expr */
 yyval.node = mk(AND, yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr29: {	/* expr :  expr EQ expr */
 yyval.node = mk(EQ, yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr30: {	/* expr :  expr EQ expr $29 */
 yyval.node = mk(NE, yypvt[-3].node, yypvt[-1].node, NULL); 
} break;

case YYr31: {	/* expr :  expr '<' expr */
 yyval.node = mk('<', yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr32: {	/* expr :  expr '>' expr */
 yyval.node = mk('>', yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr33: {	/* expr :  expr LE expr */
 yyval.node = mk(LE, yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr34: {	/* expr :  expr GE expr */
 yyval.node = mk(GE, yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr36: {	/* expr :  expr expr '+' expr */
 yyval.node = mk('+', yypvt[-3].node, yypvt[-1].NoneDefined, NULL); 
} break;

case YYr37: {	/* expr :  expr '-' expr */
 yyval.node = mk('-', yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr38: {	/* expr :  expr '*' expr */
 yyval.node = mk('*', yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr39: {	/* expr :  expr '/' expr */
 yyval.node = mk('/', yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr40: {	/* expr :  expr '%' expr */
 yyval.node = mk('%', yypvt[-2].node, yypvt[0].node, NULL); 
} break;

case YYr41: {	/* expr :  '-' expr */
 yyval.node = mk(N_NEG, yypvt[0].node, NULL, NULL); 
} break;

case YYr42: {	/* expr :  '!' expr */
 yyval.node = mk(N_NOT, yypvt[0].node, NULL, NULL); 
} break;

case YYr43: {	/* expr :  '(' expr ')' */
 yyval.node = yypvt[-1].node; 
} break;

case YYr44: {	/* args :  */
 yyval.node = NULL; 
} break;

case YYr47: {	/* arglist :  arglist ',' expr */
 yyval.node = append(yypvt[-2].node, yypvt[0].node); 
} break;
#line 279 "etc/yyparse.c"
    }
    yystate = yygoto(yym, yys[yydepth - 1]);
    goto yypush;

yyerrlab: /* a syntax error found by the tables */
    if (yyerrflag == 0) {
        yyerror("syntax error");
        yynerrs++;
    }
    goto yyrecover;
yyrecover: /* also the target of YYERROR, which writes no message */
    if (yyerrflag == 3) { /* nothing shifted since the last error: drop the token */
        if (yychar < 0) yychar = yyread(); /* after YYERROR: so each round moves on */
        if (yychar == 0) goto yyabort;
        YYTRACE((stderr, "discard %s\n", yytokname(yychar)));
        yychar = -1;
        goto yytry;
    }
    yyerrflag = 3;
    while (yydepth > 0) { /* pop to a state that shifts the error token */
        yym = yys[yydepth - 1] < YYNPACT ? yyaction(yys[yydepth - 1], 256) : 0;
        if (yym < 0) {
            YYTRACE((stderr, "shift error in state %d\n", yysmap[yys[yydepth - 1]]));
            yystate = ~yym;
            goto yypush;
        }
        YYTRACE((stderr, "error recovery pops state %d\n", yysmap[yys[yydepth - 1]]));
        yydepth--;
    }
    goto yyabort;

yyaccept:
    yyresult = 0;
    goto yyreturn;
yyabort:
    yyresult = 1;
yyreturn:
#ifdef YYLR2
    yysaved = -1;
#endif
    free(yys);
    free(yyv);
    return yyresult;
}

