typedef union { int i; } MYSTYPE;
#define A	257
extern MYSTYPE mylval;
