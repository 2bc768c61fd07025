# SPDX-License-Identifier: MIT
# Stress runs of the example parsers in one language (STRESS_LANG c or cpp), sourced by
# stress_c.sh and stress_cpp.sh inside c_run.sh (its gen, build, run helpers). Inputs come
# from stress_gen.c at test time: 1,000,000 tokens of valid input, 100,000 levels of nesting
# (the stacks overflow with their clear message at the default YYMAXDEPTH and grow with a
# larger one), an error at the innermost level (recovery pops the whole nest), and random
# lexeme and byte streams. The C parsers are always built with AddressSanitizer and UBSan,
# the C++ ones in the sanitizer build of the project; a crash, a sanitizer report or a hang
# fails the test. The time limit only catches hangs.
# STRESS_SEEDS=N runs N random streams of each kind instead of the few CI runs.
lang=$STRESS_LANG
seeds=${STRESS_SEEDS:-5}
# C parsers always run under the sanitizers, C++ ones when STRESS_SANITIZE is set (the
# sanitizer build of the project sets it).
SAN="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
[ $lang = c ] || SAN="-O1 $SAN" # the C++ stacks are vectors: too slow unoptimised
[ $lang = c ] || [ -n "${STRESS_SANITIZE:-}" ] || SAN="-O1"
# One build serves both stack limits: YYMAXDEPTH is read from the environment when the
# parser starts (STRESS_DEPTH, else the prototype's default of 10000).
DEPTH='-DYYMAXDEPTH=(getenv("STRESS_DEPTH") ? atoi(getenv("STRESS_DEPTH")) : 10000)'
export UBSAN_OPTIONS=halt_on_error=1:exitcode=87:print_stacktrace=1
gcc -std=c99 -O2 -o stress_gen "$SRC/tests/parsers/stress_gen.c"

# srun PROGRAM INPUT: runs the parser under the hang guard into out.txt and err.txt and sets
# status; a crash, a sanitizer report or a hang fails the test at once.
srun() {
    status=0
    timeout 120 "./$1" <"$2" >out.txt 2>err.txt || status=$?
    if [ $status -ge 86 ]; then # 86, 87: the sanitizers; 124: the time limit; 128+: signals
        head -c 4000 err.txt >&2
        fail "$lang $1 on $2: crashed, hung or reported by a sanitizer (status $status)"
    fi
}

# expect_tail PROGRAM INPUT STATUS LINE...: the run ends with STATUS and the given last lines.
expect_tail() {
    local program=$1 input=$2 want=$3
    shift 3
    srun "$program" "$input"
    printf '%s\n' "$@" >want.txt
    tail -n $# out.txt >last.txt
    same want.txt last.txt
    [ "$status" = "$want" ] || fail "$lang $program on $input: status $status, expected $want"
}

for example in calc types midrule minic; do
    # The parsers of types and minic keep heap values that recovery pops or that the
    # example never frees by design: leaks are checked where all heap is the parser's own.
    case $example in
    calc | midrule) export ASAN_OPTIONS=exitcode=86:detect_leaks=1 ;;
    *) export ASAN_OPTIONS=exitcode=86:detect_leaks=0 ;;
    esac
    rm -f ytab.*
    gen $lang "$SRC/examples/$example.y" >gen.out 2>&1 || { cat gen.out; fail "vorg failed on $example"; }
    build $lang $example $SAN "$DEPTH"
    for kind in long deep deeperr; do ./stress_gen $example $kind >$kind.in; done

    # 1,000,000 tokens: accepted, with the last line of the input's output.
    case $example in
    midrule) last='list of 1 items' ;;
    *) last=999 ;;
    esac
    expect_tail $example long.in 0 "$last"
    ! grep -q "error\|overflow" out.txt || fail "$lang $example: an error on valid input"

    # 100,000 levels: the default stacks stop with the overflow message, large ones grow.
    case $example in
    calc)
        expect_tail $example deep.in 1 'parser stack overflow'
        export STRESS_DEPTH=1000000
        expect_tail $example deep.in 0 1 7
        expect_tail $example deeperr.in 0 'syntax error' 7
        ;;
    types) # no nesting in this grammar: a sum of 100,000 terms, reduced as it goes
        expect_tail $example deep.in 0 100000 7
        expect_tail $example deeperr.in 0 'syntax error' 7
        ;;
    midrule) # each level prints a line as wide as its depth: only the overflow is run
        expect_tail $example deep.in 1 'parser stack overflow'
        ;;
    minic)
        expect_tail $example deep.in 1 'line 1: parser stack overflow' 'not run: 0 error(s)'
        export STRESS_DEPTH=1000000
        expect_tail $example deep.in 0 1
        expect_tail $example deeperr.in 1 'line 1: syntax error' 'not run: 1 error(s)'
        ./stress_gen minic errors >errors.in # more errors than 16 bits count: none is lost
        expect_tail $example errors.in 1 'not run: 65536 error(s)'
        ;;
    esac
    unset STRESS_DEPTH

    # Random streams: each parse ends (accepted, rejected, or the example's own exit 2).
    for kind in random bytes; do
        for seed in $(seq 1 $seeds); do
            ./stress_gen $example $kind $seed >r.in
            srun $example r.in
            [ $status -le 2 ] || fail "$lang $example $kind seed $seed: status $status"
        done
    done
done
