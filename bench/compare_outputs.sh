#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves that two vorg binaries write the same bytes: runs both on a corpus of grammars with
# several option sets and compares every file written, standard output, standard error and the
# exit status. Time and memory figures of -m and of the traces are masked; everything else
# (counters, tables, listings, messages, traces, the temp files kept by -z) must be identical.
#
#   bench/compare_outputs.sh REF_VORG NEW_VORG [--fuzz-step K] [--jobs J]
#
# With COMPARE_PROTO=DIR every run takes its prototype from DIR (yyparse.c, yyparse.cpp and
# yyparse.pas by the run's language, as -P), so that a change to the shipped prototypes can be
# left out: with the prototypes of the commit before, the two binaries must agree.
#
# REF_VORG is a build of the commit before a change, NEW_VORG the build with it; for example
#   git archive BASE | tar -x -C /tmp/ref && cmake -S /tmp/ref -B /tmp/ref/b -DBUILD_TESTING=OFF
#   cmake --build /tmp/ref/b -j4 --target vorg && bench/compare_outputs.sh /tmp/ref/b/vorg build/vorg
# The corpus: examples/, tests/parsers/grammars/, every tests/cases/*/in/*.y, every K-th file
# of fuzz/corpus (default 5) and synthetic grammars written by bench_phases (needs
# build/bench/bench_phases or BENCH_PHASES=path), bench/language_grammars.py and this script
# (N-token grammars). The reference outputs are cached per binary under COMPARE_CACHE
# (default /tmp/vorg-compare-cache). Exit status 0 when all outputs agree.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { sed -n 2,20p "$0"; exit 2; }
ref=$(realpath "$1")
new=$(realpath "$2")
shift 2
step=5
jobs=4
while [ $# -gt 0 ]; do
  case $1 in
  --fuzz-step) step=$2; shift 2 ;;
  --jobs) jobs=$2; shift 2 ;;
  *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
bench=${BENCH_PHASES:-$here/build/bench/bench_phases}
work=$(mktemp -d /tmp/vorg-compare.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"

# The corpus, one file per grammar, named so that names never collide.
n=0
add() { cp "$1" "$work/corpus/$(printf %04d $n)_$(basename "$1")"; n=$((n + 1)); }
for f in "$here"/examples/*.y "$here"/examples/pascal/*.y "$here"/tests/parsers/grammars/*.y "$here"/bench/grammars/*.y \
  "$here"/tests/cases/*/in/*.y; do
  [ -f "$f" ] && add "$f"
done
i=0
for f in "$here"/fuzz/corpus/*; do
  [ $((i % step)) -eq 0 ] && add "$f"
  i=$((i + 1))
done
tokens_grammar() { # N tokens, one alternative per token
  local N=$1 out=$2
  {
    printf '%%token'
    for ((k = 1; k <= N; k++)); do printf ' t%d' $k; done
    printf '\n%%%%\ns :'
    for ((k = 1; k <= N; k++)); do [ $k -gt 1 ] && printf ' |'; printf ' t%d' $k; done
    printf ' ;\n'
  } >"$out"
}
tokens_grammar 300 "$work/corpus/syn_tokens300.y"
tokens_grammar 3000 "$work/corpus/syn_tokens3000.y"
python3 "$here/bench/language_grammars.py" modules 8 >"$work/corpus/syn_modules8.y"
python3 "$here/bench/language_grammars.py" modules 60 >"$work/corpus/syn_modules60.y"
python3 "$here/bench/language_grammars.py" sql 40 >"$work/corpus/syn_sql40.y"
python3 "$here/bench/language_grammars.py" sql 300 >"$work/corpus/syn_sql300.y"
if [ -x "$bench" ]; then
  "$bench" 40 --write "$work/corpus/syn_families40.y" >/dev/null
  "$bench" 250 --write "$work/corpus/syn_families250.y" >/dev/null
  "$bench" 8 --shape chains --write "$work/corpus/syn_chains8.y" >/dev/null
else
  echo "note: $bench missing, synthetic family and chain grammars skipped" >&2
fi

# One run: options in a fresh directory; records status, stdout, stderr and every file left.
run_one() { # vorg outdir grammar tag options...
  local vorg=$1 out=$2 g=$3 tag=$4
  shift 4
  local d="$out/$(basename "$g").$tag"
  mkdir -p "$d"
  cp "$g" "$d/g.y"
  (cd "$d" && PATH="$vorg:$PATH" timeout 120 vorg "$@" g.y >stdout 2>stderr; echo $? >status)
  # Mask the figures that measure time or memory; rename temp files, whose names carry the pid.
  sed -i -E -e 's/^([A-Z][A-Za-z -]+) \([0-9-]+, [0-9-]+K\)$/\1 (T, MK)/' \
    -e 's/^Memory: max = [0-9]+K$/Memory: max = MK/' \
    -e 's/^[0-9]+ seconds, final mem = [0-9]+K$/T seconds, final mem = MK/' \
    -e 's/^(States \([0-9]+\), [0-9]+ misses), mem = [0-9-]+$/\1, mem = M/' \
    -e 's/0x[0-9a-f]+/0xADDR/g' "$d/stdout"
  local f
  for f in "$d"/*; do # the listings, whatever a grammar names them
    [ -f "$f" ] && sed -i -E -e 's/^Memory: max = [0-9]+K$/Memory: max = MK/' \
      -e 's/^[0-9]+ seconds, final mem = [0-9]+K$/T seconds, final mem = MK/' "$f"
  done
  for f in "$d"/vor*; do [ -e "$f" ] && mv "$f" "$d/temp_$(basename "$f" | sed -E 's/^(vor.)[^.]*/\1/')"; done
  rm -f "$d/g.y"
}
export -f run_one

