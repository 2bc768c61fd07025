#line 2 "g.y"
typedef union { int i; } MYSTYPE;
#line 4 "ytab.h"
#define A	257
extern MYSTYPE mylval;
