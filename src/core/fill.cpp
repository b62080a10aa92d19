// Filling an array with zeros or with one value.
#include "core/cache.h"
#include "core/check.h"
#include "core/copy.h"
#include "j5/core/copy.h"

namespace kpl {
namespace {

using Pattern = Vec<Kpl8u>;
// Each supported element size, 1 to 16 bytes, divides 64, so stepping by whole lines keeps the
// pattern in phase.
constexpr Count kLine = 64;

/// The pattern as it reads from byte `offset` of the fill on.
Pattern rotated(Pattern pattern, Count offset) {
  // Elements aligned to their own size give offset 0 in `fill`, which spares the store and reload
  // below.
  if (offset == 0) return pattern;
  // Two copies in a row let one 16-byte load start anywhere in the first. With pattern bytes 0 to
  // 15 and offset 3 it reads 3 to 15, then 0 to 2. An offset above 16 would read past the pair.
  const Pattern twice[] = {pattern, pattern};
  return load(reinterpret_cast<const Kpl8u*>(twice) + offset);
}

// Writes exactly `n` bytes, a power of two. Below 16, the low `n` bytes of the pattern go out as
// one integer.
template <int n>
void storePattern(Kpl8u* pDst, Pattern pattern) {
  if constexpr (n >= 16) {
    for (int i = 0; i < n; i += 16) store(pDst + i, pattern);
  } else {
    storeAs(pDst, as<Unsigned<n>>(pattern)[0]);
  }
}

/// Up to 2n bytes, as two pieces flush with the ends. As `bytes` counts whole elements, both begin on one.
template <int n = kLine>
[[gnu::always_inline]] inline void fillShort(Pattern pattern, Kpl8u* pDst, Count bytes) {
  // Halving from 64, the first `n` that fits leaves two pieces that meet or overlap: 100 bytes are
  // written as 0 to 63 and 36 to 99, 12 bytes as 0 to 7 and 4 to 11. Zero bytes fail even at n =
  // 1, so nothing is written.
  if (bytes >= n) {
    storePattern<n>(pDst, pattern);
    storePattern<n>(pDst + bytes - n, pattern);
  } else if constexpr (n > 1) {
    fillShort<n / 2>(pattern, pDst, bytes);
  }
}

/// Fills with `len` copies of the T in `elements`. Only for a large fill does it ask for the size of the cache.
template <class T>
void fill(Vec<T> elements, void* pDst, Count len) {
  // The limit is in bytes. Zeroing runs as a byte fill, so it takes the lower one whatever its
  // element type.
  constexpr Count kStreamAbove = (sizeof(T) == 1 ? 512 : 1024) * 1024;
  const Pattern pattern = as<Kpl8u>(elements);
  const Count bytes = len * kSizeOf<T>;
  auto* to = static_cast<Kpl8u*>(pDst);
  if (bytes <= 2 * kLine) return fillShort(pattern, to, bytes);
  if (bytes > kStreamAbove && bytes >= ownStreamCacheSize(CacheShare::kWhole)) return fillStreaming(pattern, to, bytes);

  const Count head = bytesToBoundary(to);
  // The pattern repeats with each element, so only the remainder counts: for 4-byte elements a
  // head of 13 turns it by 1 byte, a head of 12 not at all.
  const Pattern inPhase = rotated(pattern, head % kSizeOf<T>);
  // Covers the bytes before `head`, which the loop skips.
  store(to, pattern);
  // With 200 bytes and a head of 8, the loop writes 8 to 135 and the store after it 136 to 199.
  // That last line starts on a whole element, so it takes the unrotated pattern.
  for (Count i = head; i < bytes - kLine; i += kLine) storePattern<kLine>(to + i, inPhase);
  storePattern<kLine>(to + bytes - kLine, pattern);
}

constexpr auto j5_ownsSet_8u_J5 = fill<Kpl8u>;
constexpr auto j5_ownsSet_16u_J5 = fill<Kpl16u>;
constexpr auto j5_ownsSet_32s_J5 = fill<Kpl32s>;
constexpr auto j5_ownsSet_64s_J5 = fill<Kpl64s>;
constexpr auto j5_ownsSet_64sc_J5 = fill<Kpl64sc>;

}  // namespace

void fillStreaming(Pattern pattern, Kpl8u* pDst, Count bytes) {
  const Count head = bytesToBoundary(pDst);
  // The element size is unknown here, so the pattern turns by the full head.
  const Pattern inPhase = rotated(pattern, head);
  for (Count i = head; i + 16 <= bytes; i += 16) stream(pDst + i, inPhase);
  // Streaming stores are weakly ordered; the fence puts them before the ordinary stores that
  // follow.
  streamFence();
  // With 1000 bytes and a head of 5 the loop covers 5 to 996; these two stores close the gaps at
  // both ends. The last one is in phase only if `bytes` is a whole number of elements.
  store(pDst, pattern);
  store(pDst + bytes - 16, pattern);
}

void j5_ownsZero_8u(void* pDst, Count bytes) { j5_ownsSet_8u_J5(Pattern{}, pDst, bytes); }
void j5_ownsSet_8u(Kpl8u pattern, void* pDst, Count len) { j5_ownsSet_8u_J5(splat(pattern), pDst, len); }
void j5_ownsSet_16u(Kpl16u pattern, void* pDst, Count len) { j5_ownsSet_16u_J5(splat(pattern), pDst, len); }
void j5_ownsSet_32s(Kpl32s pattern, void* pDst, Count len) { j5_ownsSet_32s_J5(splat(pattern), pDst, len); }
void j5_ownsSet_64s(Kpl64s pattern, void* pDst, Count len) { j5_ownsSet_64s_J5(splat(pattern), pDst, len); }
// `re` takes the low lane and so comes first in memory.
void j5_ownsSet_64sc(Kpl64s re, Kpl64s im, void* pDst, Count len) {
  j5_ownsSet_64sc_J5(Vec<Kpl64s>{re, im}, pDst, len);
}

KplStatus j5_kplsZero_8u(Kpl8u* pDst, int len) { return checked(zeroElements<Kpl8u>, pDst, Length{len}); }
KplStatus j5_kplsZero_16s(Kpl16s* pDst, int len) { return checked(zeroElements<Kpl16s>, pDst, Length{len}); }
KplStatus j5_kplsZero_16sc(Kpl16sc* pDst, int len) { return checked(zeroElements<Kpl16sc>, pDst, Length{len}); }
KplStatus j5_kplsZero_32s(Kpl32s* pDst, int len) { return checked(zeroElements<Kpl32s>, pDst, Length{len}); }
KplStatus j5_kplsZero_32sc(Kpl32sc* pDst, int len) { return checked(zeroElements<Kpl32sc>, pDst, Length{len}); }
KplStatus j5_kplsZero_32f(Kpl32f* pDst, int len) { return checked(zeroElements<Kpl32f>, pDst, Length{len}); }
KplStatus j5_kplsZero_32fc(Kpl32fc* pDst, int len) { return checked(zeroElements<Kpl32fc>, pDst, Length{len}); }
KplStatus j5_kplsZero_64s(Kpl64s* pDst, int len) { return checked(zeroElements<Kpl64s>, pDst, Length{len}); }
KplStatus j5_kplsZero_64sc(Kpl64sc* pDst, int len) { return checked(zeroElements<Kpl64sc>, pDst, Length{len}); }
KplStatus j5_kplsZero_64f(Kpl64f* pDst, int len) { return checked(zeroElements<Kpl64f>, pDst, Length{len}); }
KplStatus j5_kplsZero_64fc(Kpl64fc* pDst, int len) { return checked(zeroElements<Kpl64fc>, pDst, Length{len}); }

KplStatus j5_kplsSet_8u(Kpl8u val, Kpl8u* pDst, int len) {
  return checked(fillElements<Kpl8u>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_16s(Kpl16s val, Kpl16s* pDst, int len) {
  return checked(fillElements<Kpl16s>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_16sc(Kpl16sc val, Kpl16sc* pDst, int len) {
  return checked(fillElements<Kpl16sc>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_32s(Kpl32s val, Kpl32s* pDst, int len) {
  return checked(fillElements<Kpl32s>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_32sc(Kpl32sc val, Kpl32sc* pDst, int len) {
  return checked(fillElements<Kpl32sc>, val, pDst, Length{len});
}
// The float travels as the 32-bit integer with the same bits, so -0.0 or a NaN payload is kept.
KplStatus j5_kplsSet_32f(Kpl32f val, Kpl32f* pDst, int len) {
  return checked(fillElements<Kpl32f>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_32fc(Kpl32fc val, Kpl32fc* pDst, int len) {
  return checked(fillElements<Kpl32fc>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_64s(Kpl64s val, Kpl64s* pDst, int len) {
  return checked(fillElements<Kpl64s>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_64sc(Kpl64sc val, Kpl64sc* pDst, int len) {
  return checked(fillElements<Kpl64sc>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_64f(Kpl64f val, Kpl64f* pDst, int len) {
  return checked(fillElements<Kpl64f>, val, pDst, Length{len});
}
KplStatus j5_kplsSet_64fc(Kpl64fc val, Kpl64fc* pDst, int len) {
  return checked(fillElements<Kpl64fc>, val, pDst, Length{len});
}

}  // namespace kpl
