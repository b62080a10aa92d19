// e^x for floats.
#include "math/exp/rare.h"
#include "math/kernel/frame.h"

namespace kpl::math {
namespace {

constexpr float kLog2E = std::numbers::log2e_v<float>;
constexpr HeadTail<float> kLn2{0x1.62e4p-1f, 0x1.7f7d1cp-20f};

/// Up to this magnitude, just below 126 ln 2, the results are normal for either sign.
constexpr float kNormalLimit = 0x1.5d589ep6f;
constexpr ExpBounds<float> kBounds{.overflow = 0x1.62e42ep6f, .zero = -0x1.9fe368p6f};

namespace ha {

/// The rare case of the high-accuracy kernel, in double precision.
[[gnu::noinline]] int vsexp_cout_rare(const float* x, float* y) {
  if (const auto status = expOutOfRange(*x, *y, kBounds)) return *status;
  const ExpReduction reduced(*x);
  const double r = (*x - reduced.steps * kLn2Over64.tail) - reduced.steps * kLn2Over64.head;
  const DoubleDouble power = scaledExp(reduced.index, r);
  if (*x >= -kNormalLimit) {
    *y = float((power.head + power.tail) * powerOfTwo(reduced.exponent));
    return kplStatusOk;
  }
  *y = float(scaleToSubnormal(power, reduced.exponent));
  return kplStatusUnderflow;
}

}  // namespace ha

/// The rare case of the other kernels, in single precision.
[[gnu::noinline]] int vsexp_cout_rare(const float* x, float* y) {
  static constexpr float kPolynomial[] = {0x1.000002p0f,  0x1.000002p0f,  0x1.fffd0ap-2f,
                                          0x1.55538cp-3f, 0x1.57636cp-5f, 0x1.12a1dep-7f};
  if (const auto status = expOutOfRange(*x, *y, kBounds)) return *status;
  const float steps = (*x * kLog2E + kShifter<float>)-kShifter<float>;
  const float power = horner((*x - steps * kLn2.head) - steps * kLn2.tail, kPolynomial);
  *y = timesPowerOfTwo(power, int(steps));
  return *x < -kNormalLimit ? kplStatusUnderflow : kplStatusOk;
}

Ints beyondNormalResults(Floats x) { return magnitudeAbove(x, bits(kNormalLimit)); }

/// y 2^n, where adding kShifter has left n in `shifted`.
Floats addToExponent(Floats y, Floats shifted) { return fromBits(bits(y) + (bits(shifted) << 23)); }

/// e^x = 2^n 2^(j/128) e^r, with the table's value in two parts and e^r of degree 2. Largest error seen: 0.57 ulp.
struct ExpHA {
  static Lanes<float> vector(Floats x) {
    const Floats shifted = x * (128 * kLog2E) + kShifter<float>;
    const Floats steps = shifted - kShifter<float>;
    const Floats r = (x - steps * 0x1.63p-8f) - steps * -0x1.bd0106p-20f;
    const auto [head, tail] = lookUp(kExp2By128Float, bits(shifted) & 127);
    const Floats scale = fromBits(((bits(shifted) + (kBias<float> << 7)) << 16) & bits(kInfinity<float>));
    return {scale * (head + (tail + head * (r + (r * r) * 0.5f))), beyondNormalResults(x)};
  }
  static constexpr auto rare = ha::vsexp_cout_rare;
};

/// e^x = 2^n e^r, with ln 2 in two parts and e^r of degree 5. Largest error seen: 2.8 ulp.
struct ExpLA {
  static constexpr int kBlockVectors = 4;
  static constexpr float kPolynomial[] = {
      1, 0x1.fffffcp-1f, 0x1.fffe68p-2f, 0x1.555958p-3f, 0x1.570724p-5f, 0x1.0fb3fcp-7f};
  static Lanes<float> vector(Floats x) {
    const Floats shifted = x * kLog2E + kShifter<float>;
    const Floats steps = shifted - kShifter<float>;
    const Floats r = (x - steps * kLn2.head) - steps * kLn2.tail;
    return {addToExponent(horner(r, kPolynomial), shifted), beyondNormalResults(x)};
  }
  static constexpr auto rare = vsexp_cout_rare;
};

/// e^x = 2^n 2^f, with 2^f of degree 3. Largest error seen: 2200 ulp.
struct ExpEP {
  static constexpr int kBlockVectors = 4;
  static constexpr float kPolynomial[] = {1, 0x1.62e844p-1f, 0x1.efacd4p-3f, 0x1.c6b056p-5f};
  static Lanes<float> vector(Floats x) {
    const Floats exponent = x * kLog2E;
    const Floats shifted = exponent + kShifter<float>;
    const Floats fraction = exponent - (shifted - kShifter<float>);
    return {addToExponent(horner(fraction, kPolynomial), shifted), beyondNormalResults(x)};
  }
  static constexpr auto rare = vsexp_cout_rare;
};

}  // namespace

KplStatus own_kpls_sExp_R5LAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(ExpLA{}, pSrc, pDst, len);
}
KplStatus own_kpls_sExp_R5HAynn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(ExpHA{}, pSrc, pDst, len);
}
KplStatus own_kpls_sExp_R5EPnnn(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return runKernel(ExpEP{}, pSrc, pDst, len);
}

constexpr KernelTable<UnaryKernel<Kpl32f>> own_kpls_sExp_R5_ttab{own_kpls_sExp_R5LAynn, own_kpls_sExp_R5HAynn,
                                                                 own_kpls_sExp_R5EPnnn};
constexpr TierFigures own_kpls_sExp_R5_ctab{6.351f, 10.015f, 5.077f};

extern "C" KplStatus j5_kplsExp_32f_A21(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return own_kpls_sExp_R5_ttab[kLA](pSrc, pDst, len);
}

}  // namespace kpl::math
