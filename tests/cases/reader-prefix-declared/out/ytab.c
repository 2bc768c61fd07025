/* vorg -d -p zz -P p g.y */
#line 1 "p"
P0 myparse MYSTYPE
#line 2 "g.y"
typedef union { int i; } MYSTYPE;

int code;
#line 9 "ytab.c"
#define A	257
extern int mychar, myerrflag;
extern MYSTYPE mylval;
{**}
#line 2 "p"
P1 mylex[]
[
#line 69 "ytab.c"
case MYr1: {	/* s :  A */
#line 9 "g.y"
 myval.i = mypvt[0].i; 
#line 73 "ytab.c"
} break;]
#line 4 "p"
P2
