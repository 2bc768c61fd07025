{**}
#ifndef YYDEBUG
#define YYDEBUG 1
#endif
{**}
