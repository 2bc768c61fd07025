/* The grammar of a C compiler's front end, written for the benchmark: C with the extensions
   such compilers accept (attributes, asm statements and labels, statement expressions, typeof,
   computed gotos and label addresses, case ranges, designated initializers, __extension__,
   nested functions' declarations), where the binary operators are one ambiguous expression
   resolved by precedence declarations, as compilers write them, rather than a ladder of levels.
   A typedef name is the token TYPE_NAME. Conflicts: the dangling else, and the attributes that
   may follow a declarator or begin the next declaration. No actions: the benchmark's parsers
   measure the table lookup alone. */
%token IDENTIFIER TYPE_NAME CONSTANT STRING_LITERAL
%token ARROW INC DEC LSHIFT RSHIFT LE GE EQ NE ANDAND OROR ELLIPSIS
%token MUL_ASSIGN DIV_ASSIGN MOD_ASSIGN ADD_ASSIGN SUB_ASSIGN LSHIFT_ASSIGN RSHIFT_ASSIGN
%token AND_ASSIGN XOR_ASSIGN OR_ASSIGN
%token AUTO BREAK CASE CHAR CONST CONTINUE DEFAULT DO DOUBLE ELSE ENUM EXTERN FLOAT FOR GOTO
%token IF INLINE INT LONG REGISTER RESTRICT RETURN SHORT SIGNED SIZEOF STATIC STRUCT SWITCH
%token TYPEDEF UNION UNSIGNED VOID VOLATILE WHILE BOOL COMPLEX
%token ATTRIBUTE ASM EXTENSION TYPEOF ALIGNOF LABEL BUILTIN_VA_ARG BUILTIN_OFFSETOF
%token THREAD REAL IMAG INT128 STATIC_ASSERT NORETURN

%right '=' MUL_ASSIGN DIV_ASSIGN MOD_ASSIGN ADD_ASSIGN SUB_ASSIGN LSHIFT_ASSIGN RSHIFT_ASSIGN
%right AND_ASSIGN XOR_ASSIGN OR_ASSIGN
%right '?' ':'
%left OROR
%left ANDAND
%left '|'
%left '^'
%left '&'
%left EQ NE
%left '<' '>' LE GE
%left LSHIFT RSHIFT
%left '+' '-'
%left '*' '/' '%'
%right UNARY INC DEC
%left HYPERUNARY
%left POINTSAT '.' '(' '['
%nonassoc IF
%nonassoc ELSE
%start translation_unit
%%

translation_unit
	: external_declaration
	| translation_unit external_declaration
	;

external_declaration
	: function_definition
	| declaration
	| asm_definition
	| EXTENSION external_declaration
	| ';'
	;

asm_definition
	: ASM '(' string ')' ';'
	;

function_definition
	: declaration_specifiers declarator opt_declaration_list compound_statement
	| declarator opt_declaration_list compound_statement
	;

opt_declaration_list
	: /* empty */
	| declaration_list
	;

declaration_list
	: declaration
	| declaration_list declaration
	;

/* ---- declarations ---- */

declaration
	: declaration_specifiers ';'
	| declaration_specifiers init_declarator_list ';'
	| STATIC_ASSERT '(' expr ',' string ')' ';'
	;

declaration_specifiers
	: storage_class_specifier
	| storage_class_specifier declaration_specifiers
	| type_specifier
	| type_specifier declaration_specifiers
	| type_qualifier
	| type_qualifier declaration_specifiers
	| function_specifier
	| function_specifier declaration_specifiers
	| attribute
	| attribute declaration_specifiers
	;

storage_class_specifier
	: TYPEDEF
	| EXTERN
	| STATIC
	| AUTO
	| REGISTER
	| THREAD
	;

function_specifier
	: INLINE
	| NORETURN
	;

type_specifier
	: VOID
	| CHAR
	| SHORT
	| INT
	| LONG
	| FLOAT
	| DOUBLE
	| SIGNED
	| UNSIGNED
	| BOOL
	| COMPLEX
	| INT128
	| struct_or_union_specifier
	| enum_specifier
	| TYPE_NAME
	| TYPEOF '(' expr ')'
	| TYPEOF '(' type_name ')'
	;

type_qualifier
	: CONST
	| RESTRICT
	| VOLATILE
	;

attributes
	: attribute
	| attributes attribute
	;

attribute
	: ATTRIBUTE '(' '(' attribute_list ')' ')'
	;

attribute_list
	: attrib
	| attribute_list ',' attrib
	;

attrib
	: /* empty */
	| any_word
	| any_word '(' IDENTIFIER ')'
	| any_word '(' IDENTIFIER ',' argument_expr_list ')'
	| any_word '(' argument_expr_list ')'
	;

any_word
	: IDENTIFIER
	| CONST
	;

init_declarator_list
	: init_declarator
	| init_declarator_list ',' init_declarator
	;

init_declarator
	: declarator opt_asm_label opt_attributes
	| declarator opt_asm_label opt_attributes '=' initializer
	;

opt_asm_label
	: /* empty */
	| ASM '(' string ')'
	;

