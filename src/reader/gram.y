/* The grammar of vorg's own grammar files. The reader's parser (parser.cpp) is driven by
   tables computed from this file (gram_tables.inc); each action names the operation that
   parser.cpp performs when the production is reduced, and the production numbers in the
   comments are the rule numbers the dispatcher switches on. */

%token IDENT C_IDENT LCURL LEFT RIGHT NONASSOC LITERAL MARK NUMBER PREC START TOKEN TYPE UNION PREFIX

%start spec

%%

spec            : definitions first_mark rules_head rule_list tail
                    { /* 1: fail when nerrors, else finish_grammar and accept */ }
                ;
definitions     : /* 2 */
                | definitions definition        /* 3 */
                | error                         /* 4 */
                ;
definition      : decl_keyword tag name_list    { /* 5: declare_names($1, $2) */ }
                | PREFIX IDENT                  { /* 6: set_prefix(text) */ }
                | START IDENT                   { /* 7: set_start_symbol(text) */ }
                | LCURL                         { /* 8: copy_code_block(parser file) */ }
                | UNION '{'                     { /* 9: set_prefix(none); read_union */ }
                ;
decl_keyword    : TOKEN                         /* 10 */
                | LEFT                          /* 11 */
                | RIGHT                         /* 12 */
                | NONASSOC                      /* 13 */
                | TYPE                          { /* 14: ident_kind := variable */ }
                ;
tag             :                               { /* 15: $$ = 0 */ }
                | '<' IDENT '>'                 { /* 16: find_type or add_type(text) */ }
                ;
name_list       : name_number                   { /* 17: append $1 to symbol_list */ }
                | name_list opt_comma name_number
                                                { /* 18: append $3 to symbol_list */ }
                ;
opt_comma       : /* 19 */
                | ','                           /* 20 */
                ;
name_number     : symbol                        { /* 21: automatic token value */ }
                | symbol NUMBER                 { /* 22: set_token_value($1, $2) */ }
                ;
symbol          : LITERAL                       { /* 23: newsym(text, token, value) */ }
                | IDENT                         { /* 24: newsym(text, ident_kind, 0) */ }
                ;
first_mark      : MARK                          { /* 25: begin_rules */ }
                ;
rules_head      :                               { /* 26: append the separator */ }
                | LCURL                         { /* 27: copy_code_block(action text) */ }
                ;
rule_list       : rule                          /* 28 */
                | rule_list rule                /* 29 */
                ;
rule            : rule_lhs alternatives rule_end /* 30 */
                | error                         /* 31 */
                ;
rule_lhs        : C_IDENT                       { /* 32: begin_rule(text) */ }
                ;
alternatives    : body                          { /* 33: finish_rule */ }
                | alternatives '|' body         { /* 34: finish_rule */ }
                ;
rule_end        :                               { /* 35: warn missing ; */ }
                | ';'                           /* 36 */
                ;
body            : /* 37 */
                | last_part                     /* 38 */
                | mid_parts last_part           /* 39 */
                ;
mid_parts       : mid_part                      { /* 40: append make_midrule() */ }
                | mid_parts mid_part            { /* 41: append make_midrule() */ }
                ;
mid_part        : extra                         /* 42 */
                | symbols extra                 /* 43 */
                ;
last_part       : prec_part action              /* 44 */
                | extra                         /* 45 */
                | prec_part                     /* 46 */
                | symbols extra                 /* 47 */
                | symbols                       /* 48 */
                ;
symbols         : symbol_seq prec_part          /* 49 */
                | symbol_seq                    /* 50 */
                ;
symbol_seq      : symbol                        { /* 51: append $1 to symbol_list */ }
                | symbol_seq symbol             { /* 52: append $2 to symbol_list */ }
                ;
prec_part       : PREC symbol                   { /* 53: set_rule_prec($2) */ }
                ;
extra           : action                        /* 54 */
                | lookahead_set set_marker action /* 55 */
                | lookahead_set                 /* 56 */
                ;
action          : '{'                           { /* 57: copy_action('}') */ }
                | '='                           { /* 58: copy_action(';') */ }
                ;
lookahead_set   : '[' set_open set_members ']'  { /* 59: close_set(+1) */ }
                | '[' '^' set_open set_members ']'
                                                { /* 60: close_set(-1) */ }
                ;
set_open        :                               { /* 61: open_set */ }
                ;
set_members     : /* 62 */
                | set_members symbol            { /* 63: add_to_set($2) */ }
                ;
set_marker      : [ '{' '=' ]                   /* 64: wins over 56 before an action */
                ;
tail            : /* 65 */
                | MARK                          { /* 66: copy_user_code */ }
                ;
