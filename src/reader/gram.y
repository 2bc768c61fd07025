/* SPDX-License-Identifier: MIT */
/* The grammar of vorg's own grammar files, with the operation of every production as its
   action. vorg turns this file into gram_tables.inc (the packed tables, the constants and
   the action switch perform()) with the prototype gram_proto.cpp.in; parser.cpp runs the
   parse loop over them. Regenerate with the CMake target regen-grammar. The numbers in the
   comments are the rule numbers (YYr1 .. YYr108); $n is a value on the parser's stack (the
   SymbolId of a symbol, the type number of a tag, the code or number of a token) and $$ the
   value of the phrase, preset to $1. */

/* Token values 257 .. 285 in this order, as the scanner returns them. */
%token IDENT C_IDENT LCURL LEFT RIGHT NONASSOC LITERAL MARK
%token NUMBER PREC START TOKEN TYPE UNION PREFIX
%token EXPECT NAME_PREFIX PRECEDENCE EMPTY SWITCH FILE_OPTION CODE DEFINE PARAM DESTRUCTOR
%token REQUIRE INITIAL_ACTION PRINTER UNAVAILABLE

%start spec

%%

/* 1 */
spec            : definitions first_mark rules_head rule_list tail
                    {
                        write_destructors(rc);
                        if (diag.nerrors) return FAIL;
                        finish_grammar(rc);
                        return SUCCEED;
                    }
                ;
/* 2 3 4 */
definitions     :
                | definitions definition
                | error
                ;
/* 5 6 7 8 9 */
definition      : decl_keyword tag name_list    { declare_names(rc, $1, $2); }
                | PREFIX IDENT                  { set_prefix(rc, rd.lextext); }
                | START IDENT                   { set_start_symbol(rc, rd.lextext); }
                | LCURL                         { copy_code_block(rc, cfg.files.parserfile); }
                | UNION '{'                     { set_prefix(rc, nullptr); read_union(rc); }
                ;
/* 10 11 12 13 14: the value is the keyword's code */
decl_keyword    : TOKEN                         { rd.declaring = $1; }
                | LEFT                          { rd.declaring = $1; }
                | RIGHT                         { rd.declaring = $1; }
                | NONASSOC                      { rd.declaring = $1; }
                | TYPE
                    {
                        rd.declaring = $1;
                        rd.ident_kind = KIND_VARIABLE;
                    }
                ;
/* 15 16 */
tag             :                               { $$ = 0; }
                | '<' IDENT '>'
                    {
                        $$ = find_type(gr, rd.lextext);
                        if ($$ == 0) $$ = add_type(gr, rd.lextext);
                    }
                ;
/* 17 18 */
name_list       : name_number                   { append_symbol(rd, $1); }
                | name_list opt_comma name_number
                                                { append_symbol(rd, $3); }
                ;
/* 19 20 */
opt_comma       :
                | ','
                ;
/* 21 22: a token about to get its alias (the lookahead) gets its value with the alias */
name_number     : symbol
                    {
                        if ($1 > 0 && gr.tokens[$1].value == 0 && !alias_follows(rc, $1))
                            set_token_value(rc, $1, rd.next_token_value++);
                    }
                | symbol NUMBER                 { set_token_value(rc, $1, $2); }
                ;
/* 23 24 */
symbol          : LITERAL
                    {
                        if (tracing(diag, 1, 1)) std::printf("see LITERAL %s\n", rd.lextext);
                        $$ = literal_symbol(rc, rd.lextext, $1);
                        if (rd.in_rules && is_token($$) && gr.tokens[$$].value == 0)
                            gr.tokens[$$].value = rd.next_token_value++;
                    }
                | IDENT
                    {
                        if (tracing(diag, 1, 1)) std::printf("see ID %s\n", rd.lextext);
                        $$ = ident_symbol(rc, rd.lextext);
                    }
                ;
/* 25 */
first_mark      : MARK                          { begin_rules(rc); }
                ;
/* 26 27: the separator between the rules-head code block and the action cases */
rules_head      :                               { std::fputs("\n%%", rd.actiontext); }
                | LCURL
                    { copy_code_block(rc, rd.actiontext); std::fputs("\n%%", rd.actiontext); }
                ;
/* 28 29 */
rule_list       : rule
                | rule_list rule
                ;
/* 30 31 */
rule            : rule_lhs alternatives rule_end
                | error
                ;
/* 32 */
rule_lhs        : C_IDENT
                    {
                        if (tracing(diag, 1, 1)) std::printf("see %s:\n", rd.lextext);
                        begin_rule(rc, rd.lextext);
                    }
                ;
/* 33 34 */
alternatives    : body                          { finish_rule(rc, rd.current_lhs); }
                | alternatives '|' body         { finish_rule(rc, rd.current_lhs); }
                ;
/* 35 36 */
rule_end        :                               { missing_semicolon(rc); }
                | ';'
                ;
/* 37 38 39 */
body            :
                | last_part
                | mid_parts last_part
                ;
/* 40 41 */
mid_parts       : mid_part                      { append_symbol(rd, make_midrule(rc)); }
                | mid_parts mid_part            { append_symbol(rd, make_midrule(rc)); }
                ;
/* 42 43 */
mid_part        : extra
                | symbols extra
                ;
