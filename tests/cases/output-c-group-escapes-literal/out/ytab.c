{**}
$[proc $#: [][
case YYr1: {	/* s :  A */
 one; 
} break;] end $#
$]calls:$( call $#$)
S2