/* A subset of SQL written for the benchmark from the language's published grammar notation:
   queries (WITH, SELECT with DISTINCT, FROM lists, inner, outer, cross and natural joins, ON
   and USING, WHERE, GROUP BY with ROLLUP, CUBE and GROUPING SETS, HAVING, WINDOW, UNION,
   INTERSECT and EXCEPT, ORDER BY, LIMIT, OFFSET and FETCH), subqueries (scalar, derived
   tables, IN, EXISTS, ANY, ALL), value and search expressions (CASE, CAST, functions with
   DISTINCT, FILTER and OVER), INSERT (with ON CONFLICT and RETURNING), UPDATE and DELETE,
   and DDL (CREATE TABLE, INDEX, VIEW, SCHEMA and SEQUENCE, ALTER TABLE, DROP, TRUNCATE),
   transactions and privileges. Keywords are the tokens KW_<keyword>. Expressions are
   resolved by precedence; a parenthesised query is always a subquery (a query's own terms
   are not parenthesised). No actions.
   Conflicts: a cast to TIME or TIMESTAMP at the end of the query of CREATE VIEW or CREATE
   TABLE AS, followed by WITH: the WITH is read as the type's WITH TIME ZONE. */
%token IDENTIFIER INTEGER_LITERAL DECIMAL_LITERAL STRING_LITERAL PARAMETER CONCAT NOT_EQUAL
%token LESS_EQUAL GREATER_EQUAL DOUBLE_COLON
%token KW_ACTION KW_ADD KW_ALL KW_ALTER KW_ALWAYS KW_ANY KW_AS KW_ASC KW_AUTHORIZATION KW_BEGIN
%token KW_BIGINT KW_BLOB KW_BOOLEAN KW_BY KW_CACHE KW_CASCADE KW_CASE KW_CAST KW_CHAR
%token KW_CHARACTER KW_CHECK KW_COLLATE KW_COLUMN KW_COMMIT KW_CONCURRENTLY KW_CONFLICT
%token KW_CONSTRAINT KW_COUNT KW_CREATE KW_CROSS KW_CUBE KW_CURRENT_DATE KW_CURRENT_TIMESTAMP
%token KW_CURRENT KW_CYCLE KW_DATE KW_DECIMAL KW_DEFAULT KW_DELETE KW_DESC KW_DISTINCT KW_DO
%token KW_DOUBLE KW_DROP KW_ELSE KW_END KW_ESCAPE KW_EXCEPT KW_EXISTS KW_FALSE KW_FETCH
%token KW_FILTER KW_FIRST KW_FLOAT KW_FOLLOWING KW_FOREIGN KW_FROM KW_FULL KW_GENERATED KW_GRANT
%token KW_GROUP KW_GROUPING KW_HAVING KW_IDENTITY KW_IF KW_ILIKE KW_IN KW_INCREMENT KW_INDEX
%token KW_INNER KW_INSERT KW_INT KW_INTEGER KW_INTERSECT KW_INTERVAL KW_INTO KW_IS KW_JOIN
%token KW_KEY KW_LAST KW_LEFT KW_LIKE KW_LIMIT KW_MAXVALUE KW_MINVALUE KW_NATURAL KW_NEXT KW_NO
%token KW_NOT KW_NOTHING KW_NULL KW_NULLS KW_NUMERIC KW_OF KW_OFFSET KW_ON KW_ONLY KW_OPTION
%token KW_OR KW_ORDER KW_OUTER KW_OVER KW_PARTITION KW_PRECEDING KW_PRECISION KW_PRIMARY
%token KW_PRIVILEGES KW_RANGE KW_REAL KW_RECURSIVE KW_REFERENCES KW_RELEASE KW_RENAME KW_REPLACE
%token KW_RESTART KW_RESTRICT KW_RETURNING KW_REVOKE KW_RIGHT KW_ROLLBACK KW_ROLLUP KW_ROW
%token KW_ROWS KW_SAVEPOINT KW_SCHEMA KW_SELECT KW_SEQUENCE KW_SET KW_SETS KW_SIMILAR
%token KW_SMALLINT KW_SOME KW_START KW_STORED KW_TABLE KW_TEMP KW_TEMPORARY KW_TEXT KW_THEN
%token KW_TIME KW_TIMESTAMP KW_TO KW_TRANSACTION KW_TRIGGER KW_TRUE KW_TRUNCATE KW_TYPE
%token KW_UNBOUNDED KW_UNION KW_UNIQUE KW_UNKNOWN KW_UPDATE KW_USAGE KW_USING KW_VALUES
%token KW_VARCHAR KW_VARYING KW_VIEW KW_WHEN KW_WHERE KW_WINDOW KW_WITH KW_WITHOUT KW_WORK
%token KW_ZONE KW_AND KW_BETWEEN KW_PUBLIC KW_LOCAL KW_CASCADED KW_CONTINUE KW_FOR

