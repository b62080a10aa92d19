// Reversing the bytes of each element.
#include "j5/core/swap_bytes.h"
#include "core/check.h"
#include "core/in_place.h"
#include "core/simd/map.h"
#include "core/simd/transpose.h"

namespace kpl {
namespace {

/// Long results bypass the cache if they go to another array, and the two can be aligned together.
template <class T>
bool streams(const T* pSrc, const T* pDst, Count len) {
  return len * kSizeOf<T> > 512 * 1024 && pSrc != pDst && bytesToBoundary(pSrc) == bytesToBoundary(pDst);
}

/// Exchanges the halves of each lane, then the halves of those, down to bytes.
template <Vector V>
V reverseBytes(V v) {
  if constexpr (sizeof(Lane<V>) == 1) {
    return v;
  } else {
    return (V)reverseBytes(swapPairs(as<Unsigned<sizeof(Lane<V>) / 2>>(v)));
  }
}

template <class T>
void swapBytes(const T* pSrc, T* pDst, Count len) {
  const auto op = [](Vec<T> v) { return reverseBytes(v); };
  mapStreaming(streams(pSrc, pDst, len), op, len, pDst, pSrc);
}

/// Ones in the bytes of vector k of a run of triples that stand at `place` in their triple.
template <int k, int place>
constexpr Vec<Kpl8u> kPlaceMask = tabulateLanes<Kpl8u>([](int i) -> Kpl8u {
  return (16 * k + i) % 3 == place ? 0xFF : 0;
});

/// Sixteen triples fill three vectors. A first byte comes from two places further on, a third from two places back.
template <Stores stores>
Count swapTripleBlocks(const Kpl24u* pSrc, Kpl24u* pDst, Count len) {
  Count i = 0;
  for (; i + 16 <= len; i += 16) {
    const auto* from = reinterpret_cast<const Kpl8u*>(pSrc + i);
    const __m128i v[] = {{}, raw(load(from)), raw(load(from + 16)), raw(load(from + 32)), {}};
    unrolled<3>([&](auto k) {
      const __m128i ahead = _mm_srli_si128(v[k + 1], 2) | _mm_slli_si128(v[k + 2], 14);
      const __m128i behind = _mm_slli_si128(v[k + 1], 2) | _mm_srli_si128(v[k], 14);
      const __m128i swapped =
          bitAnd(ahead, kPlaceMask<k(), 0>) | bitAnd(v[k + 1], kPlaceMask<k(), 1>) | bitAnd(behind, kPlaceMask<k(), 2>);
      storeBlock<16, stores>(reinterpret_cast<Kpl8u*>(pDst + i) + 16 * k, as<Kpl8u>(swapped));
    });
  }
  if (stores == Stores::kStreaming) streamFence();
  return i;
}

void swapTriples(const Kpl24u* pSrc, Kpl24u* pDst, Count len) {
  const bool streaming = streams(pSrc, pDst, len) && isAligned(pDst);
  const auto blocks = streaming ? swapTripleBlocks<Stores::kStreaming> : swapTripleBlocks<Stores::kCached>;
  for (Count i = blocks(pSrc, pDst, len); i < len; ++i) {
    const auto [first, second, third] = pSrc[i].bytes;
    pDst[i] = {{third, second, first}};
  }
}

constexpr auto j5_ownsSwapBytes_16u = swapBytes<Kpl16u>;
constexpr auto j5_ownsSwapBytes_16u_I = inPlace<j5_ownsSwapBytes_16u>;
constexpr auto j5_ownsSwapBytes_24u = swapTriples;
constexpr auto j5_ownsSwapBytes_24u_I = inPlace<j5_ownsSwapBytes_24u>;
constexpr auto j5_ownsSwapBytes_32u = swapBytes<Kpl32u>;
constexpr auto j5_ownsSwapBytes_32u_I = inPlace<j5_ownsSwapBytes_32u>;
constexpr auto j5_ownsSwapBytes_64u = swapBytes<Kpl64u>;
constexpr auto j5_ownsSwapBytes_64u_I = inPlace<j5_ownsSwapBytes_64u>;

}  // namespace

KplStatus j5_kplsSwapBytes_16u(const Kpl16u* pSrc, Kpl16u* pDst, int len) {
  return checked(j5_ownsSwapBytes_16u, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSwapBytes_16u_I(Kpl16u* pSrcDst, int len) {
  return checked(j5_ownsSwapBytes_16u_I, pSrcDst, Length{len});
}
KplStatus j5_kplsSwapBytes_24u(const Kpl24u* pSrc, Kpl24u* pDst, int len) {
  return checked(j5_ownsSwapBytes_24u, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSwapBytes_24u_I(Kpl24u* pSrcDst, int len) {
  return checked(j5_ownsSwapBytes_24u_I, pSrcDst, Length{len});
}
KplStatus j5_kplsSwapBytes_32u(const Kpl32u* pSrc, Kpl32u* pDst, int len) {
  return checked(j5_ownsSwapBytes_32u, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSwapBytes_32u_I(Kpl32u* pSrcDst, int len) {
  return checked(j5_ownsSwapBytes_32u_I, pSrcDst, Length{len});
}
KplStatus j5_kplsSwapBytes_64u(const Kpl64u* pSrc, Kpl64u* pDst, int len) {
  return checked(j5_ownsSwapBytes_64u, pSrc, pDst, Length{len});
}
KplStatus j5_kplsSwapBytes_64u_I(Kpl64u* pSrcDst, int len) {
  return checked(j5_ownsSwapBytes_64u_I, pSrcDst, Length{len});
}

}  // namespace kpl
