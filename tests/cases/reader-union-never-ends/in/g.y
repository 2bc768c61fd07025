%union {
 int i;
