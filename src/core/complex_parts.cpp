// Taking complex values apart and putting them together.
#include "j5/core/complex_parts.h"
#include "core/check.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

enum class Part { kReal, kImaginary };

/// Double-precision results bypass the cache once source and destination together exceed 2 MiB.
template <class Z>
constexpr bool streams(Count len, int partsMoved) {
  return sizeof(Z) == 16 && exceedsCache(len * partsMoved * kSizeOf<PartOf<Z>>);
}

template <Part part, class Z>
void extract(const Z* pSrc, PartOf<Z>* pDst, Count len) {
  const auto op = [](Pair<Vec<Z>> z) { return part == Part::kReal ? evenLanes(z) : oddLanes(z); };
  mapStreaming(streams<Z>(len, 3), op, len, pDst, pSrc);
}

/// Both parts in one pass over the source, unless the results bypass the cache: that loop is one part's.
template <class Z>
void split(const Z* pSrc, PartOf<Z>* pDstRe, PartOf<Z>* pDstIm, Count len) {
  if (streams<Z>(len, 3)) {
    extract<Part::kReal>(pSrc, pDstRe, len);
    return extract<Part::kImaginary>(pSrc, pDstIm, len);
  }
  constexpr int n = kBlockLength<PartOf<Z>*, const Z*>;
  if (len < n) {
    for (Count i = 0; i < len; ++i) {
      const Z z = loadOne(pSrc + i);
      storeOne(pDstRe + i, z.re);
      storeOne(pDstIm + i, z.im);
    }
    return;
  }
  const auto step = [=](Count i) {
    const auto z = loadBlock<n>(pSrc, i);
    storeBlock<n>(pDstRe + i, evenLanes(z));
    storeBlock<n>(pDstIm + i, oddLanes(z));
  };
  // Blocks flush with the ends cover what lies outside the loop, which starts where the real parts meet a boundary.
  step(0);
  for (Count i = elementsToBoundary(pDstRe); i < len - n; i += n) step(i);
  step(len - n);
}

constexpr auto kInterleave = [](auto re, auto im) { return interleave(re, im); };

template <class Z>
void join(const PartOf<Z>* pSrcRe, const PartOf<Z>* pSrcIm, Z* pDst, Count len) {
  mapStreaming(streams<Z>(len, 4), kInterleave, len, pDst, pSrcRe, pSrcIm);
}

template <class Z>
void joinRe(const PartOf<Z>* pSrcRe, Z* pDst, Count len) {
  map(kInterleave, len, pDst, pSrcRe, repeat(PartOf<Z>{}));
}

template <class Z>
void joinIm(const PartOf<Z>* pSrcIm, Z* pDst, Count len) {
  map(kInterleave, len, pDst, repeat(PartOf<Z>{}), pSrcIm);
}

template <auto both, auto realOnly, auto imaginaryOnly, class T>
KplStatus realToComplex(const T* pSrcRe, const T* pSrcIm, auto* pDst, int len) {
  if (const KplStatus error = check(pDst, Length{len})) return error;
  if (!pSrcIm) return checked(realOnly, pSrcRe, pDst, len);
  if (!pSrcRe) return checked(imaginaryOnly, pSrcIm, pDst, len);
  return checked(both, pSrcRe, pSrcIm, pDst, len);
}

constexpr auto j5_ownsReal_16sc_J5 = extract<Part::kReal, Kpl16sc>;
constexpr auto j5_ownsReal_32fc_J5 = extract<Part::kReal, Kpl32fc>;
constexpr auto j5_ownsReal_64fc_J5 = extract<Part::kReal, Kpl64fc>;

constexpr auto j5_ownsImag_16sc_J5 = extract<Part::kImaginary, Kpl16sc>;
constexpr auto j5_ownsImag_32fc_J5 = extract<Part::kImaginary, Kpl32fc>;

constexpr auto j5_ownsRealToCplx_16s_J5 = join<Kpl16sc>;
constexpr auto j5_ownsRealToCplxRe_16s_J5 = joinRe<Kpl16sc>;
constexpr auto j5_ownsRealToCplxIm_16s_J5 = joinIm<Kpl16sc>;
constexpr auto j5_ownsRealToCplx_32f_J5 = join<Kpl32fc>;
constexpr auto j5_ownsRealToCplxRe_32f_J5 = joinRe<Kpl32fc>;
constexpr auto j5_ownsRealToCplxIm_32f_J5 = joinIm<Kpl32fc>;
constexpr auto j5_ownsRealToCplx_64f_J5 = join<Kpl64fc>;

}  // namespace

KplStatus j5_kplsReal_16sc(const Kpl16sc* pSrc, Kpl16s* pDst, int len) {
  return checked(j5_ownsReal_16sc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsReal_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownsReal_32fc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsReal_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_ownsReal_64fc_J5, pSrc, pDst, Length{len});
}

KplStatus j5_kplsImag_16sc(const Kpl16sc* pSrc, Kpl16s* pDst, int len) {
  return checked(j5_ownsImag_16sc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsImag_32fc(const Kpl32fc* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_ownsImag_32fc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsImag_64fc(const Kpl64fc* pSrc, Kpl64f* pDst, int len) {
  return checked(extract<Part::kImaginary, Kpl64fc>, pSrc, pDst, Length{len});
}

KplStatus j5_kplsCplxToReal_16sc(const Kpl16sc* pSrc, Kpl16s* pDstRe, Kpl16s* pDstIm, int len) {
  return checked(split<Kpl16sc>, pSrc, pDstRe, pDstIm, Length{len});
}
KplStatus j5_kplsCplxToReal_32fc(const Kpl32fc* pSrc, Kpl32f* pDstRe, Kpl32f* pDstIm, int len) {
  return checked(split<Kpl32fc>, pSrc, pDstRe, pDstIm, Length{len});
}
KplStatus j5_kplsCplxToReal_64fc(const Kpl64fc* pSrc, Kpl64f* pDstRe, Kpl64f* pDstIm, int len) {
  return checked(split<Kpl64fc>, pSrc, pDstRe, pDstIm, Length{len});
}

KplStatus j5_kplsRealToCplx_16s(const Kpl16s* pSrcRe, const Kpl16s* pSrcIm, Kpl16sc* pDst, int len) {
  return realToComplex<j5_ownsRealToCplx_16s_J5, j5_ownsRealToCplxRe_16s_J5, j5_ownsRealToCplxIm_16s_J5>(pSrcRe, pSrcIm,
                                                                                                         pDst, len);
}
KplStatus j5_kplsRealToCplx_32f(const Kpl32f* pSrcRe, const Kpl32f* pSrcIm, Kpl32fc* pDst, int len) {
  return realToComplex<j5_ownsRealToCplx_32f_J5, j5_ownsRealToCplxRe_32f_J5, j5_ownsRealToCplxIm_32f_J5>(pSrcRe, pSrcIm,
                                                                                                         pDst, len);
}
KplStatus j5_kplsRealToCplx_64f(const Kpl64f* pSrcRe, const Kpl64f* pSrcIm, Kpl64fc* pDst, int len) {
  return realToComplex<j5_ownsRealToCplx_64f_J5, joinRe<Kpl64fc>, joinIm<Kpl64fc>>(pSrcRe, pSrcIm, pDst, len);
}

}  // namespace kpl
