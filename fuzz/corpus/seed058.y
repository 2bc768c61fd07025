%{
int a; /* %} */ char *s = "%}";
int b;
