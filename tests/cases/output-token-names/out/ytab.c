/* vorg -t -d g.y */
#define NUM	257
#define STR	300
#define Q	261
#define BS	262
#define IF	263
{**}
char * yystoken[] = {
	"error",
	"NUM",
	"-5",
	"\"abc\"",
	"A.B",
	"Q",
	"BS",
	"'IF'",
	"\"a\\\"b\"",
	0
};
{**}
