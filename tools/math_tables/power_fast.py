"""Logarithms and powers of two for the enhanced-performance power function."""

from common import mp, mpf, nearest, table

# 1 minus half the largest amount by which a chord of 2^(f/2048), for f in [0, 1], lies above the curve.
BALANCE = mpf(0.9999999928394805)


def chord_starts():
    rows = [nearest(nearest(mp.power(2, mpf(j) / 2048)) * BALANCE) for j in range(2048)]
    rows[0] = mpf(1)
    rows[1242] += mp.ldexp(1, -52)
    return rows


def tables():
    yield table("ln(512 / r) up to r = 724 and ln(1024 / r) beyond, at r - 512.", "double", "kLnOfReciprocal",
                [mp.log(mpf(512 if r <= 724 else 1024) / r) for r in range(512, 1025)])
    yield table("2^(j/2048), lowered so that linear interpolation errs equally to both sides. Row 0 is exact.",
                "double", "kExp2ChordStart", chord_starts())
