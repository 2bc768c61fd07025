zero
$@one
$?}
$@two