opt_attributes
	: /* empty */
	| attributes
	;

struct_or_union_specifier
	: struct_or_union opt_attributes '{' struct_declaration_list '}' opt_attributes
	| struct_or_union opt_attributes identifier '{' struct_declaration_list '}' opt_attributes
	| struct_or_union opt_attributes identifier
	| struct_or_union opt_attributes '{' '}'
	;

struct_or_union
	: STRUCT
	| UNION
	;

identifier
	: IDENTIFIER
	| TYPE_NAME
	;

struct_declaration_list
	: struct_declaration
	| struct_declaration_list struct_declaration
	;

struct_declaration
	: specifier_qualifier_list struct_declarator_list ';'
	| specifier_qualifier_list ';'
	| EXTENSION struct_declaration
	| STATIC_ASSERT '(' expr ',' string ')' ';'
	;

specifier_qualifier_list
	: type_specifier
	| type_specifier specifier_qualifier_list
	| type_qualifier
	| type_qualifier specifier_qualifier_list
	| attribute
	| attribute specifier_qualifier_list
	;

struct_declarator_list
	: struct_declarator
	| struct_declarator_list ',' struct_declarator
	;

struct_declarator
	: declarator opt_attributes
	| ':' expr opt_attributes
	| declarator ':' expr opt_attributes
	;

enum_specifier
	: ENUM opt_attributes '{' enumerator_list opt_comma '}'
	| ENUM opt_attributes identifier '{' enumerator_list opt_comma '}'
	| ENUM opt_attributes identifier
	;

opt_comma
	: /* empty */
	| ','
	;

enumerator_list
	: enumerator
	| enumerator_list ',' enumerator
	;

enumerator
	: IDENTIFIER opt_attributes
	| IDENTIFIER opt_attributes '=' expr
	;

declarator
	: pointer direct_declarator
	| direct_declarator
	;

direct_declarator
	: IDENTIFIER
	| '(' opt_attributes declarator ')'
	| direct_declarator '[' opt_type_qualifiers ']'
	| direct_declarator '[' opt_type_qualifiers expr ']'
	| direct_declarator '[' STATIC opt_type_qualifiers expr ']'
	| direct_declarator '[' opt_type_qualifiers '*' ']'
	| direct_declarator '(' parameter_type_list ')'
	| direct_declarator '(' identifier_list ')'
	| direct_declarator '(' ')'
	;

pointer
	: '*' opt_type_qualifiers
	| '*' opt_type_qualifiers pointer
	;

opt_type_qualifiers
	: /* empty */
	| type_qualifier_list
	;

type_qualifier_list
	: type_qualifier
	| attribute
	| type_qualifier_list type_qualifier
	| type_qualifier_list attribute
	;

parameter_type_list
	: parameter_list
	| parameter_list ',' ELLIPSIS
	;

parameter_list
	: parameter_declaration
	| parameter_list ',' parameter_declaration
	;

parameter_declaration
	: declaration_specifiers declarator opt_attributes
	| declaration_specifiers abstract_declarator
	| declaration_specifiers
	;

identifier_list
	: IDENTIFIER
	| identifier_list ',' IDENTIFIER
	;

type_name
	: specifier_qualifier_list
	| specifier_qualifier_list abstract_declarator
	;

abstract_declarator
	: pointer
	| direct_abstract_declarator
	| pointer direct_abstract_declarator
	;

direct_abstract_declarator
	: '(' opt_attributes abstract_declarator ')'
	| '[' ']'
	| '[' expr ']'
	| direct_abstract_declarator '[' ']'
	| direct_abstract_declarator '[' expr ']'
	| '(' ')'
	| '(' parameter_type_list ')'
	| direct_abstract_declarator '(' ')'
	| direct_abstract_declarator '(' parameter_type_list ')'
	;

initializer
	: expr_no_comma
	| '{' initializer_list opt_comma '}'
	| '{' '}'
	;

initializer_list
	: initializer
	| designation initializer
	| initializer_list ',' initializer
	| initializer_list ',' designation initializer
	;

designation
	: designator_list '='
	| IDENTIFIER ':'
	;

designator_list
	: designator
	| designator_list designator
	;

designator
	: '[' expr ']'
	| '[' expr ELLIPSIS expr ']'
	| '.' identifier
	;

/* ---- statements ---- */

statement
	: labeled_statement
	| compound_statement
	| expr ';'
	| ';'
	| IF '(' expr ')' statement %prec IF
	| IF '(' expr ')' statement ELSE statement
	| SWITCH '(' expr ')' statement
	| WHILE '(' expr ')' statement
	| DO statement WHILE '(' expr ')' ';'
	| FOR '(' opt_expr ';' opt_expr ';' opt_expr ')' statement
	| FOR '(' declaration opt_expr ';' opt_expr ')' statement
	| GOTO IDENTIFIER ';'
	| GOTO '*' expr ';'
	| CONTINUE ';'
	| BREAK ';'
	| RETURN ';'
	| RETURN expr ';'
	| asm_statement
	;

