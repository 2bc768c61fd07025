#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds vorg configured for a scratch prefix, installs it there and checks what was installed:
# the programs, the prototypes, the manual pages and the CMake package, and that the installed
# vorg reads its prototypes from the prefix (ROOTDIR overriding it, the built-in copy serving
# when the file is missing). Then the same build installed into another prefix than the
# configured one: that vorg reads the prototypes installed with it, found from its own path.
# Last, an explicit prototype root: the prototypes go there and vorg reads them there.
# Usage: install.sh SOURCE_DIR WORK_DIR
SRC=$1
WORK=$2
rm -rf "$WORK"
mkdir -p "$WORK"
. "$SRC/tests/integration/common.sh"
cd "$WORK"

# The test's own vorg: a quick debug build of the programs only.
cmake -S "$SRC" -B build -DCMAKE_BUILD_TYPE=Debug -DVORG_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" >configure.out
grep -q "default prototypes: <prefix>/etc/yyparse.* else $PREFIX/etc/yyparse" configure.out ||
    fail "configure does not report where the prototypes are read: $(grep prototypes configure.out)"
cmake --build build -j 4 >build.out
cmake --install build >install.out 2>&1
for f in bin/vorg bin/vorg-yacc etc/yyparse.c etc/yyparse.cpp etc/yyparse.pas \
    share/man/man1/vorg.1 share/man/man1/vorg-yacc.1 share/doc/vorg/LICENSE \
    lib/cmake/vorg/vorgConfig.cmake \
    lib/cmake/vorg/vorgConfigVersion.cmake lib/cmake/vorg/vorgAddParser.cmake; do
    [ -f "$PREFIX/$f" ] || fail "not installed: $f"
done
! grep -q -i warning install.out || fail "installing into the configured prefix warns"

# The version is the project's, in both programs.
version=$(sed -n 's/^project(vorg VERSION \([0-9.]*\).*/\1/p' "$SRC/CMakeLists.txt")
[ "$("$PREFIX/bin/vorg" --version)" = "vorg $version" ] || fail "vorg --version"
[ "$("$PREFIX/bin/vorg-yacc" --version)" = "vorg-yacc (vorg) $version" ] ||
    fail "vorg-yacc --version"

# Each language's default prototype: the installed file, the file under ROOTDIR, and the
# built-in copy when the installed file is missing (the parser is then the same, and no #line
# directive names the missing file).
printf '%%{\n%%}\n%%%%\ns : ;\n' >g.y
mkdir -p root/etc
for lang in c "cpp -LC" "pas -LP"; do
    set -- $lang
    ext=$1
    opt=${2:-}
    "$PREFIX/bin/vorg" $opt -l g.y
    cp ytab.$ext installed-$ext.txt
    cp "$PREFIX/etc/yyparse.$ext" saved
    printf 'installed$@$@\n' >"$PREFIX/etc/yyparse.$ext"
    "$PREFIX/bin/vorg" $opt g.y
    grep -q '^installed' ytab.$ext || fail "$ext: the installed prototype is not read"
    printf 'from the root$@$@\n' >root/etc/yyparse.$ext
    ROOTDIR=$WORK/root "$PREFIX/bin/vorg" $opt g.y
    grep -q '^from the root' ytab.$ext || fail "$ext: ROOTDIR does not override the prefix"
    rm "$PREFIX/etc/yyparse.$ext"
    "$PREFIX/bin/vorg" $opt -l g.y
    same installed-$ext.txt ytab.$ext
    if [ $ext != pas ]; then
        "$PREFIX/bin/vorg" $opt g.y
        ! grep -q "^#line [0-9]* \"$PREFIX/etc/yyparse.$ext\"" ytab.$ext ||
            fail "$ext: line directives name the missing prototype"
    fi
    mv saved "$PREFIX/etc/yyparse.$ext"
done
# The help names the prototypes read.
"$PREFIX/bin/vorg" --help | grep -q "^The prototype for C++ code is $PREFIX/etc/yyparse.cpp.$" ||
    fail "the help does not name the installed prototype"
# Called through a symbolic link, vorg still reads the prototypes installed with it.
mkdir -p links
ln -sf "$PREFIX/bin/vorg" links/vorg
printf 'through the link$@$@\n' >"$PREFIX/etc/yyparse.c"
links/vorg g.y
grep -q '^through the link' ytab.c || fail "a link to vorg does not read the installed prototype"
cp "$SRC/etc/yyparse.c" "$PREFIX/etc/yyparse.c"

