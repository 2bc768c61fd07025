{**}
static short zzdef[] = {
	  -1,    5
};
static short zzex[] = {
	   0,    0,   -1,    1
};
static short zzact[] = {
	  -4,   -7,  259,  257,   -3,  258,   -1
};
static short zzpact[] = {
	   4,    5,    2,    2,    2
};
static short zzgo[] = {
	  -6,   -2,   -1,    3,    2,   -1
};
static short zzpgo[] = {
	   0,    0,    0,    2,    2,    2,    0
};
static short zzrlen[] = {
	   0,    0,    0,    4,    1,    2,    2
};
#define ZZS0	4
#define ZZDELTA	2
#define ZZNPACT	5
#define ZZNDEF	2

#define ZZr4	0
#define ZZr5	1
#define ZZr6	2
#define ZZrACCEPT	ZZr4
#define ZZrERROR	ZZr5
#define ZZrLR2	ZZr6
#if ZZDEBUG
char * zzstoken[] = {
	"error",
	"IF",
	"ELSE",
	"X",
	0
};
char * zzsvar[] = {	"$accept",
	"stmt",
	0
};
short zzrmap[] = {
	   4,    5,    6,    2,    3,    1,    0
};
short zzsmap[] = {
	   3,    4,    5,    2,    0,    6,    1
};
int zzntoken = 5;
int zznvar = 2;
int zznstate = 7;
int zznrule = 7;
#endif
{**}
