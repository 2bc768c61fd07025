#define BIG	70000
{**}
