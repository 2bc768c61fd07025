/* vorg -d -p zz -P p g.y */
P0 myparse MYSTYPE
typedef union { int i; } MYSTYPE;

int code;
#define A	257
extern int mychar, myerrflag;
extern MYSTYPE mylval;
{**}
P1 mylex[]
[
case MYr1: {	/* s :  A */
 myval.NoneDefined = mypvt[0].i; 
} break;]
P2
