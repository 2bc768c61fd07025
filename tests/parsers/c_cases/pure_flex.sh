# SPDX-License-Identifier: MIT
# A scanner that flex writes with its bison-bridge and bison-locations options compiles
# against the header of a pure parser with locations and runs with it, in C and C++ (the
# scanner compiled as C++ there); skipped where flex is not installed.
G=$SRC/tests/parsers/pure
if ! command -v flex >/dev/null; then
    echo "flex is not installed: skipped"
    return 0
fi
printf '1 + 2;\n(3 *\n 4);\n5 + * 6 7;\n+' >in.txt
cat >expected.txt <<'END'
= 3 at 1.1-1.6
= 12 at 2.1-3.4
4:5: syntax error
error token 4.1-4.10
5:1: syntax error
status 1
exit 0
END
flex --header-file=lex.yy.h "$G/flex_calc.l"
gen c "$G/flex_calc.y" -d
gcc $CFLAGS -c ytab.c
# The scanner is flex's code, not vorg's: it is compiled without the strict warnings.
gcc -std=c99 -D_POSIX_C_SOURCE=200809L -I. -DHEADER='"ytab.h"' -c lex.yy.c
gcc $CFLAGS -I. -DHEADER='"ytab.h"' -c "$G/flex_main.c"
gcc -o calc ytab.o lex.yy.o flex_main.o
run calc in.txt out-c.txt
same expected.txt out-c.txt
gen cpp "$G/flex_calc.y"
g++ $CXXFLAGS -c ytab.cpp
g++ -x c++ -std=c++17 -I. -DHEADER='"ytab.hpp"' -c lex.yy.c -o lex.o
g++ -x c++ $CXXFLAGS -I. -DHEADER='"ytab.hpp"' -c "$G/flex_main.c" -o main.o
g++ -o calc ytab.o lex.o main.o
run calc in.txt out-cpp.txt
same expected.txt out-cpp.txt