proto=${COMPARE_PROTO:+$(realpath "$COMPARE_PROTO")}
p_c=${proto:+-P $proto/yyparse.c} p_cpp=${proto:+-P $proto/yyparse.cpp} p_pas=${proto:+-P $proto/yyparse.pas}
jobs_for() { # vorg outdir
  local vorg=$1 out=$2 g size
  for g in "$work"/corpus/*; do
    size=$(stat -c %s "$g")
    echo "$vorg $out $g c $p_c -d"
    echo "$vorg $out $g cpp $p_cpp -LC"
    echo "$vorg $out $g pas $p_pas -LP"
    echo "$vorg $out $g list $p_c -v -m"
    echo "$vorg $out $g lr2 $p_c -2 -V listing -d -p xx"
    echo "$vorg $out $g stats $p_c -m -q"
    if [ "$size" -lt 20000 ]; then
      for z in 1 2 3 4 5 6 7; do echo "$vorg $out $g z$z $p_c -z $z -v"; done
    fi
  done
}
# Every run calls the binary as "vorg" (the parser's first comment and the listing's first line
# name the program as it was called). The reference outputs are kept in a cache per binary.
# The key covers the corpus as well (its files are numbered, so a grammar added to the test
# cases renumbers the rest) and the prototypes the runs read.
cache=${COMPARE_CACHE:-/tmp/vorg-compare-cache}/$( (cat "$ref" "$0"; ls "$work/corpus"; cat "$work"/corpus/*; env | grep '^ROOTDIR='; [ -n "$proto" ] && cat "$proto"/yyparse.*) | sha1sum | cut -c1-16)-$step
for side in ref new; do
  vorg=$ref
  [ $side = new ] && vorg=$new
  mkdir -p "$work/bin-$side"
  ln -s "$vorg" "$work/bin-$side/vorg"
  if [ $side = ref ] && [ -d "$cache" ]; then
    ln -s "$cache" "$work/ref"
    continue
  fi
  mkdir -p "$work/$side"
  jobs_for "$work/bin-$side" "$work/$side" | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _
  if [ $side = ref ]; then
    mkdir -p "$(dirname "$cache")"
    cp -r "$work/ref" "$cache.tmp" && mv "$cache.tmp" "$cache"
  fi
done
if diff -r "$work/ref/" "$work/new/" >"$work/diff.txt"; then
  echo "identical: $(ls "$work/corpus" | wc -l) grammars, $(find -L "$work/ref" -type f | wc -l) files"
else
  grep '^diff\|^Only' "$work/diff.txt" | head -20
  head -60 "$work/diff.txt"
  echo "grammars that differ:" $(grep '^diff\|^Only' "$work/diff.txt" |
    sed -E 's#.*/(ref|new)/([0-9]+_[^/ :]*)\.y\..*#\2#' | sort -u)
  echo "DIFFERENT: $(grep -c '^diff\|^Only' "$work/diff.txt") files differ"
  exit 1
fi
