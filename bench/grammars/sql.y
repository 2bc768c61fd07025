/* A subset of SQL written for the benchmark from the language's published grammar notation:
   queries (WITH, SELECT with DISTINCT, FROM lists, inner, outer, cross and natural joins, ON
   and USING, WHERE, GROUP BY with ROLLUP, CUBE and GROUPING SETS, HAVING, WINDOW, UNION,
   INTERSECT and EXCEPT, ORDER BY, LIMIT, OFFSET and FETCH), subqueries (scalar, derived
   tables, IN, EXISTS, ANY, ALL), value and search expressions (CASE, CAST, functions with
   DISTINCT, FILTER and OVER), INSERT (with ON CONFLICT and RETURNING), UPDATE and DELETE,
   and DDL (CREATE TABLE, INDEX, VIEW, SCHEMA and SEQUENCE, ALTER TABLE, DROP, TRUNCATE),
   transactions and privileges. Expressions are resolved by precedence; a parenthesised
   query is always a subquery (a query's own terms are not parenthesised). No actions.
   Conflicts: a cast to TIME or TIMESTAMP at the end of the query of CREATE VIEW or CREATE
   TABLE AS, followed by WITH: the WITH is read as the type's WITH TIME ZONE. */
%token IDENT INTEGER_LIT DECIMAL_LIT STRING_LIT PARAM CONCAT_OP NE_OP LE_OP GE_OP TYPECAST
%token ACTION ADD ALL ALTER ALWAYS ANY AS ASC AUTHORIZATION BEGIN_P BIGINT BLOB BOOLEAN_P BY
%token CACHE CASCADE CASE CAST CHAR_P CHARACTER CHECK COLLATE COLUMN COMMIT CONCURRENTLY
%token CONFLICT CONSTRAINT COUNT CREATE CROSS CUBE CURRENT_DATE CURRENT_TIMESTAMP CURRENT_P
%token CYCLE DATE_P DECIMAL_P DEFAULT DELETE_P DESC DISTINCT DO DOUBLE_P DROP ELSE END_P
%token ESCAPE EXCEPT EXISTS FALSE_P FETCH FILTER FIRST_P FLOAT_P FOLLOWING FOREIGN FROM FULL
%token GENERATED GRANT GROUP_P GROUPING HAVING IDENTITY IF_P ILIKE IN_P INCREMENT INDEX INNER
%token INSERT INT_P INTEGER INTERSECT INTERVAL INTO IS JOIN KEY LAST_P LEFT LIKE LIMIT
%token MAXVALUE MINVALUE NATURAL NEXT NO NOT NOTHING NULL_P NULLS NUMERIC OF OFFSET ON ONLY
%token OPTION OR ORDER OUTER OVER PARTITION PRECEDING PRECISION PRIMARY PRIVILEGES RANGE
%token REAL RECURSIVE REFERENCES RELEASE RENAME REPLACE RESTART RESTRICT RETURNING REVOKE
%token RIGHT ROLLBACK ROLLUP ROW ROWS SAVEPOINT SCHEMA SELECT SEQUENCE SET SETS SIMILAR
%token SMALLINT SOME START STORED TABLE TEMP TEMPORARY TEXT_P THEN TIME TIMESTAMP TO
%token TRANSACTION TRIGGER TRUE_P TRUNCATE TYPE_P UNBOUNDED UNION UNIQUE UNKNOWN UPDATE USAGE
%token USING VALUES VARCHAR VARYING VIEW WHEN WHERE WINDOW WITH WITHOUT WORK ZONE AND
%token BETWEEN PUBLIC LOCAL CASCADED CONTINUE_P FOR

%left UNION EXCEPT
%left INTERSECT
%left OR
%left AND
%right NOT
%left IS
%left '=' '<' '>' LE_OP GE_OP NE_OP
%left BETWEEN IN_P LIKE ILIKE SIMILAR ESCAPE
%left CONCAT_OP
%left '+' '-'
%left '*' '/' '%'
%left '^'
%right UMINUS
%left TYPECAST
%left '[' '.'
%start script
%%

script
	: statement ';'
	| script statement ';'
	;