# Installed into another prefix than the configured one, without a warning: that vorg reads
# the prototypes installed with it, found from its own path; without them, those under the
# configured prefix; without those, the built-in copy.
ELSEWHERE=$WORK/elsewhere
cmake --install build --prefix "$ELSEWHERE" >elsewhere.out 2>&1
! grep -q -i warning elsewhere.out || fail "installing into another prefix warns"
for f in bin/vorg etc/yyparse.c etc/yyparse.cpp etc/yyparse.pas; do
    [ -f "$ELSEWHERE/$f" ] || fail "not installed into the other prefix: $f"
done
"$ELSEWHERE/bin/vorg" --help |
    grep -q "^The prototype for C++ code is $ELSEWHERE/etc/yyparse.cpp.$" ||
    fail "the help does not name the prototype of the other prefix"
printf 'elsewhere$@$@\n' >"$ELSEWHERE/etc/yyparse.c"
printf 'configured$@$@\n' >"$PREFIX/etc/yyparse.c"
"$ELSEWHERE/bin/vorg" g.y
grep -q '^elsewhere' ytab.c || fail "the other prefix's vorg does not read its own prototype"
grep -q "^#line 1 \"$ELSEWHERE/etc/yyparse.c\"" ytab.c || fail "the directives name another file"
rm "$ELSEWHERE/etc/yyparse.c"
"$ELSEWHERE/bin/vorg" g.y
grep -q '^configured' ytab.c || fail "without its own prototype, the configured one is not read"
mv "$PREFIX/etc/yyparse.c" saved
"$ELSEWHERE/bin/vorg" -l g.y
tail -n +2 installed-c.txt >expected.txt
tail -n +2 ytab.c >actual.txt
same expected.txt actual.txt
mv saved "$PREFIX/etc/yyparse.c"
cp "$SRC/etc/yyparse.c" "$PREFIX/etc/yyparse.c"

# The prefix of /usr, installed with DESTDIR: the prototypes go to /usr/etc, and the staged
# vorg reads them there from its own path. An explicit empty prototype root puts them in /etc,
# which vorg reads (where strace is at hand it shows the paths tried). The same build is
# reconfigured: only the file that holds the root is compiled again.
cmake -S "$SRC" -B build -DCMAKE_INSTALL_PREFIX=/usr >configure-usr.out
cmake --build build -j 4 >build-usr.out
DESTDIR=$WORK/dest cmake --install build >install-usr.out
for f in usr/bin/vorg usr/etc/yyparse.c usr/etc/yyparse.cpp usr/etc/yyparse.pas \
    usr/share/man/man1/vorg.1; do
    [ -f "dest/$f" ] || fail "not installed under DESTDIR: $f"
done
printf 'staged$@$@\n' >dest/usr/etc/yyparse.c
dest/usr/bin/vorg g.y
grep -q '^staged' ytab.c || fail "the staged vorg does not read the staged prototype"
cmake -S "$SRC" -B build -DCMAKE_INSTALL_PREFIX=/usr -DVORG_PROTOTYPE_ROOT= >configure-etc.out
grep -q "else /etc/yyparse" configure-etc.out || fail "an empty root does not map to /etc"
cmake --build build -j 4 >build-etc.out
DESTDIR=$WORK/dest-etc cmake --install build >install-etc.out
for f in usr/bin/vorg etc/yyparse.c etc/yyparse.cpp etc/yyparse.pas; do
    [ -f "dest-etc/$f" ] || fail "not installed under DESTDIR with the root /etc: $f"
done
"$WORK/dest-etc/usr/bin/vorg" g.y
if command -v strace >/dev/null; then
    strace -f -e trace=open,openat,stat,newfstatat,statx -o trace.out \
        "$WORK/dest-etc/usr/bin/vorg" g.y
    grep -q "\"$WORK/dest-etc/usr/etc/yyparse.c\"" trace.out ||
        fail "the root /etc: the prototype beside the program is not looked for first"
    grep -q '"/etc/yyparse.c"' trace.out || fail "the root /etc: /etc/yyparse.c is not read"
fi
echo ok
