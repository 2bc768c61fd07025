/* vorg -l -d -p my -P p.c g.y */
#define A	257
stage0 myparse MYSTYPE myy y$A Y$0 $ my
 back

int block;
extern int mychar, myerrflag;
#ifndef MYSTYPE
#define MYSTYPE int
#endif
extern MYSTYPE mylval;
user code
{**}
stage1 {

int head;
|

case MYr1: {	/* s :  A */
 one(); 
} break;

case MYr2: {	/* s :  s A */
 two(mypvt[-1], mypvt[0]); 
} break;|
}
stage2 end
