%{
char *s = "abc\
