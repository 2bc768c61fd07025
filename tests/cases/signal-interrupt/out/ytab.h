#define A 257 /* the header of the last good run */