%left KW_UNION KW_EXCEPT
%left KW_INTERSECT
%left KW_OR
%left KW_AND
%right KW_NOT
%left KW_IS
%left '=' '<' '>' LESS_EQUAL GREATER_EQUAL NOT_EQUAL
%left KW_BETWEEN KW_IN KW_LIKE KW_ILIKE KW_SIMILAR KW_ESCAPE
%left CONCAT
%left '+' '-'
%left '*' '/' '%'
%left '^'
%right UMINUS
%left DOUBLE_COLON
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
	| KW_WITH cte_list query_expression opt_order_by opt_limit
	| KW_WITH KW_RECURSIVE cte_list query_expression opt_order_by opt_limit
	;

cte_list
	: cte
	| cte_list ',' cte
	;

cte
	: IDENTIFIER KW_AS '(' select_stmt ')'
	| IDENTIFIER '(' name_list ')' KW_AS '(' select_stmt ')'
	;

query_expression
	: simple_select
	| values_clause
	| query_expression KW_UNION opt_set_quantifier query_expression
	| query_expression KW_EXCEPT opt_set_quantifier query_expression
	| query_expression KW_INTERSECT opt_set_quantifier query_expression
	;

opt_set_quantifier
	: /* empty */
	| KW_ALL
	| KW_DISTINCT
	;

simple_select
	: KW_SELECT opt_distinct select_list opt_from opt_where opt_group_by opt_having opt_window
	;

opt_distinct
	: /* empty */
	| KW_ALL
	| KW_DISTINCT
	| KW_DISTINCT KW_ON '(' expr_list ')'
	;

values_clause
	: KW_VALUES row_list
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
	: expr
	| expr KW_AS IDENTIFIER
	| expr IDENTIFIER
	| IDENTIFIER '.' '*'
	;

opt_from
	: /* empty */
	| KW_FROM from_list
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
	| KW_ONLY qualified_name opt_alias
	| subquery opt_alias
	| '(' joined_table ')' opt_alias
	| function_call opt_alias
	;

joined_table
	: table_ref KW_CROSS KW_JOIN table_primary
	| table_ref join_type KW_JOIN table_primary join_qual
	| table_ref KW_JOIN table_primary join_qual
	| table_ref KW_NATURAL join_type KW_JOIN table_primary
	| table_ref KW_NATURAL KW_JOIN table_primary
	;

join_type
	: KW_INNER
	| KW_LEFT
	| KW_LEFT KW_OUTER
	| KW_RIGHT
	| KW_RIGHT KW_OUTER
	| KW_FULL
	| KW_FULL KW_OUTER
	;

join_qual
	: KW_ON expr
	| KW_USING '(' name_list ')'
	;

opt_alias
	: /* empty */
	| IDENTIFIER
	| KW_AS IDENTIFIER
	| IDENTIFIER '(' name_list ')'
	| KW_AS IDENTIFIER '(' name_list ')'
	;

opt_where
	: /* empty */
	| KW_WHERE expr
	;

opt_group_by
	: /* empty */
	| KW_GROUP KW_BY group_list
	;

group_list
	: group_item
	| group_list ',' group_item
	;

group_item
	: expr
	| KW_ROLLUP '(' expr_list ')'
	| KW_CUBE '(' expr_list ')'
	| KW_GROUPING KW_SETS '(' group_list ')'
	| '(' ')'
	;

opt_having
	: /* empty */
	| KW_HAVING expr
	;

opt_window
	: /* empty */
	| KW_WINDOW window_definitions
	;

window_definitions
	: IDENTIFIER KW_AS '(' window_spec ')'
	| window_definitions ',' IDENTIFIER KW_AS '(' window_spec ')'
	;