statement
	: select_stmt
	| insert_stmt
	| update_stmt
	| delete_stmt
	| create_table_stmt
	| create_index_stmt
	| create_view_stmt
	| create_schema_stmt
	| create_sequence_stmt
	| alter_table_stmt
	| drop_stmt
	| truncate_stmt
	| transaction_stmt
	| grant_stmt
	| revoke_stmt
	;

/* ---- queries ---- */

select_stmt
	: query_expression opt_order_by opt_limit
	| WITH cte_list query_expression opt_order_by opt_limit
	| WITH RECURSIVE cte_list query_expression opt_order_by opt_limit
	;

cte_list
	: cte
	| cte_list ',' cte
	;

cte
	: IDENT AS '(' select_stmt ')'
	| IDENT '(' name_list ')' AS '(' select_stmt ')'
	;

query_expression
	: simple_select
	| values_clause
	| query_expression UNION opt_set_quantifier query_expression
	| query_expression EXCEPT opt_set_quantifier query_expression
	| query_expression INTERSECT opt_set_quantifier query_expression
	;

opt_set_quantifier
	: /* empty */
	| ALL
	| DISTINCT
	;

simple_select
	: SELECT opt_distinct select_list opt_from opt_where opt_group_by opt_having opt_window
	;

opt_distinct
	: /* empty */
	| ALL
	| DISTINCT
	| DISTINCT ON '(' expr_list ')'
	;

values_clause
	: VALUES row_list
	;

row_list
	: '(' expr_list ')'
	| row_list ',' '(' expr_list ')'
	;

select_list
	: '*'
	| select_items
	;

select_items
	: select_item
	| select_items ',' select_item
	;

select_item
	: a_expr
	| a_expr AS IDENT
	| a_expr IDENT
	| IDENT '.' '*'
	;

opt_from
	: /* empty */
	| FROM from_list
	;

from_list
	: table_ref
	| from_list ',' table_ref
	;

table_ref
	: table_primary
	| joined_table
	;

table_primary
	: qualified_name opt_alias
	| ONLY qualified_name opt_alias
	| subquery opt_alias
	| '(' joined_table ')' opt_alias
	| function_call opt_alias
	;

joined_table
	: table_ref CROSS JOIN table_primary
	| table_ref join_type JOIN table_primary join_qual
	| table_ref JOIN table_primary join_qual
	| table_ref NATURAL join_type JOIN table_primary
	| table_ref NATURAL JOIN table_primary
	;

join_type
	: INNER
	| LEFT
	| LEFT OUTER
	| RIGHT
	| RIGHT OUTER
	| FULL
	| FULL OUTER
	;

join_qual
	: ON a_expr
	| USING '(' name_list ')'
	;

opt_alias
	: /* empty */
	| IDENT
	| AS IDENT
	| IDENT '(' name_list ')'
	| AS IDENT '(' name_list ')'
	;

opt_where
	: /* empty */
	| WHERE a_expr
	;

opt_group_by
	: /* empty */
	| GROUP_P BY group_list
	;

group_list
	: group_item
	| group_list ',' group_item
	;

group_item
	: a_expr
	| ROLLUP '(' expr_list ')'
	| CUBE '(' expr_list ')'
	| GROUPING SETS '(' group_list ')'
	| '(' ')'
	;

opt_having
	: /* empty */
	| HAVING a_expr
	;

opt_window
	: /* empty */
	| WINDOW window_definitions
	;

window_definitions
	: IDENT AS '(' window_spec ')'
	| window_definitions ',' IDENT AS '(' window_spec ')'
	;

window_spec
	: opt_partition opt_order_by opt_frame
	| IDENT opt_partition opt_order_by opt_frame
	;

opt_partition
	: /* empty */
	| PARTITION BY expr_list
	;

opt_frame
	: /* empty */
	| ROWS frame_extent
	| RANGE frame_extent
	;

frame_extent
	: frame_bound
	| BETWEEN frame_bound AND frame_bound
	;

frame_bound
	: UNBOUNDED PRECEDING
	| UNBOUNDED FOLLOWING
	| CURRENT_P ROW
	| b_expr PRECEDING
	| b_expr FOLLOWING
	;

opt_order_by
	: /* empty */
	| ORDER BY sort_list
	;

sort_list
	: sort_item
	| sort_list ',' sort_item
	;

sort_item
	: a_expr opt_direction opt_nulls
	;

opt_direction
	: /* empty */
	| ASC
	| DESC
	;