/* 44 45 46 47 48 */
last_part       : prec_part action
                | extra
                | prec_part
                | symbols extra
                | symbols
                ;
/* 49 50 */
symbols         : symbol_seq prec_part
                | symbol_seq
                ;
/* 51 52 */
symbol_seq      : symbol                        { append_symbol(rd, $1); }
                | symbol_seq symbol             { append_symbol(rd, $2); }
                ;
/* 53 */
prec_part       : PREC symbol                   { set_rule_prec(rc, $2); }
                ;
/* 54 55 56 */
extra           : action
                | lookahead_set set_marker action
                | lookahead_set
                ;
/* 57 58 */
action          : '{'                           { copy_action(rc, '}'); rd.action_seen = true; }
                | '='                           { copy_action(rc, ';'); rd.action_seen = true; }
                ;
/* 59 60 */
lookahead_set   : '[' set_open set_members ']'  { close_set(rc, +1); }
                | '[' '^' set_open set_members ']'
                                                { close_set(rc, -1); }
                ;
/* 61 */
set_open        :                               { open_set(rc); }
                ;
/* 62 63 */
set_members     :
                | set_members symbol            { add_to_set(rc, $2); }
                ;
/* 64: reduced before '{' and '=', so a set directly followed by an action forms one part
   with it (55) rather than ending a part of its own (56) */
set_marker      : [ '{' '=' ]
                ;
/* 65 66 */
tail            :                               { end_rules(rc); }
                | MARK
                    {
                        end_rules(rc);
                        copy_user_code(rc);
                    }
                ;

/* The directives of the widely used generators' notation (the dialect), continuing the
   nonterminals above with further alternatives. */
/* 67 */
definition      : dialect_directive
                ;
/* 68 */
decl_keyword    : PRECEDENCE                    { rd.declaring = $1; }
                ;
/* 69 70: %empty stands among the symbols; finish_rule rejects it beside others */
symbol_seq      : EMPTY                         { rd.empty_seen = true; }
                | symbol_seq EMPTY              { rd.empty_seen = true; }
                ;
/* 71 72 73 74 75 76 77 78 79 */
dialect_directive
                : EXPECT NUMBER                 { set_expect(cfg, $1, $2); }
                | NAME_PREFIX opt_equals LITERAL
                                                { set_name_prefix(rc, rd.lextext); }
                | SWITCH                        { set_switch(rc, $1); }
                | FILE_OPTION                   { set_file_option(rc, $1, nullptr); }
                | FILE_OPTION opt_equals LITERAL
                                                { set_file_option(rc, $1, rd.lextext); }
                | CODE code_qualifier '{'       { copy_dialect_code(rc, $2); }
                | define_name define_value
                | param_head param_blocks
                | destructor_head destructor_targets
                ;
/* 80 81 */
opt_equals      :
                | '='
                ;
/* 82 83: the value is a CodePlace */
code_qualifier  :                               { $$ = CODE_PLAIN; }
                | IDENT                         { $$ = code_place(diag, rd.lextext); }
                ;
/* 84 */
define_name     : DEFINE IDENT                  { begin_define(rd, rd.lextext); }
                ;
/* 85 86 87 88 */
define_value    :                               { set_define(rc, nullptr); }
                | IDENT                         { set_define(rc, rd.lextext); }
                | LITERAL                       { set_define_literal(rc, rd.lextext, rd.lextext_len); }
                | '{'                           { set_define(rc, read_braced_text(rc).c_str()); }
                ;
/* 89 */
param_head      : PARAM                         { rd.param_kind = $1; }
                ;
/* 90 91 */
param_blocks    : param_block
                | param_blocks param_block
                ;
/* 92 */
param_block     : '{'                           { add_parameter(rc); }
                ;
/* 93 */
destructor_head : DESTRUCTOR '{'                { begin_destructor(rc); }
                ;
/* 94 95 */
destructor_targets
                : destructor_target
                | destructor_targets destructor_target
                ;
/* 96 97 98 99 100 */
destructor_target
                : IDENT                         { add_destructor_target(cfg, "", rd.lextext); }
                | LITERAL                       { add_destructor_target(cfg, "", rd.lextext); }
                | '<' IDENT '>'                 { add_destructor_target(cfg, "<", rd.lextext); }
                | '<' '*' '>'                   { add_destructor_target(cfg, "<", "*"); }
                | '<' '>'                       { add_destructor_target(cfg, "<", ""); }
                ;
/* 101 102: %union NAME { ... }, the value type's tag in the compatible interface */
definition      : UNION union_tag '{'           { set_prefix(rc, nullptr); read_union(rc); }
                ;
union_tag       : IDENT                         { cfg.dialect.union_tag = rd.lextext; }
                ;
/* 103 104 105 106 107 108: %require (any version), %initial-action, %printer and the
   directives vorg has no meaning for */
dialect_directive
                : REQUIRE LITERAL
                | INITIAL_ACTION '{'            { set_initial_action(rc); }
                | printer_head destructor_targets
                | UNAVAILABLE                   { unavailable(rc, $1, nullptr); }
                | UNAVAILABLE LITERAL           { unavailable(rc, $1, rd.lextext); }
                ;
printer_head    : PRINTER '{'                   { begin_printer(rc); }
                ;
