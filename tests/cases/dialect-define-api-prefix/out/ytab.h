#ifndef ZZ_ZZ_YTAB_H_INCLUDED
#define ZZ_ZZ_YTAB_H_INCLUDED
int zzparse(void);
extern int zzchar, zzerrflag, zznerrs, zzdebug;
#ifndef ZZTOKENTYPE
#define ZZTOKENTYPE
enum zztokentype {
    ZZEMPTY = -1,
    ZZEOF = 0,
    ZZerror = 256,
    ZZUNDEF = 257,
};
typedef enum zztokentype zztoken_kind_t;
#endif
#define ZZEOF 0
#define ZZEMPTY (-1)
#define ZZUNDEF 257
#define ZZERRCODE 256
#if !defined ZZSTYPE && !defined ZZSTYPE_IS_DECLARED
typedef int ZZSTYPE;
#define ZZSTYPE_IS_DECLARED 1
#endif
extern ZZSTYPE zzlval;

#endif