window_spec
	: opt_partition opt_order_by opt_frame
	| IDENTIFIER opt_partition opt_order_by opt_frame
	;

opt_partition
	: /* empty */
	| KW_PARTITION KW_BY expr_list
	;

opt_frame
	: /* empty */
	| KW_ROWS frame_extent
	| KW_RANGE frame_extent
	;

frame_extent
	: frame_bound
	| KW_BETWEEN frame_bound KW_AND frame_bound
	;

frame_bound
	: KW_UNBOUNDED KW_PRECEDING
	| KW_UNBOUNDED KW_FOLLOWING
	| KW_CURRENT KW_ROW
	| bound_expr KW_PRECEDING
	| bound_expr KW_FOLLOWING
	;

opt_order_by
	: /* empty */
	| KW_ORDER KW_BY sort_list
	;

sort_list
	: sort_item
	| sort_list ',' sort_item
	;

sort_item
	: expr opt_direction opt_nulls
	;

opt_direction
	: /* empty */
	| KW_ASC
	| KW_DESC
	;

opt_nulls
	: /* empty */
	| KW_NULLS KW_FIRST
	| KW_NULLS KW_LAST
	;

opt_limit
	: /* empty */
	| KW_LIMIT expr
	| KW_LIMIT KW_ALL
	| KW_LIMIT expr KW_OFFSET expr
	| KW_OFFSET expr opt_rows
	| KW_OFFSET expr opt_rows KW_FETCH first_or_next expr row_or_rows KW_ONLY
	| KW_FETCH first_or_next expr row_or_rows KW_ONLY
	| KW_FETCH first_or_next row_or_rows KW_ONLY
	;

opt_rows
	: /* empty */
	| KW_ROW
	| KW_ROWS
	;

first_or_next
	: KW_FIRST
	| KW_NEXT
	;

row_or_rows
	: KW_ROW
	| KW_ROWS
	;

subquery
	: '(' select_stmt ')'
	;

/* ---- expressions ---- */

expr
	: primary_expr
	| expr DOUBLE_COLON type_name
	| '+' expr %prec UMINUS
	| '-' expr %prec UMINUS
	| expr '+' expr
	| expr '-' expr
	| expr '*' expr
	| expr '/' expr
	| expr '%' expr
	| expr '^' expr
	| expr CONCAT expr
	| expr '<' expr
	| expr '>' expr
	| expr '=' expr
	| expr LESS_EQUAL expr
	| expr GREATER_EQUAL expr
	| expr NOT_EQUAL expr
	| expr KW_AND expr
	| expr KW_OR expr
	| KW_NOT expr
	| expr KW_LIKE expr
	| expr KW_LIKE expr KW_ESCAPE expr
	| expr KW_NOT KW_LIKE expr
	| expr KW_NOT KW_LIKE expr KW_ESCAPE expr
	| expr KW_ILIKE expr
	| expr KW_NOT KW_ILIKE expr
	| expr KW_SIMILAR KW_TO expr %prec KW_SIMILAR
	| expr KW_NOT KW_SIMILAR KW_TO expr %prec KW_SIMILAR
	| expr KW_IS KW_NULL
	| expr KW_IS KW_NOT KW_NULL
	| expr KW_IS KW_TRUE
	| expr KW_IS KW_NOT KW_TRUE
	| expr KW_IS KW_FALSE
	| expr KW_IS KW_NOT KW_FALSE
	| expr KW_IS KW_UNKNOWN
	| expr KW_IS KW_NOT KW_UNKNOWN
	| expr KW_IS KW_DISTINCT KW_FROM expr %prec KW_IS
	| expr KW_IS KW_NOT KW_DISTINCT KW_FROM expr %prec KW_IS
	| expr KW_BETWEEN bound_expr KW_AND expr %prec KW_BETWEEN
	| expr KW_NOT KW_BETWEEN bound_expr KW_AND expr %prec KW_BETWEEN
	| expr KW_IN subquery
	| expr KW_IN '(' expr_list ')'
	| expr KW_NOT KW_IN subquery
	| expr KW_NOT KW_IN '(' expr_list ')'
	| expr comparison_op KW_ANY subquery
	| expr comparison_op KW_SOME subquery
	| expr comparison_op KW_ALL subquery
	| KW_EXISTS subquery
	;

