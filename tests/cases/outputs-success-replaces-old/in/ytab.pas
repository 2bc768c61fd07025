{ the parser of the last good run }
