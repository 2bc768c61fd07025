%debug
%%
s : ;
