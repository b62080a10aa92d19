"""Powers of 2^d c, at index 32 d + i, where c = 1 + (2i + 1)/64 is the midpoint of the i-th of 32 parts of [1, 2)."""

from common import head_tail, mp, mpf, table, truncated


def midpoints(binades):
    return [2**d * (1 + mpf(2 * i + 1) / 64) for d in range(binades) for i in range(32)]


def tables():
    yield table("The reciprocal.", "double", "kMidpointReciprocal", [1 / c for c in midpoints(1)])
    yield table("The cube root, rounded down.", "double", "kMidpointCbrt", [truncated(mp.cbrt(c)) for c in midpoints(3)])
    yield table("The inverse cube root, rounded down.", "double", "kMidpointInverseCbrt",
                [truncated(1 / mp.cbrt(c)) for c in midpoints(3)])
    yield table("The power 2/3.", "DoubleDouble", "_tqzsPow2o3HATab", [head_tail(mp.cbrt(c * c)) for c in midpoints(3)])
    yield table("The power 3/2.", "DoubleDouble", "_tqzsPow3o2HATab", [head_tail(mp.sqrt(c**3)) for c in midpoints(2)])
