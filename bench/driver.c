// SPDX-License-Identifier: MIT
/* The driver of every parser the benchmark times: the C parser and the C++ parser that vorg
   writes, and the matrix baseline (baseline.c). Written in the common subset of C99 and C++17
   so that it is compiled with each parser in its own language.

     PARSER time TOKENS REPS      reads the token stream TOKENS (32-bit token values, ending
                                  with 0) into memory, then calls yyparse REPS times on it and
                                  prints "tokens N ns T1 T2 ..." with the time of each call
     PARSER start TOKENS          reads the token stream and parses it once, whatever the
                                  outcome (for timing the whole process on a short input)
     PARSER filter CANDIDATES TARGET OUT
                                  parses each line of CANDIDATES (token values separated by
                                  blanks) alone, appends the accepted ones to OUT until it
                                  holds TARGET tokens, checks that the whole of OUT parses as
                                  one input and prints "accepted A rejected R tokens N"

   yylex only hands out the next token of the stream held in memory; yylval stays 0. */
#ifndef __cplusplus
#define _POSIX_C_SOURCE 200809L /* clock_gettime */
#endif
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#ifdef __cplusplus
int yylex();
void yyerror(const char* message);
int yyparse();
#else
int yylex(void);
void yyerror(const char* message);
int yyparse(void);
#endif

#ifdef BENCH_BASELINE
/* The baseline reads the parser file named by the environment and expands its tables. */
void baseline_prepare(const char* parser_file);
#endif

static int* stream;        /* the token values, ending with 0 */
static long stream_length; /* tokens before the 0 */
static long stream_at;     /* the next token to hand out */
static long errors;        /* syntax errors reported in this parse */

int yylex(void) {
    return stream_at < stream_length ? stream[stream_at++] : 0;
}

void yyerror(const char* message) {
    (void)message;
    errors++;
}

static void fail(const char* what, const char* name) {
    fprintf(stderr, "bench driver: %s '%s'\n", what, name);
    exit(2);
}

/* Grows the stream to hold at least n more tokens and the closing 0. */
static void reserve(long* capacity, long n) {
    int* bigger;
    if (stream_length + n + 1 <= *capacity) return;
    while (stream_length + n + 1 > *capacity) *capacity = *capacity ? 2 * *capacity : 1 << 16;
    bigger = (int*)realloc(stream, sizeof(int) * (size_t)*capacity);
    if (!bigger) fail("out of memory for", "the token stream");
    stream = bigger;
}

static void read_stream(const char* name) {
    FILE* f = fopen(name, "rb");
    long capacity = 0;
    size_t got;
    if (!f) fail("cannot read", name);
    for (;;) {
        reserve(&capacity, 1 << 16);
        got = fread(stream + stream_length, sizeof(int), (size_t)(capacity - stream_length - 1), f);
        if (got == 0) break;
        stream_length += (long)got;
    }
    fclose(f);
    while (stream_length > 0 && stream[stream_length - 1] == 0) stream_length--;
    stream[stream_length] = 0;
}

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

/* Parses the stream from its start; 0 when it was accepted without an error and every token
   was read. */
static int parse_all(void) {
    int result;
    stream_at = 0;
    errors = 0;
    result = yyparse();
    return result == 0 && errors == 0 && stream_at == stream_length ? 0 : 1;
}

static int time_runs(const char* tokens, int reps) {
    int i;
    read_stream(tokens);
    printf("tokens %ld ns", stream_length);
    for (i = 0; i < reps; i++) {
        long long start = now_ns(), took;
        int result = parse_all();
        took = now_ns() - start;
        if (result != 0) {
            printf("\n");
            fprintf(stderr,
                    "bench driver: the input was not accepted (%ld errors, %ld of %ld "
                    "tokens read)\n",
                    errors, stream_at, stream_length);
            return 1;
        }
        printf(" %lld", took);
    }
    printf("\n");
    return 0;
}

/* Reads one line of token values into the stream after its current end; the count read, or
   -1 at the end of the file. */
static long read_line(FILE* f, long* capacity) {
    long n = 0;
    int c, value = 0, digits = 0;
    for (;;) {
        c = getc(f);
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = 1;
            continue;
        }
        if (digits) {
            reserve(capacity, n + 1);
            stream[stream_length + n++] = value;
            value = digits = 0;
        }
        if (c == '\n') return n;
        if (c == EOF) return n ? n : -1;
    }
}

static int filter(const char* candidates, long target, const char* out) {
    FILE* in = fopen(candidates, "r");
    FILE* o;
    long capacity = 0, accepted = 0, rejected = 0, kept, n;
    int* saved;
    if (!in) fail("cannot read", candidates);
    reserve(&capacity, 1);
    while (stream_length < target && (n = read_line(in, &capacity)) >= 0) {
        /* Parse the new sentence alone: shift the stream's view to it for the moment. */
        kept = stream_length;
        saved = stream;
        stream += kept;
        stream_length = n;
        stream[n] = 0;
        if (n > 0 && parse_all() == 0) {
            accepted++;
            kept += n;
        } else {
            rejected++;
        }
        stream = saved;
        stream_length = kept;
        stream[stream_length] = 0;
    }
    fclose(in);
    if (parse_all() != 0) {
        fprintf(stderr,
                "bench driver: the accepted sentences do not parse as one input (%ld "
                "errors, stopped at token %ld of %ld)\n",
                errors, stream_at, stream_length);
        return 1;
    }
    o = fopen(out, "wb");
    if (!o) fail("cannot write", out);
    if (fwrite(stream, sizeof(int), (size_t)stream_length + 1, o) != (size_t)stream_length + 1)
        fail("cannot write", out);
    fclose(o);
    printf("accepted %ld rejected %ld tokens %ld\n", accepted, rejected, stream_length);
    return 0;
}

int main(int argc, char** argv) {
#ifdef BENCH_BASELINE
    const char* parser_file = getenv("BENCH_PARSER_FILE");
    if (!parser_file) fail("no parser file in", "BENCH_PARSER_FILE");
    baseline_prepare(parser_file);
#endif
    if (argc == 4 && strcmp(argv[1], "time") == 0) return time_runs(argv[2], atoi(argv[3]));
    if (argc == 3 && strcmp(argv[1], "start") == 0) {
        read_stream(argv[2]);
        (void)parse_all();
        return 0;
    }
    if (argc == 5 && strcmp(argv[1], "filter") == 0) return filter(argv[2], atol(argv[3]), argv[4]);
    fprintf(stderr, "usage: %s time TOKENS REPS | start TOKENS | filter CANDIDATES TARGET OUT\n",
            argv[0]);
    return 2;
}