opt_nulls
	: /* empty */
	| NULLS FIRST_P
	| NULLS LAST_P
	;

opt_limit
	: /* empty */
	| LIMIT a_expr
	| LIMIT ALL
	| LIMIT a_expr OFFSET a_expr
	| OFFSET a_expr opt_rows
	| OFFSET a_expr opt_rows FETCH first_or_next a_expr row_or_rows ONLY
	| FETCH first_or_next a_expr row_or_rows ONLY
	| FETCH first_or_next row_or_rows ONLY
	;

opt_rows
	: /* empty */
	| ROW
	| ROWS
	;

first_or_next
	: FIRST_P
	| NEXT
	;

row_or_rows
	: ROW
	| ROWS
	;

subquery
	: '(' select_stmt ')'
	;

/* ---- expressions ---- */

a_expr
	: c_expr
	| a_expr TYPECAST type_name
	| '+' a_expr %prec UMINUS
	| '-' a_expr %prec UMINUS
	| a_expr '+' a_expr
	| a_expr '-' a_expr
	| a_expr '*' a_expr
	| a_expr '/' a_expr
	| a_expr '%' a_expr
	| a_expr '^' a_expr
	| a_expr CONCAT_OP a_expr
	| a_expr '<' a_expr
	| a_expr '>' a_expr
	| a_expr '=' a_expr
	| a_expr LE_OP a_expr
	| a_expr GE_OP a_expr
	| a_expr NE_OP a_expr
	| a_expr AND a_expr
	| a_expr OR a_expr
	| NOT a_expr
	| a_expr LIKE a_expr
	| a_expr LIKE a_expr ESCAPE a_expr
	| a_expr NOT LIKE a_expr
	| a_expr NOT LIKE a_expr ESCAPE a_expr
	| a_expr ILIKE a_expr
	| a_expr NOT ILIKE a_expr
	| a_expr SIMILAR TO a_expr %prec SIMILAR
	| a_expr NOT SIMILAR TO a_expr %prec SIMILAR
	| a_expr IS NULL_P
	| a_expr IS NOT NULL_P
	| a_expr IS TRUE_P
	| a_expr IS NOT TRUE_P
	| a_expr IS FALSE_P
	| a_expr IS NOT FALSE_P
	| a_expr IS UNKNOWN
	| a_expr IS NOT UNKNOWN
	| a_expr IS DISTINCT FROM a_expr %prec IS
	| a_expr IS NOT DISTINCT FROM a_expr %prec IS
	| a_expr BETWEEN b_expr AND a_expr %prec BETWEEN
	| a_expr NOT BETWEEN b_expr AND a_expr %prec BETWEEN
	| a_expr IN_P subquery
	| a_expr IN_P '(' expr_list ')'
	| a_expr NOT IN_P subquery
	| a_expr NOT IN_P '(' expr_list ')'
	| a_expr comparison_op ANY subquery
	| a_expr comparison_op SOME subquery
	| a_expr comparison_op ALL subquery
	| EXISTS subquery
	;

comparison_op
	: '<'
	| '>'
	| '='
	| LE_OP
	| GE_OP
	| NE_OP
	;

/* The bounds of BETWEEN: no boolean operators, so its AND is unambiguous. */
b_expr
	: c_expr
	| b_expr TYPECAST type_name
	| '+' b_expr %prec UMINUS
	| '-' b_expr %prec UMINUS
	| b_expr '+' b_expr
	| b_expr '-' b_expr
	| b_expr '*' b_expr
	| b_expr '/' b_expr
	| b_expr '%' b_expr
	| b_expr '^' b_expr
	| b_expr CONCAT_OP b_expr
	;

c_expr
	: column_ref
	| literal
	| PARAM
	| '(' a_expr ')'
	| subquery
	| case_expr
	| function_call
	| function_call OVER '(' window_spec ')'
	| function_call OVER IDENT
	| CAST '(' a_expr AS type_name ')'
	| ROW '(' expr_list ')'
	| ROW '(' ')'
	| GROUPING '(' expr_list ')'
	| CURRENT_DATE
	| CURRENT_TIMESTAMP
	| c_expr '[' a_expr ']'
	;

column_ref
	: IDENT
	| IDENT '.' IDENT
	| IDENT '.' IDENT '.' IDENT
	;