comparison_op
	: '<'
	| '>'
	| '='
	| LESS_EQUAL
	| GREATER_EQUAL
	| NOT_EQUAL
	;

/* The bounds of KW_BETWEEN: no boolean operators, so its KW_AND is unambiguous. */
bound_expr
	: primary_expr
	| bound_expr DOUBLE_COLON type_name
	| '+' bound_expr %prec UMINUS
	| '-' bound_expr %prec UMINUS
	| bound_expr '+' bound_expr
	| bound_expr '-' bound_expr
	| bound_expr '*' bound_expr
	| bound_expr '/' bound_expr
	| bound_expr '%' bound_expr
	| bound_expr '^' bound_expr
	| bound_expr CONCAT bound_expr
	;

primary_expr
	: column_ref
	| literal
	| PARAMETER
	| '(' expr ')'
	| subquery
	| case_expr
	| function_call
	| function_call KW_OVER '(' window_spec ')'
	| function_call KW_OVER IDENTIFIER
	| KW_CAST '(' expr KW_AS type_name ')'
	| KW_ROW '(' expr_list ')'
	| KW_ROW '(' ')'
	| KW_GROUPING '(' expr_list ')'
	| KW_CURRENT_DATE
	| KW_CURRENT_TIMESTAMP
	| primary_expr '[' expr ']'
	;

column_ref
	: IDENTIFIER
	| IDENTIFIER '.' IDENTIFIER
	| IDENTIFIER '.' IDENTIFIER '.' IDENTIFIER
	;

literal
	: INTEGER_LITERAL
	| DECIMAL_LITERAL
	| STRING_LITERAL
	| KW_TRUE
	| KW_FALSE
	| KW_NULL
	| KW_DATE STRING_LITERAL
	| KW_TIME STRING_LITERAL
	| KW_TIMESTAMP STRING_LITERAL
	| KW_INTERVAL STRING_LITERAL
	;

case_expr
	: KW_CASE expr when_list opt_else KW_END
	| KW_CASE when_list opt_else KW_END
	;

when_list
	: when_clause
	| when_list when_clause
	;

when_clause
	: KW_WHEN expr KW_THEN expr
	;

opt_else
	: /* empty */
	| KW_ELSE expr
	;

function_call
	: function_name '(' ')'
	| function_name '(' func_args opt_order_by ')' opt_filter
	| function_name '(' KW_DISTINCT func_args opt_order_by ')' opt_filter
	| function_name '(' KW_ALL func_args opt_order_by ')' opt_filter
	| KW_COUNT '(' '*' ')' opt_filter
	| KW_COUNT '(' func_args ')' opt_filter
	| KW_COUNT '(' KW_DISTINCT func_args ')' opt_filter
	;

function_name
	: IDENTIFIER
	| IDENTIFIER '.' IDENTIFIER
	;

func_args
	: expr
	| func_args ',' expr
	;

opt_filter
	: /* empty */
	| KW_FILTER '(' KW_WHERE expr ')'
	;

expr_list
	: expr
	| expr_list ',' expr
	;

/* ---- types ---- */

type_name
	: simple_type
	| simple_type '[' ']'
	| simple_type '[' INTEGER_LITERAL ']'
	;

simple_type
	: KW_INTEGER
	| KW_INT
	| KW_SMALLINT
	| KW_BIGINT
	| KW_REAL
	| KW_FLOAT
	| KW_FLOAT '(' INTEGER_LITERAL ')'
	| KW_DOUBLE KW_PRECISION
	| KW_DECIMAL
	| KW_DECIMAL '(' INTEGER_LITERAL ')'
	| KW_DECIMAL '(' INTEGER_LITERAL ',' INTEGER_LITERAL ')'
	| KW_NUMERIC
	| KW_NUMERIC '(' INTEGER_LITERAL ')'
	| KW_NUMERIC '(' INTEGER_LITERAL ',' INTEGER_LITERAL ')'
	| KW_BOOLEAN
	| KW_CHAR
	| KW_CHAR '(' INTEGER_LITERAL ')'
	| KW_CHARACTER
	| KW_CHARACTER '(' INTEGER_LITERAL ')'
	| KW_CHARACTER KW_VARYING '(' INTEGER_LITERAL ')'
	| KW_VARCHAR '(' INTEGER_LITERAL ')'
	| KW_TEXT
	| KW_BLOB
	| KW_DATE
	| KW_TIME opt_time_zone
	| KW_TIME '(' INTEGER_LITERAL ')' opt_time_zone
	| KW_TIMESTAMP opt_time_zone
	| KW_TIMESTAMP '(' INTEGER_LITERAL ')' opt_time_zone
	| KW_INTERVAL
	| qualified_name
	;

