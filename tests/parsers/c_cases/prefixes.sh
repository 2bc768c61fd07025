# SPDX-License-Identifier: MIT
# Two parsers with the prefixes aa and bb link into one program without clashes; their
# headers declare the parser interface and can be included twice.
G=$SRC/tests/parsers/grammars
cat >expected.txt <<'END'
first: 3
first: 42
second: 2 words
second: 3 words
second: 4 words
results 0 0, first token 257, second token 257
first: syntax error
results 1 0, errors 1 0
exit 0
END
gen c "$G/first.y" -p aa -D first.h -o first.c
gen c "$G/second.y" -p bb -D second.h -o second.c
gcc $CFLAGS -I. -o both -DHEADER_ONE='"first.h"' -DHEADER_TWO='"second.h"' first.c second.c \
    "$G/two_parsers_main.c"
: >empty.txt
run both empty.txt out-c.txt
same expected.txt out-c.txt
gen cpp "$G/first.y" -p aa -D first.hpp -o first.cpp
gen cpp "$G/second.y" -p bb -D second.hpp -o second.cpp
cp "$G/two_parsers_main.c" main.cpp
g++ $CXXFLAGS -o both -DHEADER_ONE='"first.hpp"' -DHEADER_TWO='"second.hpp"' first.cpp \
    second.cpp main.cpp
run both empty.txt out-cpp.txt
same expected.txt out-cpp.txt
# Without -p the prefix is fixed only at the first "%%", after the token declarations: the C++
# constants still come inside the header's guard, so the header can be included twice.
printf '%%token A B\n%%%%\nS : A B ;\n' >plain.y
gen cpp plain.y -D plain.hpp -o plain.cpp
printf '#include "plain.hpp"\n#include "plain.hpp"\nint twice() { return A + B; }\n' >twice.cpp
g++ $CXXFLAGS -c twice.cpp
