#!/bin/bash
# Builds vorg configured for a scratch prefix, installs it there and checks what was installed:
# the programs, the prototypes, the manual pages and the CMake package, and that the installed
# vorg reads its prototypes from the prefix (ROOTDIR overriding it, the built-in copy serving
# when the file is missing). Then the same build configured for /usr, installed with DESTDIR:
# the prototypes go to /etc and vorg reads them there. Usage: install.sh SOURCE_DIR WORK_DIR
SRC=$1
WORK=$2
rm -rf "$WORK"
mkdir -p "$WORK"
. "$SRC/tests/integration/common.sh"
cd "$WORK"

# The test's own vorg: a quick debug build of the programs only.
cmake -S "$SRC" -B build -DCMAKE_BUILD_TYPE=Debug -DVORG_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" >configure.out
grep -q "default prototypes: $PREFIX/etc/yyparse" configure.out ||
    fail "configure does not report the prototype root"
cmake --build build -j 4 >build.out
cmake --install build >install.out 2>&1
for f in bin/vorg bin/vorg-yacc etc/yyparse.c etc/yyparse.cpp etc/yyparse.pas \
    share/man/man1/vorg.1 share/man/man1/vorg-yacc.1 lib/cmake/vorg/vorgConfig.cmake \
    lib/cmake/vorg/vorgConfigVersion.cmake lib/cmake/vorg/vorgAddParser.cmake; do
    [ -f "$PREFIX/$f" ] || fail "not installed: $f"
done
! grep -q -i warning install.out || fail "installing into the configured prefix warns"

# Each language's default prototype: the installed file, the file under ROOTDIR, and the
# built-in copy when the installed file is missing (the parser is then the same, and its
# #line directives still name the installed path).
printf '%%{\n%%}\n%%%%\ns : ;\n' >g.y
mkdir -p root/etc
for lang in c "cpp -LC" "pas -LP"; do
    set -- $lang
    ext=$1
    opt=${2:-}
    "$PREFIX/bin/vorg" $opt -l g.y
    cp ytab.$ext installed.txt
    cp "$PREFIX/etc/yyparse.$ext" saved
    printf 'installed$@$@\n' >"$PREFIX/etc/yyparse.$ext"
    "$PREFIX/bin/vorg" $opt g.y
    grep -q '^installed' ytab.$ext || fail "$ext: the installed prototype is not read"
    printf 'from the root$@$@\n' >root/etc/yyparse.$ext
    ROOTDIR=$WORK/root "$PREFIX/bin/vorg" $opt g.y
    grep -q '^from the root' ytab.$ext || fail "$ext: ROOTDIR does not override the prefix"
    rm "$PREFIX/etc/yyparse.$ext"
    "$PREFIX/bin/vorg" $opt -l g.y
    same installed.txt ytab.$ext
    if [ $ext != pas ]; then
        # The built-in copy's lines count as the parser file's own: no directive names the
        # missing file.
        "$PREFIX/bin/vorg" $opt g.y
        ! grep -q "^#line [0-9]* \"$PREFIX/etc/yyparse.$ext\"" ytab.$ext ||
            fail "$ext: line directives name the missing prototype"
    fi
    mv saved "$PREFIX/etc/yyparse.$ext"
done

# Installed under another prefix than configured: vorg says where it will look.
cmake --install build --prefix "$WORK/elsewhere" >elsewhere.out 2>&1
grep -q "ROOTDIR=$WORK/elsewhere" elsewhere.out || fail "no warning for another prefix"

# A prefix of /usr reads /etc/yyparse.c, and the prototypes are installed there (the same build
# reconfigured: only the file that holds the root is compiled again).
cmake -S "$SRC" -B build -DCMAKE_INSTALL_PREFIX=/usr >configure-usr.out
grep -q "default prototypes: /etc/yyparse" configure-usr.out || fail "/usr does not map to /etc"
cmake --build build -j 4 >build-usr.out
DESTDIR=$WORK/dest cmake --install build >install-usr.out
for f in usr/bin/vorg etc/yyparse.c etc/yyparse.cpp etc/yyparse.pas usr/share/man/man1/vorg.1; do
    [ -f "dest/$f" ] || fail "not installed under DESTDIR: $f"
done
# The file is missing here, so the built-in copy serves; where strace is at hand it shows the
# path vorg tried first.
"$WORK/dest/usr/bin/vorg" g.y
if command -v strace >/dev/null; then
    strace -f -e trace=open,openat -o trace.out "$WORK/dest/usr/bin/vorg" g.y
    grep -q '"/etc/yyparse.c"' trace.out || fail "/usr: the prototype is not /etc/yyparse.c"
fi
echo ok
