// The arctangent of floats.
#include "math/atan/paths.h"
#include "math/estimates.h"
#include "math/kernel/frame.h"

namespace kpl::math {
namespace {

[[gnu::noinline]] int vsatan_cout_rare(const float* x, float* y) {
  *y = extremeArctangent(*x);
  return kplStatusOk;
}

/// Five intervals, a quotient in two parts and degree 9. Largest error seen: 0.82 ulp.
struct AtanHA {
  static Lanes<float> vector(Floats x) {
    const FiveIntervals reduced(magnitude(x), splat(1.0f));
    const auto base = reduced.base();
    const auto t = reduced.quotient(~uint64_t{0} << 29);
    const Floats y = base.head + (t.head + ((t.tail + base.tail) + FiveIntervals::correction(t.head)));
    return {orSign(y, signBit(x)), outside(magnitude(x), bits(0x1p-125f), bits(0x1p123f))};
  }
  static constexpr auto rare = vsatan_cout_rare;
};

/// A division and degree 17, which serves every argument. Largest error seen: 2.5 ulp.
struct AtanLA {
  static constexpr int kBlockVectors = 4;
  static Lanes<float> vector(Floats x) {
    return foldedArctangent(x, -1.0f / x, [](Floats z) {
      return z * (horner<1, 2>(z * z, kAtanLA) + horner<2, 2>(z * z, kAtanLA) * z) + 1.0f;
    });
  }
};

/// An estimated reciprocal, which fails for infinity, and degree 7. Largest error seen: 3771 ulp.
struct AtanEP {
  static Lanes<float> vector(Floats x) {
    return {foldedArctangent(x, -refinedReciprocal(x), [](Floats z) { return evenOdd(z, kAtanEP); }),
            magnitude(x) == kInfinity<float>};
  }
  static constexpr auto rare = vsatan_cout_rare;
};

}  // namespace

KplStatus own_kpls_sAtan_R5LAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(AtanLA{}, pSrc, pDst, len);
}
KplStatus own_kpls_sAtan_R5HAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(AtanHA{}, pSrc, pDst, len);
}
KplStatus own_kpls_sAtan_R5EPnnn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(AtanEP{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl32f>> own_kpls_sAtan_R5_ttab{own_kpls_sAtan_R5LAynn, own_kpls_sAtan_R5HAynn,
                                                                  own_kpls_sAtan_R5EPnnn};
constexpr TierFigures own_kpls_sAtan_R5_ctab{9.393f, 22.53f, 6.823f};

extern "C" KplStatus j5_kplsAtan_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return own_kpls_sAtan_R5_ttab[kLA](pSrc, pDst, len);
}

}  // namespace kpl::math