literal
	: INTEGER_LIT
	| DECIMAL_LIT
	| STRING_LIT
	| TRUE_P
	| FALSE_P
	| NULL_P
	| DATE_P STRING_LIT
	| TIME STRING_LIT
	| TIMESTAMP STRING_LIT
	| INTERVAL STRING_LIT
	;

case_expr
	: CASE a_expr when_list opt_else END_P
	| CASE when_list opt_else END_P
	;

when_list
	: when_clause
	| when_list when_clause
	;

when_clause
	: WHEN a_expr THEN a_expr
	;

opt_else
	: /* empty */
	| ELSE a_expr
	;

function_call
	: function_name '(' ')'
	| function_name '(' func_args opt_order_by ')' opt_filter
	| function_name '(' DISTINCT func_args opt_order_by ')' opt_filter
	| function_name '(' ALL func_args opt_order_by ')' opt_filter
	| COUNT '(' '*' ')' opt_filter
	| COUNT '(' func_args ')' opt_filter
	| COUNT '(' DISTINCT func_args ')' opt_filter
	;

function_name
	: IDENT
	| IDENT '.' IDENT
	;

func_args
	: a_expr
	| func_args ',' a_expr
	;

opt_filter
	: /* empty */
	| FILTER '(' WHERE a_expr ')'
	;

expr_list
	: a_expr
	| expr_list ',' a_expr
	;

/* ---- types ---- */

type_name
	: simple_type
	| simple_type '[' ']'
	| simple_type '[' INTEGER_LIT ']'
	;

simple_type
	: INTEGER
	| INT_P
	| SMALLINT
	| BIGINT
	| REAL
	| FLOAT_P
	| FLOAT_P '(' INTEGER_LIT ')'
	| DOUBLE_P PRECISION
	| DECIMAL_P
	| DECIMAL_P '(' INTEGER_LIT ')'
	| DECIMAL_P '(' INTEGER_LIT ',' INTEGER_LIT ')'
	| NUMERIC
	| NUMERIC '(' INTEGER_LIT ')'
	| NUMERIC '(' INTEGER_LIT ',' INTEGER_LIT ')'
	| BOOLEAN_P
	| CHAR_P
	| CHAR_P '(' INTEGER_LIT ')'
	| CHARACTER
	| CHARACTER '(' INTEGER_LIT ')'
	| CHARACTER VARYING '(' INTEGER_LIT ')'
	| VARCHAR '(' INTEGER_LIT ')'
	| TEXT_P
	| BLOB
	| DATE_P
	| TIME opt_time_zone
	| TIME '(' INTEGER_LIT ')' opt_time_zone
	| TIMESTAMP opt_time_zone
	| TIMESTAMP '(' INTEGER_LIT ')' opt_time_zone
	| INTERVAL
	| qualified_name
	;

opt_time_zone
	: /* empty */
	| WITH TIME ZONE
	| WITHOUT TIME ZONE
	;

/* ---- data changes ---- */

insert_stmt
	: INSERT INTO qualified_name opt_alias_as insert_source opt_on_conflict opt_returning
	| INSERT INTO qualified_name opt_alias_as '(' name_list ')' insert_source opt_on_conflict
	  opt_returning
	;

opt_alias_as
	: /* empty */
	| AS IDENT
	;

insert_source
	: select_stmt
	| DEFAULT VALUES
	;

opt_on_conflict
	: /* empty */
	| ON CONFLICT opt_conflict_target DO NOTHING
	| ON CONFLICT opt_conflict_target DO UPDATE SET set_list opt_where
	;

opt_conflict_target
	: /* empty */
	| '(' name_list ')' opt_where
	| ON CONSTRAINT IDENT
	;

opt_returning
	: /* empty */
	| RETURNING select_list
	;

update_stmt
	: UPDATE opt_only qualified_name opt_alias SET set_list opt_from opt_where_current
	  opt_returning
	;

opt_only
	: /* empty */
	| ONLY
	;

set_list
	: set_item
	| set_list ',' set_item
	;

set_item
	: IDENT '=' a_expr
	| IDENT '=' DEFAULT
	| IDENT '.' IDENT '=' a_expr
	| '(' name_list ')' '=' '(' expr_list ')'
	| '(' name_list ')' '=' subquery
	;

opt_where_current
	: opt_where
	| WHERE CURRENT_P OF IDENT
	;

