/* Checks a generated parser's lookup of actions and gotos against a plain scan of its
   tables, for every state and token and for every rule and state. The file is included
   after the parser file; "yy" stands for the parser's prefix (the test rewrites it). */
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

/* Prints the number of mapped runs and of differences; the differences. */
int yycheck(void) {
    int s, t, r, i, top = 0, bad = 0, shifts = 0, gotos = 0, dense = 0, comb;
    for (i = 0; i < (int)(sizeof yyact / sizeof yyact[0]); i++)
        if (yyact[i] > top) top = yyact[i];
    for (i = 0; i < (int)(sizeof yyex / sizeof yyex[0]); i += 2)
        if (yyex[i] > top) top = yyex[i];
#ifdef __cplusplus
    for (s = 0; s < YYNPACT; s++) shifts += yylength(yyruns.actlen, s) != 0;
    for (r = 0; r < yynrule; r++) gotos += yylength(yyruns.golen, r) != 0;
    for (s = 0; s < YYNPACT; s++) dense += yylength(yyruns.actlen, s) == YYDENSE;
    for (r = 0; r < yynrule; r++) dense += yylength(yyruns.golen, r) == YYDENSE;
    comb = !yyruns.gobase.empty();
#else
    yymapall();
    for (s = 0; s < YYNPACT && yyactlen; s++) shifts += yyactlen[s] != 0;
    for (r = 0; r < yynrule && yygolen; r++) gotos += yygolen[r] != 0;
    for (s = 0; s < YYNPACT && yyactlen; s++) dense += yyactlen[s] == YYDENSE;
    for (r = 0; r < yynrule && yygolen; r++) dense += yygolen[r] == YYDENSE;
    comb = yygobase != NULL;
#endif
    for (s = 0; s < yynstate; s++)
        for (t = 0; t <= top + 1; t++)
            if (yyaction(s, t) != yyplainaction(s, t) && bad++ < 10)
                printf("state %d token %d: %d, not %d\n", s, t, yyaction(s, t), yyplainaction(s, t));
    for (r = 0; r < yynrule; r++)
        for (s = 0; s < yynstate; s++)
            if (yygoto(r, s) != yyplaingoto(r, s) && bad++ < 10)
                printf("rule %d state %d: goto %d, not %d\n", r, s, yygoto(r, s), yyplaingoto(r, s));
    printf("yy: %d states with long shift runs and %d rules with long goto runs (%d with a map), "
           "gotos %s, %d states, tokens to %d, %d differences\n",
           shifts, gotos, dense, comb ? "in the comb" : "in their runs", yynstate, top, bad);
    return bad;
}