opt_time_zone
	: /* empty */
	| KW_WITH KW_TIME KW_ZONE
	| KW_WITHOUT KW_TIME KW_ZONE
	;

/* ---- data changes ---- */

insert_stmt
	: KW_INSERT KW_INTO qualified_name opt_alias_as insert_source opt_on_conflict opt_returning
	| KW_INSERT KW_INTO qualified_name opt_alias_as '(' name_list ')' insert_source opt_on_conflict
	  opt_returning
	;

opt_alias_as
	: /* empty */
	| KW_AS IDENTIFIER
	;

insert_source
	: select_stmt
	| KW_DEFAULT KW_VALUES
	;

opt_on_conflict
	: /* empty */
	| KW_ON KW_CONFLICT opt_conflict_target KW_DO KW_NOTHING
	| KW_ON KW_CONFLICT opt_conflict_target KW_DO KW_UPDATE KW_SET set_list opt_where
	;

opt_conflict_target
	: /* empty */
	| '(' name_list ')' opt_where
	| KW_ON KW_CONSTRAINT IDENTIFIER
	;

opt_returning
	: /* empty */
	| KW_RETURNING select_list
	;

update_stmt
	: KW_UPDATE opt_only qualified_name opt_alias KW_SET set_list opt_from opt_where_current
	  opt_returning
	;

opt_only
	: /* empty */
	| KW_ONLY
	;

set_list
	: set_item
	| set_list ',' set_item
	;

set_item
	: IDENTIFIER '=' expr
	| IDENTIFIER '=' KW_DEFAULT
	| IDENTIFIER '.' IDENTIFIER '=' expr
	| '(' name_list ')' '=' '(' expr_list ')'
	| '(' name_list ')' '=' subquery
	;

opt_where_current
	: opt_where
	| KW_WHERE KW_CURRENT KW_OF IDENTIFIER
	;

delete_stmt
	: KW_DELETE KW_FROM opt_only qualified_name opt_alias opt_using opt_where_current opt_returning
	;

opt_using
	: /* empty */
	| KW_USING from_list
	;

/* ---- definitions ---- */

create_table_stmt
	: KW_CREATE opt_temp KW_TABLE opt_if_not_exists qualified_name '(' opt_table_elements ')'
	| KW_CREATE opt_temp KW_TABLE opt_if_not_exists qualified_name opt_column_names KW_AS select_stmt
	  opt_with_data
	;

opt_column_names
	: /* empty */
	| '(' name_list ')'
	;

opt_with_data
	: /* empty */
	| KW_WITH IDENTIFIER
	| KW_WITH KW_NO IDENTIFIER
	;

opt_temp
	: /* empty */
	| KW_TEMP
	| KW_TEMPORARY
	| KW_LOCAL KW_TEMP
	| KW_LOCAL KW_TEMPORARY
	;

opt_if_not_exists
	: /* empty */
	| KW_IF KW_NOT KW_EXISTS
	;

opt_if_exists
	: /* empty */
	| KW_IF KW_EXISTS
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
	| KW_LIKE qualified_name
	;

column_def
	: IDENTIFIER type_name column_constraints
	| IDENTIFIER type_name KW_COLLATE IDENTIFIER column_constraints
	;

column_constraints
	: /* empty */
	| column_constraints column_constraint
	;

column_constraint
	: KW_CONSTRAINT IDENTIFIER column_constraint_element
	| column_constraint_element
	;

