"""The midpoints m = 1 + (j + 1/2) / 32 of the cube root of floats."""

from common import FLOAT, mp, mpf, table, truncated

MIDPOINTS = [1 + (j + mpf(0.5)) / 32 for j in range(32)]


def tables():
    yield table("1 / m.", "float", "kCbrtReciprocal32f", [1 / m for m in MIDPOINTS], FLOAT)
    roots = [mp.cbrt(2**k * m) for k in range(3) for m in MIDPOINTS]
    yield table("Row 32 k + j is the cube root of 2^k m, with the head rounded down.", "HeadTail<float>", "kCbrtRoot32f",
                [(truncated(x, FLOAT), x - truncated(x, FLOAT)) for x in roots], FLOAT)
