# SPDX-License-Identifier: MIT
# C++: a class with constructors and a std::string member serves as the value type; the value
# stack copies and destroys its values properly (checked under the sanitizers).
gen cpp "$SRC/tests/parsers/grammars/value_class.y" -t
g++ $CXXFLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -o words ytab.cpp
echo 'alpha beta gamma' >in.txt
printf 'alpha+beta (2)\nalpha+beta+gamma (3)\nexit 0\n' >expected.txt
run words in.txt out.txt
same expected.txt out.txt
