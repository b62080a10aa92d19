"""Logarithms and powers of two for the power function in double-double precision."""

from common import literal, mp, mpf, nearest, table, to_multiple, truncated

LOG2_E_HEAD = truncated(1 / mp.ln2, 23)

PREAMBLE = f"""\
/// 1 / ln 2, cut to 23 bits. A reduction that aims at this value instead of 1 leaves a remainder that is itself the
/// leading term of the binary logarithm.
inline constexpr double kLog2EHead = {literal(LOG2_E_HEAD)};

/// A short factor that takes an argument close to the target of its table, and log2(target / factor) = head + tail.
struct Log2Row {{
  double factor;
  double head;
  double tail;
}};"""


def to_21_bits(x):
    return truncated(x, 21)


def to_fixed_point(x):
    return mp.sign(x) * to_multiple(abs(x), -42, mp.floor)


def row(point, target, bits, cut, halved=False):
    factor = nearest(target / point, bits)
    log = mp.log(target / factor / (2 if halved else 1), 2)
    return factor, cut(log), log - cut(log)


def about_one(rows, first_below, step):
    """The points that the low fraction bits of a number near 1 select: below 1 they are twice as dense."""
    return [1 + mpf(i) / step if i < first_below else 1 - mpf(rows - i) / (2 * step) for i in range(rows + 1)]


def tables():
    yield PREAMBLE
    yield table("From 1 + j/1024 to kLog2EHead. From the middle row on, the logarithm is that of half the argument.",
                "Log2Row", "kLog2By1024",
                [row(1 + mpf(j) / 1024, LOG2_E_HEAD, 23, to_21_bits, j >= 512) for j in range(1025)])
    yield table("Three stages whose heads are multiples of 2^-42, so that they and an exponent add exactly.\n"
                "From 1 + j/32 to 1. From the middle row on, the logarithm is that of half the argument.",
                "Log2Row", "kLog2Coarse", [row(1 + mpf(j) / 32, 1, 15, to_fixed_point, j >= 16) for j in range(33)])
    yield table("From 1 + j/512, or in the upper rows 1 - (32 - j)/1024, to 1.", "Log2Row", "kLog2Medium",
                [row(point, 1, 15, to_fixed_point) for point in about_one(32, 15, 512)])
    yield table("From 1 + j/32768, or in the upper rows 1 - (128 - j)/65536, to kLog2EHead.", "Log2Row", "kLog2Fine",
                [row(point, LOG2_E_HEAD, 23, to_fixed_point) for point in about_one(128, 61, 32768)])
    powers = [mp.power(2, mpf(j) / 128) for j in range(128)]
    yield table("2^(j/128) = head + tail, with the tail rounded toward zero.", "DoubleDouble", "kExp2By128",
                [(nearest(x), truncated(x - nearest(x))) for x in powers])
