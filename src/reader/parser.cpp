// The grammar-file parser: a table-driven LALR(1) parser over the productions of gram.y, with
// the packed tables of gram_tables.inc, 150-entry stacks and three-token error recovery. Each
// reduction performs the operation of its production (the numbers are gram.y's rule numbers).
#include "driver/diagnostics.h"
#include "driver/memory.h"
#include "driver/settings.h"
#include "output/header.h"
#include "output/parser_output.h"
#include "reader/operations.h"
#include "reader/reader.h"
#include "reader/scanner.h"

namespace vorg {

namespace {
#include "reader/gram_tables.inc"
}

constexpr int STACK_DEPTH = 150;

// What the parse does after a reduction: go on, or end with success or failure.
enum Outcome { GO_ON, SUCCEED, FAIL };

// The operation of production p; yv[0] is the value of its first element, value the value of
// the new phrase (preset to that first value).
static Outcome perform(int p, const int* yv, int& value) {
    switch (p) {
    case 1:
        if (nerrors) return FAIL;
        finish_grammar();
        return SUCCEED;
    case 5:
        declare_names(yv[0], yv[1]);
        break;
    case 6:
        set_prefix(lextext);
        break;
    case 7:
        set_start_symbol(lextext);
        break;
    case 8:
        copy_code_block(parserfile);
        break;
    case 9:
        set_prefix(nullptr);
        read_union();
        break;
    case 14:
        ident_kind = KIND_VARIABLE;
        break;
    case 15:
        value = 0;
        break;
    case 16:
        value = find_type(lextext);
        if (value == 0) value = add_type(lextext);
        break;
    case 17:
        append_symbol(yv[0]);
        break;
    case 18:
        append_symbol(yv[2]);
        break;
    case 21:
        if (yv[0] > 0 && tokens[yv[0]].value == 0) set_token_value(yv[0], next_token_value++);
        break;
    case 22:
        set_token_value(yv[0], yv[1]);
        break;
    case 23:
        if (tracelevel == 1) std::printf("see LITERAL %s\n", lextext);
        value = newsym(lextext, KIND_TOKEN, yv[0]);
        if (in_rules && is_token(value) && tokens[value].value == 0)
            tokens[value].value = next_token_value++;
        break;
    case 24:
        if (tracelevel == 1) std::printf("see ID %s\n", lextext);
        value = newsym(lextext, ident_kind, 0);
        break;
    case 25:
        begin_rules();
        break;
    case 26:
        std::fputs("\n%%", actiontext);
        break;
    case 27:
        copy_code_block(actiontext);
        std::fputs("\n%%", actiontext);
        break;
    case 32:
        if (tracelevel == 1) std::printf("see %s:\n", lextext);
        begin_rule(lextext);
        break;
    case 33:
    case 34:
        finish_rule(current_lhs);
        break;
    case 35:
        warn("Warning: missing ; at end of rule");
        break;
    case 40:
    case 41:
        append_symbol(make_midrule());
        break;
    case 51:
        append_symbol(yv[0]);
        break;
    case 52:
        append_symbol(yv[1]);
        break;
    case 53:
        set_rule_prec(yv[1]);
        break;
    case 57:
        copy_action('}');
        action_seen = true;
        break;
    case 58:
        copy_action(';');
        action_seen = true;
        break;
    case 59:
        close_set(+1);
        break;
    case 60:
        close_set(-1);
        break;
    case 61:
        open_set();
        break;
    case 63:
        add_to_set(yv[1]);
        break;
    case 66:
        copy_user_code();
        break;
    }
    return GO_ON;
}

// The shift of token in state s (s below YYNPACT): the target state, or -1 for none. The
// keys run down from yyact[yypact[s]], each action mirrored below the centre.
static int shift_target(int s, int token) {
    int m = yypact[s];
    for (int j = 0; yyact[m + j] >= 0 && yyact[m + j] >= token; j++)
        if (yyact[m + j] == token) return ~yyact[m - 1 - j];
    return -1;
}

// The state entered on the left side of mapped rule r from the uncovered state s.
static int goto_target(int r, int s) {
    int m = yypgo[r];
    for (int j = 0; yygo[m + 1 + j] >= 0 && yygo[m + 1 + j] >= s; j++)
        if (yygo[m + 1 + j] == s) return ~yygo[m - 1 - j];
    return ~yygo[m];
}

// The parse loop. Simple states (YYNPACT and above) reduce at once, and a state reads a token
// only when it has shifts or exceptions to choose from, so every operation that reads the
// grammar file or lextext runs before the next token is scanned.
int parse_grammar() {
    int* states = xnew<int>(STACK_DEPTH);
    int* values = xnew<int>(STACK_DEPTH);
    int top = -1;
    int state = YYS0, value = 0;
    int token = -1, tokval = 0; // the waiting token (-1: none) and its value
    int errflag = 0;            // tokens still to shift before recovery is over
    Outcome result = GO_ON;
    auto read_token = [&] {
        if (token < 0) {
            token = scan();
            if (token < 0) token = T_END;
            tokval = lexval;
        }
    };

    while (result == GO_ON) {
        // Push the current state and value.
        if (++top >= STACK_DEPTH) {
            count_error("Parser stack overflow");
            result = FAIL;
            break;
        }
        states[top] = state;
        values[top] = value;
        for (;;) {
            int rule; // mapped index to reduce by, or -1 after a shift
            if (state >= YYNPACT) {
                rule = state - YYDELTA;
            } else {
                rule = -1;
                if (yyact[yypact[state]] >= 0) {
                    read_token();
                    int target = shift_target(state, token);
                    if (target >= 0) {
                        state = target;
                        value = tokval;
                        token = -1;
                        if (errflag) errflag--;
                        break;
                    }
                }
                if (state >= YYNDEF) {
                    rule = 1;
                } else if (yydef[state] >= 0) {
                    rule = yydef[state];
                } else {
                    read_token();
                    int i = ~yydef[state];
                    while (yyex[i] >= 0 && yyex[i] != token) i += 2;
                    rule = yyex[i + 1];
                }
            }
            if (rule == 0) {
                result = SUCCEED;
                break;
            }
            if (rule != 1) {
                int n = yyrlen[rule];
                top -= n;
                value = n > 0 ? values[top + 1] : 0;
                result = perform(yyrmap[rule], &values[top + 1], value);
                state = goto_target(rule, states[top]);
                break;
            }
            // A syntax error. Right after a recovery the offending token is dropped and the
            // same state tried again; otherwise the stack is cut back to a state that shifts
            // error.
            if (errflag == 3) {
                read_token();
                if (token == T_END) {
                    result = FAIL;
                    break;
                }
                token = -1;
                continue;
            }
            if (errflag == 0) count_error("Syntax error");
            errflag = 3;
            while (top >= 0 && (states[top] >= YYNPACT || shift_target(states[top], T_ERROR) < 0))
                top--;
            if (top < 0) {
                result = FAIL;
                break;
            }
            state = shift_target(states[top], T_ERROR);
            value = 0;
            break;
        }
    }
    xdelete(states, STACK_DEPTH);
    xdelete(values, STACK_DEPTH);
    return result == SUCCEED ? 0 : 1;
}

} // namespace vorg
