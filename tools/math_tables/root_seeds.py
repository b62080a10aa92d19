"""First approximations of inverse roots, short enough for their squares or cubes to be exact."""

from common import mp, mpf, nearest, table, to_multiple


def grid(binades, steps):
    """The starts of equal intervals in each of the binades from 1 on."""
    return [2**binade * (1 + mpf(k) / steps) for binade in range(binades) for k in range(steps)]


def tables():
    yield table("1/sqrt(2^d (1 + k/256)) at 256 d + k, as a multiple of 2^-11.", "double", "_tqzdSqrtHATab",
                [to_multiple(1 / mp.sqrt(u), -11) for u in grid(2, 256)])
    yield table("1/sqrt(2^d (1 + k/32)) at 32 d + k, to 13 bits.", "double", "__internal__tqzdInvSqrtHATab",
                [nearest(1 / mp.sqrt(u), 13) for u in grid(2, 32) + [4]])
    yield table("1/cbrt(1 + k/32), rounded down to a multiple of 2^-8.", "double", "__internal__tqzdCbrtTab",
                [to_multiple(1 / mp.cbrt(u), -8, mp.floor) for u in grid(1, 32)])
    yield table("1/cbrt(2^d (1 + k/32)) at 32 d + k, as a multiple of 2^-8.", "double", "_tqzdInvCbrtHATab",
                [to_multiple(1 / mp.cbrt(u), -8) for u in grid(3, 32) + [8]])
