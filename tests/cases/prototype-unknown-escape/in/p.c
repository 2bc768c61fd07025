zero
$@one
two $Z
$@three
