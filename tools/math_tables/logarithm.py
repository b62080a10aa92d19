"""Logarithms of the breakpoints of the logarithm kernels and of the scalar logarithm and power."""

import struct

from common import mp, mpf, table, to_multiple

# The heads of _qvrsLnHATab. They are multiples of 2^-42 close to their logarithms, but follow no one rounding rule.
RARE_HEADS = [
    0x0000000000000000, 0x3F90205658A00000, 0x3F9F7A9B16800000, 0x3FA788595A380000, 0x3FAEEA31C0080000,
    0x3FB333D7F8180000, 0x3FB700D30AEA0000, 0x3FBA956D3ECA0000, 0x3FBE3707EE300000, 0x3FC0CE7ECDCD0000,
    0x3FC299D30C608000, 0x3FC4462B9DC98000, 0x3FC5F830A1A60000, 0x3FC7B00916518000, 0x3FC95A5ADCF70000,
    0x3FCAF68956110000, 0x3FCC97F8079D8000, 0x3FCE2A877A6B0000, 0x3FCFC218BE620000, 0x3FD0A504E97BC000,
    0x3FD16B5CCBAD0000, 0x3FD22981FBEF8000, 0x3FD2E9E2BCE12000, 0x3FD3A1AC802F4000, 0x3FD4668BF41F0000,
    0x3FD5178D9AB56000, 0x3FD5D5BDDF596000, 0x3FD68AC83E9C6000, 0x3FD736580F3AE000, 0x3FD7EF5861CC6000,
    0x3FD89EB3AF432000, 0x3FD9441434A04000, 0x3FD9F7240CC0E000, 0x3FDAA00CAE22A000, 0x3FDB4AB7BDF08000,
    0x3FDBEACD9E272000, 0x3FDC8C77E019C000, 0x3FDD2FBE93204000, 0x3FDDD4AA04E1C000, 0x3FDE6E62A6DA4000,
    0x3FDF168F7FB06000, 0x3FDFB358AF7A4000, 0x3FE02232CCB34800, 0x3FE0720E5C40E000, 0x3FE0BBF2FD23E000,
    0x3FE10D53CBC08000, 0x3FE151C3F6F29800, 0x3FE19DB6BA0BA800, 0x3FE1EA5F6E70E800, 0x3FE230B0D8BEC000,
    0x3FE2779E1EC94000, 0x3FE2BF29F9842000, 0x3FE30757344F1000, 0x3FE35028AD9D9000, 0x3FE39240DDE5D000,
    0x3FE3DC5296586000, 0x3FE41F8FF8472000, 0x3FE4635BCF40E000, 0x3FE4A7B87BF1F800, 0x3FE4E4F832C56000,
    0x3FE52A6D269BC800, 0x3FE568AA0194F000, 0x3FE5AF405C364800, 0x3FE5EE82AA241800, 0x3FE62E42FEFA3800,
]

RARE_ROW = """\
/// -ln(reciprocal) = head + tail.
struct LnRareRow {
  double reciprocal;
  double head;
  double tail;
};"""

LN2_HEAD = mpf(float.fromhex("0x1.62e42fefap-1"))
LN2_TAIL = mpf(float.fromhex("0x1.cf79abc9ep-40"))


def split(x, exponent=-42):
    head = to_multiple(x, exponent)
    return head, x - head


def rare_row(j):
    reciprocal = to_multiple(mpf(64) / (64 + j), -11)
    head = mpf(struct.unpack("d", struct.pack("Q", RARE_HEADS[j]))[0])
    return reciprocal, head, -mp.log(reciprocal) - head


def biased_row(j):
    # ln 2 is split as the kernel splits it, so that the table's terms cancel exactly just below 1.
    head, tail = split(mp.log(mpf(1024) / (512 + j)), -40) if j else (LN2_HEAD, LN2_TAIL)
    return head - 1023 * LN2_HEAD, tail - 1023 * LN2_TAIL


def power_breakpoints():
    """The numbers of ten significant bits from 185/256 to 185/128."""
    return [mpf(n) / 1024 for n in range(740, 1024)] + [mpf(n) / 512 for n in range(512, 741)]


def tables():
    yield RARE_ROW
    yield table("Row j has 64 / (64 + j), rounded to 11 bits.", "LnRareRow", "_qvrsLnHATab", map(rare_row, range(65)))
    yield table("ln(1024 / (512 + j)) - 1023 ln 2, with heads that are multiples of 2^-40.", "DoubleDouble",
                "kLnBiased", map(biased_row, range(513)))
    yield table("-ln((128 + j) / 256), with heads that are multiples of 2^-42.", "DoubleDouble", "logTbl",
                [split(-mp.log(mpf(128 + j) / 256)) for j in range(129)])
    yield table("log2(L / B) for L = 185/128 and the ten-bit numbers B from L/2 to L. The heads are multiples of 2^-42.",
                "DoubleDouble", "powTbl_j5", [split(mp.log(mpf(185) / 128 / b, 2)) for b in power_breakpoints()])