column_constraint_element
	: KW_NOT KW_NULL
	| KW_NULL
	| KW_DEFAULT bound_expr
	| KW_PRIMARY KW_KEY
	| KW_UNIQUE
	| KW_CHECK '(' expr ')'
	| KW_REFERENCES qualified_name opt_column_names key_actions
	| KW_GENERATED KW_ALWAYS KW_AS '(' expr ')' KW_STORED
	| KW_GENERATED KW_ALWAYS KW_AS KW_IDENTITY
	| KW_GENERATED KW_BY KW_DEFAULT KW_AS KW_IDENTITY
	;

table_constraint
	: KW_CONSTRAINT IDENTIFIER table_constraint_element
	| table_constraint_element
	;

table_constraint_element
	: KW_PRIMARY KW_KEY '(' name_list ')'
	| KW_UNIQUE '(' name_list ')'
	| KW_CHECK '(' expr ')'
	| KW_FOREIGN KW_KEY '(' name_list ')' KW_REFERENCES qualified_name opt_column_names key_actions
	;

key_actions
	: /* empty */
	| key_delete
	| key_update
	| key_delete key_update
	| key_update key_delete
	;

key_delete
	: KW_ON KW_DELETE key_action
	;

key_update
	: KW_ON KW_UPDATE key_action
	;

key_action
	: KW_NO KW_ACTION
	| KW_RESTRICT
	| KW_CASCADE
	| KW_SET KW_NULL
	| KW_SET KW_DEFAULT
	;

create_index_stmt
	: KW_CREATE opt_unique KW_INDEX opt_concurrently opt_if_not_exists opt_index_name KW_ON
	  qualified_name opt_using_method '(' index_elements ')' opt_where
	;

opt_unique
	: /* empty */
	| KW_UNIQUE
	;

opt_concurrently
	: /* empty */
	| KW_CONCURRENTLY
	;

opt_index_name
	: /* empty */
	| IDENTIFIER
	;

opt_using_method
	: /* empty */
	| KW_USING IDENTIFIER
	;

index_elements
	: index_element
	| index_elements ',' index_element
	;

index_element
	: IDENTIFIER opt_direction opt_nulls
	| '(' expr ')' opt_direction opt_nulls
	;

create_view_stmt
	: KW_CREATE opt_temp KW_VIEW qualified_name opt_column_names KW_AS select_stmt opt_check_option
	| KW_CREATE KW_OR KW_REPLACE opt_temp KW_VIEW qualified_name opt_column_names KW_AS select_stmt
	  opt_check_option
	;

opt_check_option
	: /* empty */
	| KW_WITH KW_CHECK KW_OPTION
	| KW_WITH KW_CASCADED KW_CHECK KW_OPTION
	| KW_WITH KW_LOCAL KW_CHECK KW_OPTION
	;

create_schema_stmt
	: KW_CREATE KW_SCHEMA opt_if_not_exists IDENTIFIER
	| KW_CREATE KW_SCHEMA opt_if_not_exists IDENTIFIER KW_AUTHORIZATION IDENTIFIER
	| KW_CREATE KW_SCHEMA opt_if_not_exists KW_AUTHORIZATION IDENTIFIER
	;

create_sequence_stmt
	: KW_CREATE opt_temp KW_SEQUENCE opt_if_not_exists qualified_name sequence_options
	;

sequence_options
	: /* empty */
	| sequence_options sequence_option
	;

sequence_option
	: KW_INCREMENT opt_by signed_integer
	| KW_START opt_with signed_integer
	| KW_MINVALUE signed_integer
	| KW_MAXVALUE signed_integer
	| KW_NO KW_MINVALUE
	| KW_NO KW_MAXVALUE
	| KW_CACHE INTEGER_LITERAL
	| KW_CYCLE
	| KW_NO KW_CYCLE
	| KW_AS simple_type
	;

opt_by
	: /* empty */
	| KW_BY
	;

opt_with
	: /* empty */
	| KW_WITH
	;

signed_integer
	: INTEGER_LITERAL
	| '-' INTEGER_LITERAL
	| '+' INTEGER_LITERAL
	;

alter_table_stmt
	: KW_ALTER KW_TABLE opt_if_exists opt_only qualified_name alter_commands
	| KW_ALTER KW_TABLE opt_if_exists opt_only qualified_name KW_RENAME KW_TO IDENTIFIER
	| KW_ALTER KW_TABLE opt_if_exists opt_only qualified_name KW_RENAME opt_column IDENTIFIER KW_TO IDENTIFIER
	| KW_ALTER KW_TABLE opt_if_exists opt_only qualified_name KW_RENAME KW_CONSTRAINT IDENTIFIER KW_TO IDENTIFIER
	;

