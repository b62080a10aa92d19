// The cube root of floats.
//
// For a normal x = +-2^(3q + k) m and the midpoint c of the 32nd of [1, 2) that holds m,
// cbrt x = +-2^q cbrt(2^k c) cbrt(1 + r) with r = (m - c) / c. The tiers differ in the series for the last factor.
#include "math/kernel/frame.h"
#include "math/polynomial.h"
#include "math/tables/cube_root_32f.h"

namespace kpl::math {
namespace {

/// Series is (cbrt(1 + r) - 1) / r. WithTail adds the second part of the table's root.
template <const auto& Series, bool WithTail>
Floats cubeRoot(Floats x) {
  const Words field = bits(magnitude(x)) >> kFractionBits<float>;
  const Words third = Words(multiplyAddPairs(as<Kpl16s>(field), splat<Kpl16s>(1365))) >> 12;  // (field - 1) / 3
  // Saturation keeps the row inside the table for a zero field too.
  const Words k = Words(subSaturated(as<Kpl16u>(field), as<Kpl16u>(3 * third + 1)));
  const Floats scale = fromBits((third + 85) << kFractionBits<float> | signBit(x));

  const Words j = leadingFraction<5>(x);
  const Floats midpoint = fromBits((bits(x) & (31 << 18)) | bits(1 + 1.0f / 64));
  const Floats r = (significandOf(x) - midpoint) * lookUp(kCbrtReciprocal32f, j);

  const auto [head, tail] = lookUp(kCbrtRoot32f, k << 5 | j);
  const Floats root = scale * head;
  const Floats correction = (r * root) * horner(r, Series);
  return root + (WithTail ? scale * tail + correction : correction);
}

constexpr float kSeriesHA[] = {1.0f / 3, -1.0f / 9, 0x1.f9add4p-5f, -0x1.511e8ep-5f};
constexpr float kSeriesLA[] = {0x1.555922p-2f, -0x1.c752c4p-4f};
constexpr float kSeriesEP[] = {1.0f / 3};

/// Zeros, infinities and NaNs are their own roots; a subnormal is lifted into the normal range.
[[gnu::noinline]] int vscbrt_cout_rare(const float* x, float* y) {
  *y = *x == 0 || !isFinite(*x) ? *x + *x : cubeRoot<kSeriesHA, true>(splat(*x * 0x1p126f))[0] * 0x1p-42f;
  return kplStatusOk;
}

template <const auto& Series, bool WithTail>
struct Cbrt {
  static Lanes<float> vector(Floats x) {
    return {cubeRoot<Series, WithTail>(x), outside(magnitude(x), 0x00800000, 0x7F800000)};
  }
  static constexpr auto rare = vscbrt_cout_rare;
};

using CbrtHA = Cbrt<kSeriesHA, true>;   ///< Largest error seen: 0.52 ulp.
using CbrtLA = Cbrt<kSeriesLA, false>;  ///< Largest error seen: 2.9 ulp.
using CbrtEP = Cbrt<kSeriesEP, false>;  ///< Largest error seen: 355 ulp.

}  // namespace

KplStatus own_kpls_sCbrt_R5LAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(CbrtLA{}, pSrc, pDst, len);
}
KplStatus own_kpls_sCbrt_R5HAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(CbrtHA{}, pSrc, pDst, len);
}
KplStatus own_kpls_sCbrt_R5EPnnn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(CbrtEP{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl32f>> own_kpls_sCbrt_R5_ttab{own_kpls_sCbrt_R5LAynn, own_kpls_sCbrt_R5HAynn,
                                                                  own_kpls_sCbrt_R5EPnnn};
constexpr TierFigures own_kpls_sCbrt_R5_ctab{14.752f, 16.716f, 14.696f};

extern "C" KplStatus j5_kplsCbrt_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return own_kpls_sCbrt_R5_ttab[kLA](pSrc, pDst, len);
}

}  // namespace kpl::math
