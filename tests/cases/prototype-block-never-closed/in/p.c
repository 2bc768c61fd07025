zero
$?{C
kept
$@one
$@two
