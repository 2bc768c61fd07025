# SPDX-License-Identifier: MIT
# Every example grammar, generated in C and C++, compiled strictly and run on its inputs:
# the output must be the expected one, and the same in both languages.
for lang in c cpp; do
    for example in calc types midrule minic; do
        rm -f ytab.*
        gen $lang "$SRC/examples/$example.y" >gen.out 2>&1 || { cat gen.out; fail "vorg failed on $example"; }
        build $lang $example
        for input in "$SRC/examples/$example".in "$SRC/examples/$example"-*.in; do
            [ -e "$input" ] || continue
            name=$(basename "$input" .in)
            run $example "$input" $name.out
            same "$SRC/examples/$name.expected" $name.out
        done
    done
done