delete_stmt
	: DELETE_P FROM opt_only qualified_name opt_alias opt_using opt_where_current opt_returning
	;

opt_using
	: /* empty */
	| USING from_list
	;

/* ---- definitions ---- */

create_table_stmt
	: CREATE opt_temp TABLE opt_if_not_exists qualified_name '(' opt_table_elements ')'
	| CREATE opt_temp TABLE opt_if_not_exists qualified_name opt_column_names AS select_stmt
	  opt_with_data
	;

opt_column_names
	: /* empty */
	| '(' name_list ')'
	;

opt_with_data
	: /* empty */
	| WITH IDENT
	| WITH NO IDENT
	;

opt_temp
	: /* empty */
	| TEMP
	| TEMPORARY
	| LOCAL TEMP
	| LOCAL TEMPORARY
	;

opt_if_not_exists
	: /* empty */
	| IF_P NOT EXISTS
	;

opt_if_exists
	: /* empty */
	| IF_P EXISTS
	;

opt_table_elements
	: /* empty */
	| table_elements
	;

table_elements
	: table_element
	| table_elements ',' table_element
	;

table_element
	: column_def
	| table_constraint
	| LIKE qualified_name
	;

column_def
	: IDENT type_name column_constraints
	| IDENT type_name COLLATE IDENT column_constraints
	;

column_constraints
	: /* empty */
	| column_constraints column_constraint
	;

column_constraint
	: CONSTRAINT IDENT column_constraint_element
	| column_constraint_element
	;

column_constraint_element
	: NOT NULL_P
	| NULL_P
	| DEFAULT b_expr
	| PRIMARY KEY
	| UNIQUE
	| CHECK '(' a_expr ')'
	| REFERENCES qualified_name opt_column_names key_actions
	| GENERATED ALWAYS AS '(' a_expr ')' STORED
	| GENERATED ALWAYS AS IDENTITY
	| GENERATED BY DEFAULT AS IDENTITY
	;

table_constraint
	: CONSTRAINT IDENT table_constraint_element
	| table_constraint_element
	;

table_constraint_element
	: PRIMARY KEY '(' name_list ')'
	| UNIQUE '(' name_list ')'
	| CHECK '(' a_expr ')'
	| FOREIGN KEY '(' name_list ')' REFERENCES qualified_name opt_column_names key_actions
	;

key_actions
	: /* empty */
	| key_delete
	| key_update
	| key_delete key_update
	| key_update key_delete
	;

key_delete
	: ON DELETE_P key_action
	;

key_update
	: ON UPDATE key_action
	;

key_action
	: NO ACTION
	| RESTRICT
	| CASCADE
	| SET NULL_P
	| SET DEFAULT
	;

create_index_stmt
	: CREATE opt_unique INDEX opt_concurrently opt_if_not_exists opt_index_name ON
	  qualified_name opt_using_method '(' index_elements ')' opt_where
	;

opt_unique
	: /* empty */
	| UNIQUE
	;

opt_concurrently
	: /* empty */
	| CONCURRENTLY
	;

opt_index_name
	: /* empty */
	| IDENT
	;

opt_using_method
	: /* empty */
	| USING IDENT
	;

index_elements
	: index_element
	| index_elements ',' index_element
	;

index_element
	: IDENT opt_direction opt_nulls
	| '(' a_expr ')' opt_direction opt_nulls
	;

create_view_stmt
	: CREATE opt_temp VIEW qualified_name opt_column_names AS select_stmt opt_check_option
	| CREATE OR REPLACE opt_temp VIEW qualified_name opt_column_names AS select_stmt
	  opt_check_option
	;

opt_check_option
	: /* empty */
	| WITH CHECK OPTION
	| WITH CASCADED CHECK OPTION
	| WITH LOCAL CHECK OPTION
	;

create_schema_stmt
	: CREATE SCHEMA opt_if_not_exists IDENT
	| CREATE SCHEMA opt_if_not_exists IDENT AUTHORIZATION IDENT
	| CREATE SCHEMA opt_if_not_exists AUTHORIZATION IDENT
	;

create_sequence_stmt
	: CREATE opt_temp SEQUENCE opt_if_not_exists qualified_name sequence_options
	;

sequence_options
	: /* empty */
	| sequence_options sequence_option
	;

