"""Arctangents of breakpoints."""

from common import head_tail, mp, mpf, table


def tables():
    five_bit = [mp.ldexp(16 + j % 16, j // 16 - 9) for j in range(161)]
    yield table("atan b for the five-bit numbers b from 1/32 to 32.", "DoubleDouble", "atanTbl",
                [head_tail(mp.atan(b)) for b in five_bit])
    half_octaves = [mp.ldexp(mpf(1.75 if k % 2 else 1.25), k // 2 - 3) for k in range(114)]
    yield table("atan b for b = 1.25 * 2^e and 1.75 * 2^e, from e = -3 on. The heads have 26 bits.", "DoubleDouble",
                "__internal_CoutTab", [head_tail(mp.atan(b), 26) for b in half_octaves])
