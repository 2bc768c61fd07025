(* vorg -LP -P p.pas g.y *)
{$IFDEF YYDEBUG}zero{$ELSE}{$I x.inc}{$ENDIF} $
const
	yydef: array[0..0] of integer = (  -1
);
const
	yyex: array[0..3] of integer = (
	   0,    0,   -1,    1
);
const
	yyact: array[0..2] of integer = (
	  -3,  257,   -1
);
const
	yypact: array[0..1] of integer = (
	   2,    1
);
const
	yygo: array[0..1] of integer = (
	  -1,   -1
);
const
	yypgo: array[0..4] of integer = (
	   0,    0,    0,    0,    0
);
const
	yyrlen: array[0..4] of integer = (
	   0,    0,    0,    1,    2
);
const
	YYS0 = 1;
	YYDELTA = -1;
	YYNPACT = 2;
	YYNDEF = 1;

	YYr2 = 0;
	YYr3 = 1;
	YYr4 = 2;
	YYrACCEPT = YYr2;
	YYrERROR = YYr3;
	YYrLR2 = YYr4;
{$IFDEF YYDEBUG}
const
	yystoken: array[0..2] of string = (
	'error',
	'A',
	''
);
const
	yysvar: array[0..2] of string = (	'$accept',
	's',
	''
);
const
	yyrmap: array[0..4] of integer = (
	   2,    3,    4,    1,    0
);
const
	yysmap: array[0..2] of integer = (
	   2,    0,    1
);
const	yyntoken = 3;
const	yynvar = 2;
const	yynstate = 3;
const	yynrule = 5;
{$ENDIF}
onetwo

