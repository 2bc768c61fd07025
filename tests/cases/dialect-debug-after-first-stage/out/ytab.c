{**}
#define YYDEBUG 0
{**}
#undef YYDEBUG
#define YYDEBUG 1
{**}
