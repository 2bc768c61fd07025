#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes synthetic grammars shaped like real languages, for timing and measuring vorg.

    bench/language_grammars.py modules N   # N modules of statements, each with its own
                                           # expression ladder, lists, optional parts, empty
                                           # rules and mid-rule actions (N=60: ~3,400 rules)
    bench/language_grammars.py sql N       # N statement kinds over one shared expression
                                           # grammar with a deep precedence ladder, so that
                                           # most states carry a large closure (N=300: ~3,400
                                           # rules)
The grammar goes to standard output.
"""
import sys


def emit(tokens, rules):
    print("%token " + " ".join(sorted(tokens)))
    print("%%")
    for lhs, alts in rules:
        print(f"{lhs} : " + "\n\t| ".join(a if a else "/* empty */" for a in alts) + "\n\t;")


def modules(count):
    tokens, rules = set(), []
    alt = lambda lhs, *alts: rules.append((lhs, list(alts)))
    ops = ["'+'", "'-'", "'*'", "'/'", "'%'", "'<'", "'>'", "'&'", "'|'", "'^'"]
    alt("program", "stmts")
    alt("stmts", "", "stmts stmt")
    top = []
    for m in range(count):
        M = f"m{m}"
        kws = [f"K{m}_{i}" for i in range(12)]
        tokens.update(kws)
        tokens.update([f"ID{m}", f"NUM{m}", f"STR{m}"])
        top.append(f"stmt_{M}")
        forms = []
        for i, k in enumerate(kws[:8]):
            f = [k, f"opt_name_{M}", f"'(' args_{M} ')'" if i % 2 else f"expr_{M}_0",
                 f"opt_where_{M}" if i % 3 == 0 else "", "';'"]
            if i % 4 == 1:
                f.insert(2, "{ $$ = 0; }")
            forms.append(" ".join(x for x in f if x))
        forms.append(f"{kws[8]} ID{m} '=' expr_{M}_0 ';'")
        forms.append(f"{kws[9]} '{{' block_{M} '}}'")
        forms.append(f"{kws[10]} expr_{M}_0 {kws[11]} stmt_{M} opt_else_{M}")
        alt(f"stmt_{M}", *forms)
        alt(f"block_{M}", "", f"block_{M} stmt_{M}")
        alt(f"opt_else_{M}", "", f"{kws[8]} stmt_{M}")
        alt(f"opt_name_{M}", "", f"ID{m}", f"ID{m} '.' ID{m}")
        alt(f"opt_where_{M}", "", f"{kws[11]} expr_{M}_0",
            f"{kws[11]} expr_{M}_0 {kws[9]} args_{M}")
        alt(f"args_{M}", "", f"arg_list_{M}")
        alt(f"arg_list_{M}", f"expr_{M}_0", f"arg_list_{M} ',' expr_{M}_0")
        levels = 6
        for lv in range(levels):
            alt(f"expr_{M}_{lv}",
                f"expr_{M}_{lv} {ops[(lv * 2 + m) % len(ops)]} expr_{M}_{lv + 1}",
                f"expr_{M}_{lv} {ops[(lv * 2 + 1 + m) % len(ops)]} expr_{M}_{lv + 1}",
                f"expr_{M}_{lv + 1}")
        nxt = (m + 1) % count
        alt(f"expr_{M}_{levels}", f"ID{m}", f"NUM{m}", f"STR{m}", f"'(' expr_{M}_0 ')'",
            f"'-' expr_{M}_{levels}", f"ID{m} '(' args_{M} ')'", f"ID{m} '[' expr_{M}_0 ']'",
            f"expr_{M}_{levels} '.' ID{m}", f"ref_{M}")
        alt(f"ref_{M}", f"{kws[0]} '(' expr_m{nxt}_0 ')'")
    alt("stmt", *top, "error ';'")
    emit(tokens, rules)


def sql(kinds):
    tokens, rules = set(), []
    alt = lambda lhs, *alts: rules.append((lhs, list(alts)))
    levels = 14
    ops = [f"OP{i}" for i in range(2 * levels)]
    tokens.update(ops)
    tokens.update(["ID", "NUM", "STR", "LP", "RP", "COMMA", "SEMI", "DOT", "NOT", "CASE",
                   "WHEN", "THEN", "ELSE", "END", "NULLK", "IN", "BETWEEN", "AND2", "EXISTS",
                   "SELECT", "FROM", "WHERE"])
    alt("script", "", "script stmt SEMI")
    stmts = []
    for k in range(kinds):
        K = [f"KW{k}_{i}" for i in range(6)]
        tokens.update(K)
        stmts.append(f"s{k}")
        alt(f"s{k}", f"{K[0]} name opt_cols{k} {K[1]} expr_list opt_w{k}",
            f"{K[0]} {K[2]} name LP expr_list RP", f"{K[3]} name {K[4]} expr opt_w{k}",
            f"{K[5]} opt_cols{k} query")
        alt(f"opt_cols{k}", "", "LP name_list RP", f"{K[2]} ID")
        alt(f"opt_w{k}", "", "WHERE expr", f"{K[4]} expr {K[1]} expr")
    alt("stmt", *stmts)
    alt("name", "ID", "ID DOT ID")
    alt("name_list", "name", "name_list COMMA name")
    alt("expr_list", "expr", "expr_list COMMA expr")
    alt("query", "SELECT expr_list FROM name opt_where", "LP query RP")
    alt("opt_where", "", "WHERE expr")
    alt("expr", "e0")
    for lv in range(levels):
        alt(f"e{lv}", f"e{lv} {ops[2 * lv]} e{lv + 1}", f"e{lv} {ops[2 * lv + 1]} e{lv + 1}",
            f"e{lv + 1}")
    alt(f"e{levels}", "primary", f"NOT e{levels}", f"OP0 e{levels}")
    alt("primary", "name", "NUM", "STR", "NULLK", "LP expr RP", "LP query RP",
        "name LP args RP", "CASE whens opt_else END", "EXISTS LP query RP",
        "primary IN LP expr_list RP", "primary BETWEEN primary AND2 primary")
    alt("args", "", "expr_list")
    alt("whens", "WHEN expr THEN expr", "whens WHEN expr THEN expr")
    alt("opt_else", "", "ELSE expr")
    emit(tokens, rules)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("modules", "sql"):
        sys.exit(__doc__)
    {"modules": modules, "sql": sql}[sys.argv[1]](int(sys.argv[2]))
