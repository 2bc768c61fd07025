from x.s
