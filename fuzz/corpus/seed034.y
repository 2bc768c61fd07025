%{
int a;
/* %}
