"""The two halves of the hyperbolic functions, e^a / 2 and e^-a / 2, on grids within the first multiple of ln 2."""

from common import head_tail, mp, mpf, table

ROWS = """\
struct CoshRow {
  double risingHead;
  double risingTail;
  double falling;
};

struct SinhRow {
  double difference;  ///< rising - falling
  double falling;
};"""


def halves(steps):
    return [(mp.power(2, mpf(j) / steps) / 2, mp.power(2, mpf(-j) / steps) / 2) for j in range(steps)]


def tables():
    yield ROWS
    yield table("2^(j/128) / 2 and 2^(-j/128) / 2.", "CoshRow", "kCoshGrid",
                [(*head_tail(rising), falling) for rising, falling in halves(128)])
    yield table("From 2^(j/128) / 2 and 2^(-j/128) / 2.", "SinhRow", "kSinhGrid",
                [(rising - falling, falling) for rising, falling in halves(128)])
    yield table("2^(j/16) / 2.", "DoubleDouble", "kRisingHalf", [head_tail(rising) for rising, _ in halves(16)])
    yield table("2^(-j/16) / 2.", "DoubleDouble", "kFallingHalf", [head_tail(falling) for _, falling in halves(16)])
