"""The expansions of the scalar tangent, and the bits of 4/pi for its huge arguments and those of sine and cosine."""

from common import head_tail, mp, mpf, nearest, table

ROW = """\
/// f(B + r) = value + (slopePower + slopeRest) r + c2 r^2 + ... + c15 r^15. Away from the pole f is the tangent;
/// near it, where `pole` is 1, f(x) = tan x + 1 / (x - pi/2).
struct TangentRow {
  double c[8][2];  ///< c(k) and c(k + 8) side by side; c0 and c1 are zero.
  DoubleDouble value;
  double slopePower;  ///< 0, 1 or 2: products with it are exact.
  double slopeRest;
  double pole;
};"""


def without_pole(u):
    """f(pi/2 + u)."""
    return 1 / u - mp.cot(u) if u else u


def row(j):
    pole = 9 <= j <= 23
    if pole:
        value, slope, *rest = mp.taylor(without_pole, (j - 16) * mp.pi / 32, 15)
    else:
        value, slope, *rest = mp.taylor(mp.tan, j * mp.pi / 32, 15)
    c = [mpf(0), mpf(0), *rest]
    power = mpf(0) if pole else nearest(slope, 1)
    return list(zip(c[:8], c[8:])), head_tail(value), power, mp.chop(slope - power), mpf(pole)


def chunks_of_4_over_pi(count):
    with mp.workprec(31 * count + 64):
        return [int(mp.ldexp(4 / mp.pi, 31 * j - 1)) % 2**31 for j in range(count)]


def tables():
    yield ROW
    yield table("Row j is for B = j pi/32.", "TangentRow", "tanTbl_j5", map(row, range(32)))
    yield table("4/pi is the sum of entry j times 2^(1 - 31 j).", "int32_t", "__4onpi_31l", chunks_of_4_over_pi(537))
