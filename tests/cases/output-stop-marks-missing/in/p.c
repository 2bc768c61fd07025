all yy$A in stage 0
