%define api.prefix {zz}
%%
s : ;
