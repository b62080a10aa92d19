"""Sine and cosine at the multiples of pi/32."""

from common import FLOAT, head_tail, mp, mpf, nearest, table

ROW = """\
/// The sine is sinHead + sinTail, the cosine cosPower + cosRest. cosPower is zero or a signed power of two, so that
/// products with it are exact.
template <class V>
struct SineGridRow {
  V cosRest;
  V sinHead;
  V sinTail;
  V cosPower;
};"""


def row(turn):
    cosine = mp.cospi(turn)
    power = nearest(cosine, 1)
    head, tail = head_tail(mp.sinpi(turn))
    return cosine - power, head, nearest(tail, FLOAT), power


def tables():
    yield ROW
    yield table("Row j is for the angle j pi/32.", "SineGridRow<double>", "sinTbl", [row(mpf(j) / 32) for j in range(64)])
