"""Sine and cosine at 256 and at 512 points of the circle, for the vector kernels."""

from common import FLOAT, head_tail, mp, mpf, nearest, table, truncated

HEADER = "math/tables/sine_grid.h"


def float_row(turn):
    cosine = mp.cospi(turn)
    # The power of two with the nearest logarithm. The bias sends the square root of 1/2 upward.
    power = cosine and mp.ldexp(mp.sign(cosine), int(mp.nint(mp.log(abs(cosine), 2) + 1e-30)))
    return cosine - power, *head_tail(mp.sinpi(turn), FLOAT), power


def double_row(turn):
    cosine = mp.cospi(turn)
    power = nearest(cosine, 1)
    head, tail = head_tail(mp.sinpi(turn))
    return cosine - power, head, truncated(tail, FLOAT), power


def tables():
    yield table("Row j is for the angle j pi/128.", "SineGridRow<float>", "__internal_SinCosPointTab",
                [float_row(mpf(j) / 128) for j in range(256)], FLOAT)
    yield table("Row j is for the angle j pi/256.", "SineGridRow<double>", "__internal_dSinCosPointTab",
                [double_row(mpf(j) / 256) for j in range(512)])
