// Copying strings of bits.
#include "j5/core/copy_bits.h"

#include "core/check.h"
#include "core/copy.h"

namespace kpl {
namespace {

// A bit order says how eight bytes make a word in which the string runs one way, and which way that is.

struct HighBitFirst {
  static Kpl64u word(Kpl64u bytes) { return __builtin_bswap64(bytes); }
  static Kpl64u earlier(Kpl64u word, int bits) { return word << bits; }
  static Kpl64u later(Kpl64u word, int bits) { return word >> bits; }
};

struct LowBitFirst {
  static Kpl64u word(Kpl64u bytes) { return bytes; }
  static Kpl64u earlier(Kpl64u word, int bits) { return word >> bits; }
  static Kpl64u later(Kpl64u word, int bits) { return word << bits; }
};

/// Copies bits that end within one destination byte. They lie in one source byte or in two.
template <class Order>
void mergeBits(const Kpl8u* pSrc, int from, Kpl8u* pDst, int to, int count) {
  const Kpl64u source = Order::word(from + count > 8 ? loadAs<Kpl16u>(pSrc) : *pSrc);
  const Kpl8u bits = Order::word(Order::later(Order::earlier(source, from), to));
  const Kpl8u mask = Order::word(Order::later(kMax<Kpl64u>, to) ^ Order::later(kMax<Kpl64u>, to + count));
  *pDst = (*pDst & ~mask) | (bits & mask);
}

/// Whole destination bytes from a source that begins `phase` bits, 1 to 7, into a byte, and so spans one more.
template <class Order>
void copyShifted(const Kpl8u* pSrc, int phase, Kpl8u* pDst, Count bytes) {
  Count i = 0;
  for (; i + 8 <= bytes; i += 8) {
    const Kpl64u body = Order::word(loadAs<Kpl64u>(pSrc + i)), next = Order::word(pSrc[i + 8]);
    storeAs(pDst + i, Order::word(Order::earlier(body, phase) | Order::later(next, 64 - phase)));
  }
  for (; i < bytes; ++i) mergeBits<Order>(pSrc + i, phase, pDst + i, 0, 8);
}

template <class Order>
KplStatus copyBits(const Kpl8u* pSrc, int from, Kpl8u* pDst, int to, Count len) {
  if (from < 0 || to < 0) return kplStatusSize;
  from %= 8;
  to %= 8;

  if (to != 0) {
    const int head = std::min<Count>(8 - to, len);
    mergeBits<Order>(pSrc, from, pDst++, to, head);
    pSrc += (from + head) / 8;
    from = (from + head) % 8;
    len -= head;
  }
  const Count bytes = len / 8;
  if (from == 0) {
    copyElements(pSrc, pDst, bytes);
  } else {
    copyShifted<Order>(pSrc, from, pDst, bytes);
  }
  if (len % 8 != 0) mergeBits<Order>(pSrc + bytes, from, pDst + bytes, 0, len % 8);
  return kplStatusOk;
}

constexpr auto j5_ownsCopy_1u_J5 = copyBits<HighBitFirst>;

}  // namespace

KplStatus j5_kplsCopyLE_1u(const Kpl8u* pSrc, int srcBitOffset, Kpl8u* pDst, int dstBitOffset, int len) {
  return checked(j5_ownsCopy_1u_J5, pSrc, srcBitOffset, pDst, dstBitOffset, Length{len});
}

KplStatus j5_kplsCopyBE_1u(const Kpl8u* pSrc, int srcBitOffset, Kpl8u* pDst, int dstBitOffset, int len) {
  return checked(copyBits<LowBitFirst>, pSrc, srcBitOffset, pDst, dstBitOffset, Length{len});
}

}  // namespace kpl
