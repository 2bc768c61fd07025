{**}
#if YYDEBUG
const char * yystoken[] = {
	"error",
	"NUM",
	nullptr
};
{**}
