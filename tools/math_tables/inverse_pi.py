"""The binary expansion of 1/pi, for reducing large angles."""

from common import mp, table


def digits(x, width, count):
    """The first digits of the fraction x in base 2^width."""
    return [int(mp.floor(mp.ldexp(x, width * (i + 1)))) % 2**width for i in range(count)]


def tables():
    with mp.workprec(1400):
        words = digits(1 / mp.pi, 32, 37)
        slices = [mp.ldexp(digit, 176 - 25 * i) for i, digit in enumerate(digits(2 / mp.pi, 25, 49))]
    yield table("The bits of 1/pi after the point.", "uint32_t", "kInversePiWords", words)
    yield table("A zero, then 2^200 4/pi as a sum of slices of 25 bits.", "double", "__internal_ReductionTab",
                [0.0, *slices])
