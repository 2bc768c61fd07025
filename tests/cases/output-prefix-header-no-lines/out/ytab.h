#define A	257
header mylval 0#ifndef MYSTYPE
#define MYSTYPE int
#endif
extern MYSTYPE mylval;
