%token A
/* a comment

%%
