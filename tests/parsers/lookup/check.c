// SPDX-License-Identifier: MIT
/* Checks a generated parser's lookup against a plain scan of its packed tables: the action of
   every state on every token (and on values no token has), the goto of every rule from every
   state, whether a state reduces without the token, and the rule entries that a state's record
   copies for its default. The file is included after the parser file; "yy" stands for the
   parser's prefix (the test rewrites it). */
static int yyplainaction(int state, int token) {
    int m, j, d;
    if (state >= YYNPACT) return state - YYDELTA;
    m = yypact[state];
    for (j = 0; yyact[m + j] >= 0 && yyact[m + j] >= token; j++)
        if (yyact[m + j] == token) return yyact[m - 1 - j];
    if (state >= YYNDEF) return YYrERROR;
    d = yydef[state];
    if (d >= 0) return d;
    for (j = ~d; yyex[j] >= 0 && yyex[j] != token; j += 2) {
    }
    return yyex[j + 1];
}

static int yyplaingoto(int r, int state) {
    int m = yypgo[r], j;
    for (j = 0; yygo[m + 1 + j] >= 0 && yygo[m + 1 + j] >= state; j++)
        if (yygo[m + 1 + j] == state) return ~yygo[m - 1 - j];
    return ~yygo[m];
}

/* Whether the plain tables let the state reduce without reading the token: no shifts and a
   default that is a plain reduction. */
static int yyplainnolook(int state) {
    int d;
    if (state >= YYNPACT) return 1;
    if (yyact[yypact[state]] >= 0 || state >= YYNDEF) return 0;
    d = yydef[state];
    return d >= 0 && d != YYrACCEPT && d != YYrERROR && d != YYrLR2;
}

/* Counts in bad whether the lookup and the plain scan differ on state s and the token. */
static void yysame(int s, int token, int* bad) {
    if (yyaction(s, token) != yyplainaction(s, token) && (*bad)++ < 10)
        printf("state %d token %d: %d, not %d\n", s, token, yyaction(s, token),
               yyplainaction(s, token));
}

/* Prints what was compared and the number of differences; the first differences. The tokens
   tried: every value up to the largest one in the tables plus one (at most 70,000), each larger
   value of the tables with its neighbours, and a few odd values. */
int yycheck(void) {
    int s, t, r, k, i, top = 0, bad = 0, nolook = 0, cells = 0, dense;
    const int odd[] = {1 << 20, 65535, 65536, 32767, 32768};
    const int nact = (int)(sizeof yyact / sizeof yyact[0]),
              nex = (int)(sizeof yyex / sizeof yyex[0]);
    for (i = 0; i < nact; i++)
        if (yyact[i] > top) top = yyact[i];
    for (i = 0; i < nex; i += 2)
        if (yyex[i] > top) top = yyex[i];
    dense = top < 70000 ? top + 1 : 70000;
    for (i = 0; i < YYNCOMB; i++) cells += yycomb[2 * i] >= 0;
    for (s = 0; s < yynstate; s++) {
        for (t = 0; t <= dense; t++) yysame(s, t, &bad);
        for (i = 0; i < 5; i++) yysame(s, odd[i], &bad);
        for (i = 0; i < nact + nex; i++) {
            int v = i < nact ? yyact[i] : yyex[i - nact];
            if (v > dense && v < 0x7fffffff) {
                yysame(s, v - 1, &bad);
                yysame(s, v, &bad);
                yysame(s, v + 1, &bad);
            }
        }
        nolook += yyrow[8 * s] == YYNOLOOK;
        if ((yyrow[8 * s] == YYNOLOOK) != yyplainnolook(s) && bad++ < 10)
            printf("state %d: %s the token\n", s, yyplainnolook(s) ? "reads" : "does not read");
        for (k = 0; k < 4; k++)
            if (yyrow[8 * s + 2 + k] != yyrule[4 * yyrow[8 * s + 1] + k] && bad++ < 10)
                printf("state %d: entry %d of its default rule differs\n", s, k);
    }
    for (r = 0; r < yynrule; r++) {
        int len = r == YYrACCEPT || r == YYrERROR || r == YYrLR2 ? -1 : yyrlen[r];
        if ((yyrule[4 * r] != len || yyrule[4 * r + 1] != (yyrlen[r] ? 1 - yyrlen[r] : 0)) &&
            bad++ < 10)
            printf("rule %d: length %d, not %d\n", r, yyrule[4 * r], len);
        for (s = 0; s < yynstate; s++)
            if (yygoto(r, s) != yyplaingoto(r, s) && bad++ < 10)
                printf("rule %d state %d: goto %d, not %d\n", r, s, yygoto(r, s),
                       yyplaingoto(r, s));
    }
    printf("yy: %d states (%d reduce without the token), %d rules, tokens to %d, %d of %d cells "
           "used, %d differences\n",
           yynstate, nolook, yynrule, top, cells, YYNCOMB, bad);
    return bad;
}