sequence_option
	: INCREMENT opt_by signed_integer
	| START opt_with signed_integer
	| MINVALUE signed_integer
	| MAXVALUE signed_integer
	| NO MINVALUE
	| NO MAXVALUE
	| CACHE INTEGER_LIT
	| CYCLE
	| NO CYCLE
	| AS simple_type
	;

opt_by
	: /* empty */
	| BY
	;

opt_with
	: /* empty */
	| WITH
	;

signed_integer
	: INTEGER_LIT
	| '-' INTEGER_LIT
	| '+' INTEGER_LIT
	;

alter_table_stmt
	: ALTER TABLE opt_if_exists opt_only qualified_name alter_commands
	| ALTER TABLE opt_if_exists opt_only qualified_name RENAME TO IDENT
	| ALTER TABLE opt_if_exists opt_only qualified_name RENAME opt_column IDENT TO IDENT
	| ALTER TABLE opt_if_exists opt_only qualified_name RENAME CONSTRAINT IDENT TO IDENT
	;

alter_commands
	: alter_command
	| alter_commands ',' alter_command
	;

alter_command
	: ADD column_def
	| ADD COLUMN opt_if_not_exists column_def
	| ADD table_constraint
	| DROP opt_column opt_if_exists IDENT opt_drop_behavior
	| DROP CONSTRAINT opt_if_exists IDENT opt_drop_behavior
	| ALTER opt_column IDENT SET DEFAULT a_expr
	| ALTER opt_column IDENT DROP DEFAULT
	| ALTER opt_column IDENT SET NOT NULL_P
	| ALTER opt_column IDENT DROP NOT NULL_P
	| ALTER opt_column IDENT TYPE_P type_name
	| ALTER opt_column IDENT TYPE_P type_name USING a_expr
	;

opt_column
	: /* empty */
	| COLUMN
	;

opt_drop_behavior
	: /* empty */
	| CASCADE
	| RESTRICT
	;

drop_stmt
	: DROP drop_kind opt_if_exists qualified_name_list opt_drop_behavior
	| DROP INDEX CONCURRENTLY opt_if_exists qualified_name_list opt_drop_behavior
	;

drop_kind
	: TABLE
	| VIEW
	| INDEX
	| SEQUENCE
	| SCHEMA
	;

truncate_stmt
	: TRUNCATE opt_table opt_only qualified_name_list opt_restart opt_drop_behavior
	;

opt_table
	: /* empty */
	| TABLE
	;

opt_restart
	: /* empty */
	| RESTART IDENTITY
	| CONTINUE_P IDENTITY
	;

transaction_stmt
	: BEGIN_P opt_transaction
	| START TRANSACTION
	| COMMIT opt_transaction
	| ROLLBACK opt_transaction
	| ROLLBACK opt_transaction TO opt_savepoint IDENT
	| SAVEPOINT IDENT
	| RELEASE opt_savepoint IDENT
	;

opt_transaction
	: /* empty */
	| WORK
	| TRANSACTION
	;

opt_savepoint
	: /* empty */
	| SAVEPOINT
	;

grant_stmt
	: GRANT privileges ON opt_table qualified_name_list TO grantee_list opt_grant_option
	;

revoke_stmt
	: REVOKE privileges ON opt_table qualified_name_list FROM grantee_list opt_drop_behavior
	| REVOKE GRANT OPTION FOR privileges ON opt_table qualified_name_list FROM grantee_list
	  opt_drop_behavior
	;

privileges
	: ALL
	| ALL PRIVILEGES
	| privilege_list
	;

privilege_list
	: privilege
	| privilege_list ',' privilege
	;

privilege
	: SELECT opt_column_names
	| INSERT opt_column_names
	| UPDATE opt_column_names
	| DELETE_P
	| TRUNCATE
	| REFERENCES opt_column_names
	| TRIGGER
	| USAGE
	;

grantee_list
	: grantee
	| grantee_list ',' grantee
	;

grantee
	: IDENT
	| PUBLIC
	;

opt_grant_option
	: /* empty */
	| WITH GRANT OPTION
	;

/* ---- names ---- */

qualified_name
	: IDENT
	| IDENT '.' IDENT
	;

qualified_name_list
	: qualified_name
	| qualified_name_list ',' qualified_name
	;

name_list
	: IDENT
	| name_list ',' IDENT
	;
