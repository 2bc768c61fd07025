# SPDX-License-Identifier: MIT
# The parser and header files are written to new files beside their targets and renamed into
# place when the run succeeds: modes as a plain creation would give them, a replaced file's
# mode kept, symbolic links and devices written through, nothing left beside the targets.
printf '%%token A\n%%%%\ns : A ;\n%%%%\nint yylex(void) { return 0; }\nvoid yyerror(const char *m) { (void)m; }\nint main(void) { return yyparse(); }\n' >g.y
printf '%%token A\n%%%%\ns : : ;\n' >bad.y
mode() { stat -c %a "$1"; }
leftovers() { ls -A "${1:-.}" | grep -q '^vor[ph]' && fail "a new output file was left in ${1:-.}" || true; }

# New files: the umask decides, as for any file a program creates.
(umask 022 && gen c g.y -d)
[ "$(mode ytab.c) $(mode ytab.h)" = "644 644" ] || fail "umask 022 gave $(mode ytab.c) $(mode ytab.h)"
rm ytab.c ytab.h
(umask 077 && gen c g.y -d)
[ "$(mode ytab.c) $(mode ytab.h)" = "600 600" ] || fail "umask 077 gave $(mode ytab.c) $(mode ytab.h)"
build c first

# A replaced file keeps its permission bits and gets the new text.
echo old >ytab.c
chmod 640 ytab.c
gen c g.y
[ "$(mode ytab.c)" = 640 ] || fail "the replaced parser has mode $(mode ytab.c)"
grep -q yyparse ytab.c || fail "the parser was not replaced"
leftovers

# A file the user may not write is not replaced behind their back (root may write anything).
if [ "$(id -u)" != 0 ]; then
    echo old >ytab.c
    chmod 444 ytab.c
    ! gen c g.y 2>err.txt || fail "a read-only parser file was replaced"
    grep -qx 'Cannot write parser file "ytab.c": Permission denied' err.txt || fail "no message for a read-only parser file"
    [ "$(cat ytab.c)" = old ] || fail "the read-only parser file changed"
    rm -f ytab.c
fi

# In another directory: the new file is made there, and a failed run leaves the old one.
mkdir sub
echo old >sub/p.c
! gen c bad.y -o sub/p.c 2>/dev/null || fail "a syntax error succeeded"
[ "$(cat sub/p.c)" = old ] || fail "a failed run changed sub/p.c"
leftovers sub
gen c g.y -o sub/p.c
grep -q yyparse sub/p.c || fail "sub/p.c was not replaced"
leftovers sub

# A symbolic link stays a link; the file it names gets the parser.
echo old >real.c
ln -s real.c link.c
gen c g.y -o link.c
[ -L link.c ] || fail "the link was replaced by a file"
grep -q yyparse real.c || fail "the linked file was not written"

# Devices and pipes are written directly.
# (The first line shows the command, the directives back to the file's own lines its name.)
body() { tail -n +2 "$1" | grep -v '^#line'; }
gen c g.y -o /dev/stdout >out.c
[ "$(body out.c)" = "$(body real.c)" ] || fail "-o /dev/stdout differs from a file"
grep -q '^#line [0-9]* "/dev/stdout"$' out.c || fail "the directives do not name /dev/stdout"
[ "$(gen c g.y -o /dev/stdout | grep -c yyparse)" -gt 0 ] || fail "nothing came through a pipe"
leftovers