alter_commands
	: alter_command
	| alter_commands ',' alter_command
	;

alter_command
	: KW_ADD column_def
	| KW_ADD KW_COLUMN opt_if_not_exists column_def
	| KW_ADD table_constraint
	| KW_DROP opt_column opt_if_exists IDENTIFIER opt_drop_behavior
	| KW_DROP KW_CONSTRAINT opt_if_exists IDENTIFIER opt_drop_behavior
	| KW_ALTER opt_column IDENTIFIER KW_SET KW_DEFAULT expr
	| KW_ALTER opt_column IDENTIFIER KW_DROP KW_DEFAULT
	| KW_ALTER opt_column IDENTIFIER KW_SET KW_NOT KW_NULL
	| KW_ALTER opt_column IDENTIFIER KW_DROP KW_NOT KW_NULL
	| KW_ALTER opt_column IDENTIFIER KW_TYPE type_name
	| KW_ALTER opt_column IDENTIFIER KW_TYPE type_name KW_USING expr
	;

opt_column
	: /* empty */
	| KW_COLUMN
	;

opt_drop_behavior
	: /* empty */
	| KW_CASCADE
	| KW_RESTRICT
	;

drop_stmt
	: KW_DROP drop_kind opt_if_exists qualified_name_list opt_drop_behavior
	| KW_DROP KW_INDEX KW_CONCURRENTLY opt_if_exists qualified_name_list opt_drop_behavior
	;

drop_kind
	: KW_TABLE
	| KW_VIEW
	| KW_INDEX
	| KW_SEQUENCE
	| KW_SCHEMA
	;

truncate_stmt
	: KW_TRUNCATE opt_table opt_only qualified_name_list opt_restart opt_drop_behavior
	;

opt_table
	: /* empty */
	| KW_TABLE
	;

opt_restart
	: /* empty */
	| KW_RESTART KW_IDENTITY
	| KW_CONTINUE KW_IDENTITY
	;

transaction_stmt
	: KW_BEGIN opt_transaction
	| KW_START KW_TRANSACTION
	| KW_COMMIT opt_transaction
	| KW_ROLLBACK opt_transaction
	| KW_ROLLBACK opt_transaction KW_TO opt_savepoint IDENTIFIER
	| KW_SAVEPOINT IDENTIFIER
	| KW_RELEASE opt_savepoint IDENTIFIER
	;

opt_transaction
	: /* empty */
	| KW_WORK
	| KW_TRANSACTION
	;

opt_savepoint
	: /* empty */
	| KW_SAVEPOINT
	;

grant_stmt
	: KW_GRANT privileges KW_ON opt_table qualified_name_list KW_TO grantee_list opt_grant_option
	;

revoke_stmt
	: KW_REVOKE privileges KW_ON opt_table qualified_name_list KW_FROM grantee_list opt_drop_behavior
	| KW_REVOKE KW_GRANT KW_OPTION KW_FOR privileges KW_ON opt_table qualified_name_list KW_FROM grantee_list
	  opt_drop_behavior
	;

privileges
	: KW_ALL
	| KW_ALL KW_PRIVILEGES
	| privilege_list
	;

privilege_list
	: privilege
	| privilege_list ',' privilege
	;

privilege
	: KW_SELECT opt_column_names
	| KW_INSERT opt_column_names
	| KW_UPDATE opt_column_names
	| KW_DELETE
	| KW_TRUNCATE
	| KW_REFERENCES opt_column_names
	| KW_TRIGGER
	| KW_USAGE
	;

grantee_list
	: grantee
	| grantee_list ',' grantee
	;

grantee
	: IDENTIFIER
	| KW_PUBLIC
	;

opt_grant_option
	: /* empty */
	| KW_WITH KW_GRANT KW_OPTION
	;

/* ---- names ---- */

qualified_name
	: IDENTIFIER
	| IDENTIFIER '.' IDENTIFIER
	;

qualified_name_list
	: qualified_name
	| qualified_name_list ',' qualified_name
	;

name_list
	: IDENTIFIER
	| name_list ',' IDENTIFIER
	;