labeled_statement
	: IDENTIFIER ':' opt_attributes statement
	| CASE expr_no_comma ':' statement
	| CASE expr_no_comma ELLIPSIS expr_no_comma ':' statement
	| DEFAULT ':' statement
	;

asm_statement
	: ASM opt_volatile '(' string ')' ';'
	| ASM opt_volatile '(' string ':' asm_operands ')' ';'
	| ASM opt_volatile '(' string ':' asm_operands ':' asm_operands ')' ';'
	| ASM opt_volatile '(' string ':' asm_operands ':' asm_operands ':' asm_clobbers ')' ';'
	;

opt_volatile
	: /* empty */
	| VOLATILE
	;

asm_operands
	: /* empty */
	| asm_operand_list
	;

asm_operand_list
	: asm_operand
	| asm_operand_list ',' asm_operand
	;

asm_operand
	: string '(' expr ')'
	| '[' IDENTIFIER ']' string '(' expr ')'
	;

asm_clobbers
	: string
	| asm_clobbers ',' string
	;

compound_statement
	: '{' '}'
	| '{' label_declarations block_item_list '}'
	| '{' block_item_list '}'
	;

label_declarations
	: LABEL identifier_list ';'
	| label_declarations LABEL identifier_list ';'
	;

block_item_list
	: block_item
	| block_item_list block_item
	;

block_item
	: declaration
	| statement
	| EXTENSION declaration
	;

/* ---- expressions ---- */

opt_expr
	: /* empty */
	| expr
	;

expr
	: expr_no_comma
	| expr ',' expr_no_comma
	;

expr_no_comma
	: cast_expr
	| expr_no_comma '+' expr_no_comma
	| expr_no_comma '-' expr_no_comma
	| expr_no_comma '*' expr_no_comma
	| expr_no_comma '/' expr_no_comma
	| expr_no_comma '%' expr_no_comma
	| expr_no_comma LSHIFT expr_no_comma
	| expr_no_comma RSHIFT expr_no_comma
	| expr_no_comma '<' expr_no_comma
	| expr_no_comma '>' expr_no_comma
	| expr_no_comma LE expr_no_comma
	| expr_no_comma GE expr_no_comma
	| expr_no_comma EQ expr_no_comma
	| expr_no_comma NE expr_no_comma
	| expr_no_comma '&' expr_no_comma
	| expr_no_comma '|' expr_no_comma
	| expr_no_comma '^' expr_no_comma
	| expr_no_comma ANDAND expr_no_comma
	| expr_no_comma OROR expr_no_comma
	| expr_no_comma '?' expr ':' expr_no_comma
	| expr_no_comma '?' ':' expr_no_comma
	| expr_no_comma '=' expr_no_comma
	| expr_no_comma assign_op expr_no_comma %prec '='
	;

assign_op
	: MUL_ASSIGN
	| DIV_ASSIGN
	| MOD_ASSIGN
	| ADD_ASSIGN
	| SUB_ASSIGN
	| LSHIFT_ASSIGN
	| RSHIFT_ASSIGN
	| AND_ASSIGN
	| XOR_ASSIGN
	| OR_ASSIGN
	;

cast_expr
	: unary_expr
	| '(' type_name ')' cast_expr %prec UNARY
	;

unary_expr
	: postfix_expr
	| '*' cast_expr %prec UNARY
	| '&' cast_expr %prec UNARY
	| '-' cast_expr %prec UNARY
	| '+' cast_expr %prec UNARY
	| '!' cast_expr %prec UNARY
	| '~' cast_expr %prec UNARY
	| INC unary_expr
	| DEC unary_expr
	| ANDAND IDENTIFIER
	| SIZEOF unary_expr %prec UNARY
	| SIZEOF '(' type_name ')' %prec HYPERUNARY
	| ALIGNOF unary_expr %prec UNARY
	| ALIGNOF '(' type_name ')' %prec HYPERUNARY
	| REAL cast_expr %prec UNARY
	| IMAG cast_expr %prec UNARY
	| EXTENSION cast_expr %prec UNARY
	;

postfix_expr
	: primary_expr
	| postfix_expr '[' expr ']'
	| postfix_expr '(' ')'
	| postfix_expr '(' argument_expr_list ')'
	| postfix_expr '.' identifier
	| postfix_expr ARROW identifier
	| postfix_expr INC
	| postfix_expr DEC
	| '(' type_name ')' '{' initializer_list opt_comma '}'
	;

argument_expr_list
	: expr_no_comma
	| argument_expr_list ',' expr_no_comma
	;

primary_expr
	: IDENTIFIER
	| CONSTANT
	| string
	| '(' expr ')'
	| '(' compound_statement ')'
	| BUILTIN_VA_ARG '(' expr_no_comma ',' type_name ')'
	| BUILTIN_OFFSETOF '(' type_name ',' offsetof_member ')'
	;

offsetof_member
	: identifier
	| offsetof_member '.' identifier
	| offsetof_member '[' expr ']'
	;

string
	: STRING_LITERAL
	| string STRING_LITERAL
	;
