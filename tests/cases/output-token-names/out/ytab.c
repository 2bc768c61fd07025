/* vorg -t -d g.y */
#define NUM	257
#define STR	259
#define Q	262
#define BS	263
#define IF	264
{**}
char * yystoken[] = {
	"error",
	"NUM",
	"-5",
	"STR",
	"\"abc\"",
	"A.B",
	"Q",
	"BS",
	"'IF'",
	"\"a\\\"b\"",
	0
};
{**}
