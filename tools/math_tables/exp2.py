"""Fractional powers of two."""

from common import FLOAT, head_tail, mp, mpf, nearest, table, truncated


def powers(steps):
    return [mp.power(2, mpf(j) / steps) for j in range(steps)]


def with_relative_tail(rounding):
    return [(rounding(x), x / rounding(x) - 1) for x in powers(64)]


def tables():
    yield table("2^(j/64) = head + tail.", "DoubleDouble", "kExp2By64", map(head_tail, powers(64)))
    yield table("2^(j/64) = head (1 + tail).", "DoubleDouble", "_qvrdExpHATab", with_relative_tail(nearest))
    yield table("2^(j/64) = head (1 + tail), with the head rounded down.", "DoubleDouble", "expTbl",
                with_relative_tail(truncated))
    yield table("2^(j/128) = head + tail.", "HeadTail<float>", "kExp2By128Float",
                [head_tail(x, FLOAT) for x in powers(128)], FLOAT)
    yield table("2^(j/256) = head + tail.", "DoubleDouble", "expfTbl", map(head_tail, powers(256)))
    yield table("2^(j/1024).", "double", "kExp2By1024", powers(1024))
