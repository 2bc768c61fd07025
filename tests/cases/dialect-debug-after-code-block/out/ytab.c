{**}
#ifndef YYDEBUG
#define YYDEBUG 1
{**}
