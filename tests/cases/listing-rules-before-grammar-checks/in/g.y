%%
s : 'a' | u ;
u : u 'b' ;
