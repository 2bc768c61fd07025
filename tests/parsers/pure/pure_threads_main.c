// SPDX-License-Identifier: MIT
/* Three parses of the pure calculator at once, in three threads, each many times over; every
   result must be the one a parse alone gives. With TRACE, all three write their traces. */
#define _POSIX_C_SOURCE 200809L
#include <pthread.h>
#include <stdio.h>
#include HEADER

typedef struct {
    const char *text;
    int first, lines, errors; /* the expected first value, good lines and errors */
    int wrong;                /* the rounds whose results differed */
} Job;

static void *work(void *arg) {
    Job *job = (Job *)arg;
    int round;
    for (round = 0; round < 300; round++) {
        Calc calc;
        const char *cursor = job->text;
        calc.text = job->text;
        calc.lines = calc.errors = 0;
        yyparse(&calc, &cursor);
        if (calc.lines != job->lines || calc.errors != job->errors ||
            (calc.lines > 0 && calc.results[0] != job->first))
            job->wrong++;
    }
    return NULL;
}

int main(void) {
    Job jobs[3] = {{"1 + 2 * 3; 4 + ; 5;", 7, 2, 1, 0},
                   {"(1 + 2) * 3; 2 * (3 + 4) - 1; 9 / 3;", 9, 3, 0, 0},
                   {"+ 1; 2 2; 3 * 3;", 9, 1, 2, 0}};
    pthread_t threads[3];
    int i;
#ifdef TRACE
    yydebug = 1; /* the three traces go to standard error at once */
#endif
    for (i = 0; i < 3; i++) pthread_create(&threads[i], NULL, work, &jobs[i]);
    for (i = 0; i < 3; i++) pthread_join(threads[i], NULL);
    for (i = 0; i < 3; i++) printf("parse %d: %d rounds wrong\n", i + 1, jobs[i].wrong);
    return 0;
}
