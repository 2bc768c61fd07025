{$IFDEF YYDEBUG}zero{$ELSE}{$I x.inc}{$ENDIF} $$
$@one$@two
