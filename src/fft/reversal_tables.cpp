#include "fft/reversal_tables.h"

#include "core/unaligned.h"

namespace kpl::fft {
namespace {

/// Calls visit(k, rev(k, bits)) for k = 1 to 2^bits - 1. The reversed counter adds one at its top and carries downward.
void forEachReversal(int bits, auto visit) {
  const Kpl32u count = 1u << bits;
  for (Kpl32u k = 1, reversed = 0; k < count; ++k) {
    Kpl32u bit = count / 2;
    for (; bit <= reversed; bit /= 2) reversed -= bit;
    reversed += bit;
    visit(k, reversed);
  }
}

/// Writes rev(k, bits) << shift for every k, and returns the end.
Kpl32u* writeReversals(int bits, int shift, Kpl32u* pTab) {
  pTab[0] = 0;
  forEachReversal(bits, [=](Kpl32u k, Kpl32u reversed) { pTab[k] = reversed << shift; });
  return pTab + (1u << bits);
}

Kpl8u* closeTable(Kpl32u* end) {
  *end = 0;
  return alignUp(reinterpret_cast<Kpl8u*>(end + 1));
}

}  // namespace

Kpl8u* j5_owns_initTabBitRevNorm(int order, Kpl32u* pTab) {
  if (order < 2) return reinterpret_cast<Kpl8u*>(pTab);
  return closeTable(writeReversals(order - 2, 1, pTab));
}

Kpl8u* j5_owns_initTabBitRev(int order, Kpl32u* pTab) {
  if (order < 2) return reinterpret_cast<Kpl8u*>(pTab);
  Kpl32u* const end = pTab + (1u << (order - 2));
  Kpl32u *front = pTab, *back = end;
  forEachReversal(order - 2, [&](Kpl32u k, Kpl32u reversed) {
    if (k < reversed) {
      *front++ = 4 * k;
      *front++ = 4 * reversed;
    } else if (k == reversed) {
      *--back = 4 * k;
    }
  });
  *front = 0;
  return closeTable(end);
}

Kpl8u* j5_owns_initTabBitRevLarge(int order, int lvl, Kpl32u* pTab) {
  return j5_owns_initTabBitRev(2 * lvl, writeReversals(order - 2 * lvl, lvl, pTab));
}

}  // namespace kpl::fft
