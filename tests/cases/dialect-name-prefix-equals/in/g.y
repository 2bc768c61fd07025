%name-prefix="zz"
%%
s : ;
