/*
 * Copies runs of bytes, choosing the method by length and, for moves, by the order of the
 * addresses. Up to 128 bytes, copies and moves share copyShort, which has no loop. Beyond that a
 * copy runs forward and, once it is large against the cache, may stream past it, while a move runs
 * from whichever end keeps unread source bytes intact. The loops write to aligned addresses and
 * leave the ragged ends to unaligned pieces that overlap them. The typed entry points at the end
 * pass through `checked`.
 */
#include "core/copy.h"

#include "core/cache.h"
#include "core/check.h"
#include "j5/core/copy.h"

namespace kpl {
namespace {

constexpr Count kLine = 64;                // the bytes that one turn of a loop moves
constexpr Count kStreamFrom = 512 * 1024;  // below this, asking the processor costs more than it could gain

/// A copy of n to 2n bytes as two pieces of n, flush with the ends. It reads both before it writes either.
template <int n>
[[gnu::always_inline]] inline void copyEnds(const Kpl8u* pSrc, Kpl8u* pDst, Count bytes) {
  // From 16 bytes up the pieces are vectors, below that plain integers of n bytes.
  if constexpr (n >= 16) {
    const auto first = loadBlock<n>(pSrc, 0), last = loadBlock<n>(pSrc, bytes - n);
    storeBlock<n>(pDst, first);
    storeBlock<n>(pDst + bytes - n, last);
  } else {
    const auto first = loadAs<Unsigned<n>>(pSrc), last = loadAs<Unsigned<n>>(pSrc + bytes - n);
    storeAs(pDst, first);
    storeAs(pDst + bytes - n, last);
  }
}

/// Up to 2n bytes, with no loop. Right for any overlap.
template <int n = kLine>
[[gnu::always_inline]] inline void copyShort(const Kpl8u* pSrc, Kpl8u* pDst, Count bytes) {
  // Halves n until bytes lies between n and 2n. 100 bytes go as two pieces of 64, at 0 and 36; 5
  // bytes as two of 4, at 0 and 1. A length of 0 passes every test and touches nothing.
  if (bytes >= n) return copyEnds<n>(pSrc, pDst, bytes);
  if constexpr (n > 1) copyShort<n / 2>(pSrc, pDst, bytes);
}

/// Aligned stores from the front, which is right unless the destination starts inside the source. The ragged ends are
/// read first and written last.
void copyForward(const Kpl8u* pSrc, Kpl8u* pDst, Count bytes) {
  // Needs at least kLine bytes. Both ends are read now because the loop may overwrite them where
  // the destination lies just below the source.
  const auto first = load(pSrc);
  const auto last = loadBlock<kLine>(pSrc, bytes - kLine);
  // With 200 bytes and a boundary 3 bytes in, i takes 3, 67 and 131. That fills 3 to 195; the two
  // end pieces cover the rest.
  for (Count i = bytesToBoundary(pDst); i < bytes - kLine; i += kLine) {
    storeBlock<kLine>(pDst + i, loadBlock<kLine>(pSrc, i));
  }
  // Stored before the loop, this could spoil source bytes that the loop has yet to read.
  store(pDst, first);
  storeBlock<kLine>(pDst + bytes - kLine, last);
}

/// The mirror image of copyForward.
void copyBackward(const Kpl8u* pSrc, Kpl8u* pDst, Count bytes) {
  const auto first = loadBlock<kLine>(pSrc, 0);
  const auto last = load(pSrc + bytes - 16);
  // Starts so that the end of the block is aligned. With 200 bytes and an end 5 past a boundary, i
  // takes 131, 67 and 3, and the 16 bytes of `last` cover the final 5.
  for (Count i = bytes - 16 + bytesToBoundary(pDst + bytes) - kLine; i > 0; i -= kLine) {
    storeBlock<kLine>(pDst + i, loadBlock<kLine>(pSrc, i));
  }
  storeBlock<kLine>(pDst, first);
  store(pDst + bytes - 16, last);
}

// Source and destination together fill the cache share at half its size, so streaming starts
// there. Staying out of line keeps the cache query away from the smaller copies.
[[gnu::noinline]] void copyLarge(const Kpl8u* pSrc, Kpl8u* pDst, Count bytes) {
  const bool streaming = bytes >= ownStreamCacheSize(CacheShare::kPerCore) / 2;
  (streaming ? copyStreaming : copyForward)(pSrc, pDst, bytes);
}

}  // namespace

// Reading memory and writing around the cache go fastest when they take turns, so each stretch of the source is first
// pulled into the cache by touching every other line.
void copyStreaming(const Kpl8u* pSrc, Kpl8u* pDst, Count bytes) {
  constexpr Count kStretch = 256 * 1024;
  // Streaming stores need an aligned destination; the source may lie anywhere. Each turn has at
  // least 16 bytes left, so the inner loop always advances.
  for (Count i = bytesToBoundary(pDst); i + 16 <= bytes;) {
    const Count end = std::min(i + kStretch, bytes);
    // The empty asm takes the byte as an input, which forces a load that the compiler would
    // otherwise drop as unused.
    for (Count k = i; k < end; k += 2 * kLine) asm volatile("" : : "r"(pSrc[k]));
    for (; i + 16 <= end; i += 16) stream(pDst + i, load(pSrc + i));
  }
  // Streaming stores are weakly ordered. The fence makes them visible before later stores, such as
  // a flag that tells another thread the data is ready.
  streamFence();
  // Only the first and last 16 bytes are written here, to fill what the aligned loop left out.
  // They are read after the loop, so the arrays must not overlap.
  copyEnds<16>(pSrc, pDst, bytes);
}

void j5_ownsCopy_8u(const void* pSrc, void* pDst, Count bytes) {
  const auto* from = static_cast<const Kpl8u*>(pSrc);
  auto* to = static_cast<Kpl8u*>(pDst);
  if (bytes <= 2 * kLine) return copyShort(from, to, bytes);
  (bytes < kStreamFrom ? copyForward : copyLarge)(from, to, bytes);
}

// Never streams, since copyStreaming cannot take overlapping arrays.
void j5_ownsMove_8u_J5(const void* pSrc, void* pDst, Count bytes) {
  const auto* from = static_cast<const Kpl8u*>(pSrc);
  auto* to = static_cast<Kpl8u*>(pDst);
  if (bytes <= 2 * kLine) return copyShort(from, to, bytes);
  // Moving 200 bytes up by 8 from the front would overwrite source bytes before they are read, so
  // a higher destination is filled from the back. Equal addresses need no work.
  if (from != to) (from < to ? copyBackward : copyForward)(from, to, bytes);
}

KplStatus j5_kplsCopy_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len) {
  return checked(copyElements<Kpl8u>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return checked(copyElements<Kpl16s>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return checked(copyElements<Kpl16sc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len) {
  return checked(copyElements<Kpl32s>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_32sc(const Kpl32sc* pSrc, Kpl32sc* pDst, int len) {
  return checked(copyElements<Kpl32sc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(copyElements<Kpl32f>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return checked(copyElements<Kpl32fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_64s(const Kpl64s* pSrc, Kpl64s* pDst, int len) {
  return checked(copyElements<Kpl64s>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_64sc(const Kpl64sc* pSrc, Kpl64sc* pDst, int len) {
  return checked(copyElements<Kpl64sc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(copyElements<Kpl64f>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsCopy_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return checked(copyElements<Kpl64fc>, pSrc, pDst, Length{len});
}

// These differ from the copies above only in using moveElements.
KplStatus j5_kplsMove_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len) {
  return checked(moveElements<Kpl8u>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len) {
  return checked(moveElements<Kpl16s>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return checked(moveElements<Kpl16sc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len) {
  return checked(moveElements<Kpl32s>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_32sc(const Kpl32sc* pSrc, Kpl32sc* pDst, int len) {
  return checked(moveElements<Kpl32sc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(moveElements<Kpl32f>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return checked(moveElements<Kpl32fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_64s(const Kpl64s* pSrc, Kpl64s* pDst, int len) {
  return checked(moveElements<Kpl64s>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_64sc(const Kpl64sc* pSrc, Kpl64sc* pDst, int len) {
  return checked(moveElements<Kpl64sc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(moveElements<Kpl64f>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsMove_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return checked(moveElements<Kpl64fc>, pSrc, pDst, Length{len});
}

}  // namespace kpl
