#ifndef ZZPARSE_HEADER_INCLUDED
#define ZZPARSE_HEADER_INCLUDED
int zzparse(void);
extern int zzchar, zzerrflag, zznerrs, zzdebug;
#ifndef ZZSTYPE
#define ZZSTYPE int
#endif
extern ZZSTYPE zzlval;

#endif
