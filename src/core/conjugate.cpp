// Conjugates, and the whole spectrum from the packed half of a real one.
#include "j5/core/conjugate.h"
#include "core/check.h"
#include "core/copy.h"
#include "core/flip.h"
#include "core/in_place.h"
#include "core/simd/complex.h"
#include "core/simd/map.h"

namespace kpl {
namespace {

constexpr auto kConjugate = [](auto z) { return conjugates(z); };

template <class Z>
void conjugateElements(const Z* pSrc, Z* pDst, Count len) {
  map(kConjugate, len, pDst, pSrc);
}

template <class Z>
void conjugateReversed(const Z* pSrc, Z* pDst, Count len) {
  mapReversed(kConjugate, pSrc, pDst, len);
}

enum class Layout { kPack, kPerm, kCcs };

template <Layout layout, class Z>
void expand(const PartOf<Z>* pSrc, Z* pDst, Count len) {
  const Count inner = (len - 1) / 2;  // the bins between 0 and len / 2
  const bool even = len % 2 == 0;
  if constexpr (layout == Layout::kCcs) {
    moveElements(pSrc, parts(pDst), 2 * (len / 2 + 1));
  } else {
    const bool middleSecond = layout == Layout::kPerm && even;
    const Z first = {loadOne(pSrc), 0}, middle = {loadOne(pSrc + (middleSecond ? 1 : len - 1)), 0};
    moveElements(pSrc + (middleSecond ? 2 : 1), parts(pDst + 1), 2 * inner);
    storeOne(pDst, first);
    if (even) storeOne(pDst + len / 2, middle);
  }
  conjugateReversed(pDst + 1, pDst + len - inner, inner);
}

constexpr auto j5_ownsConj_16sc_J5 = conjugateElements<Kpl16sc>;
constexpr auto j5_ownsConj_16sc_I_J5 = inPlace<j5_ownsConj_16sc_J5>;
constexpr auto j5_ownsConj_32fc_J5 = conjugateElements<Kpl32fc>;
constexpr auto j5_ownsConj_32fc_I_J5 = inPlace<j5_ownsConj_32fc_J5>;
constexpr auto j5_ownsConj_64fc_J5 = conjugateElements<Kpl64fc>;
constexpr auto j5_ownsConj_64fc_I_J5 = inPlace<j5_ownsConj_64fc_J5>;

constexpr auto j5_ownsConjFlip_16sc_J5 = conjugateReversed<Kpl16sc>;
constexpr auto j5_ownsConjFlip_32fc_J5 = conjugateReversed<Kpl32fc>;
constexpr auto j5_ownsConjFlip_64fc_J5 = conjugateReversed<Kpl64fc>;

}  // namespace

KplStatus j5_kplsConj_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return checked(j5_ownsConj_16sc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConj_16sc_I(Kpl16sc* pSrcDst, int len) { return checked(j5_ownsConj_16sc_I_J5, pSrcDst, Length{len}); }
KplStatus j5_kplsConj_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return checked(j5_ownsConj_32fc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConj_32fc_I(Kpl32fc* pSrcDst, int len) { return checked(j5_ownsConj_32fc_I_J5, pSrcDst, Length{len}); }
KplStatus j5_kplsConj_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return checked(j5_ownsConj_64fc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConj_64fc_I(Kpl64fc* pSrcDst, int len) { return checked(j5_ownsConj_64fc_I_J5, pSrcDst, Length{len}); }

KplStatus j5_kplsConjFlip_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len) {
  return checked(j5_ownsConjFlip_16sc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjFlip_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len) {
  return checked(j5_ownsConjFlip_32fc_J5, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjFlip_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len) {
  return checked(j5_ownsConjFlip_64fc_J5, pSrc, pDst, Length{len});
}

KplStatus j5_kplsConjPack_32fc(const Kpl32f* pSrc, Kpl32fc* pDst, int len) {
  return checked(expand<Layout::kPack, Kpl32fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjPack_32fc_I(Kpl32fc* pSrcDst, int len) {
  return j5_kplsConjPack_32fc(parts(pSrcDst), pSrcDst, len);
}
KplStatus j5_kplsConjPack_64fc(const Kpl64f* pSrc, Kpl64fc* pDst, int len) {
  return checked(expand<Layout::kPack, Kpl64fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjPack_64fc_I(Kpl64fc* pSrcDst, int len) {
  return j5_kplsConjPack_64fc(parts(pSrcDst), pSrcDst, len);
}

KplStatus j5_kplsConjPerm_32fc(const Kpl32f* pSrc, Kpl32fc* pDst, int len) {
  return checked(expand<Layout::kPerm, Kpl32fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjPerm_32fc_I(Kpl32fc* pSrcDst, int len) {
  return j5_kplsConjPerm_32fc(parts(pSrcDst), pSrcDst, len);
}
KplStatus j5_kplsConjPerm_64fc(const Kpl64f* pSrc, Kpl64fc* pDst, int len) {
  return checked(expand<Layout::kPerm, Kpl64fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjPerm_64fc_I(Kpl64fc* pSrcDst, int len) {
  return j5_kplsConjPerm_64fc(parts(pSrcDst), pSrcDst, len);
}

KplStatus j5_kplsConjCcs_32fc(const Kpl32f* pSrc, Kpl32fc* pDst, int len) {
  return checked(expand<Layout::kCcs, Kpl32fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjCcs_32fc_I(Kpl32fc* pSrcDst, int len) { return j5_kplsConjCcs_32fc(parts(pSrcDst), pSrcDst, len); }
KplStatus j5_kplsConjCcs_64fc(const Kpl64f* pSrc, Kpl64fc* pDst, int len) {
  return checked(expand<Layout::kCcs, Kpl64fc>, pSrc, pDst, Length{len});
}
KplStatus j5_kplsConjCcs_64fc_I(Kpl64fc* pSrcDst, int len) { return j5_kplsConjCcs_64fc(parts(pSrcDst), pSrcDst, len); }

}  // namespace kpl
