// The natural logarithm of doubles.
#include "math/estimates.h"
#include "math/kernel/frame.h"
#include "math/ln/rare.h"

namespace kpl::math {
namespace {

// Takes the lanes that `vector` marks. Positive subnormals get a full logarithm here, as
// Decomposed first scales them by 2^128; lnOutOfRange answers zeros, negative numbers, infinities
// and NaNs.
[[gnu::noinline]] int vdln_cout_rare(const double* x, double* y) {
  if (const auto status = lnOutOfRange(*x, *y)) return *status;
  const auto [base, r] = LnReduction(*x);
  const double sum = r.head + r.tail;
  const double remainder = (horner(sum, kLnRemainder) * sum) * sum;
  *y = (base.head + r.head) + (remainder + (base.tail + r.tail));
  return kplStatusOk;
}

/// For a positive normal x = 2^(E - 1013) m and an integer R near 1/m, from 512 to 1024,
/// ln x = (E - 1023) ln 2 + ln(1024/R) + ln(1 + r) with r = R m - 1. Largest error seen: 0.51 ulp, and 0.73 close to 1.
struct LnHA {
  static constexpr int kBlockVectors = 4;
  // The head has 36 significant bits, so its product with an 11-bit exponent field is exact.
  static constexpr DoubleDouble kLn2{0x1.62e42fefap-1, 0x1.cf79abc9ep-40};
  static constexpr double kRemainder[] = {-0x1.ffffffffff81fp-2, 0x1.55555555543c5p-2, -0x1.0000148058ee1p-2,
                                          0x1.9999cacdb4d0ap-3};

  static Lanes<double> vector(Doubles x) {
    const Doubles m = fromBits((bits(x) & kFractionMask<double>) | bits(0x1p-10));
    // The exponent field, set into the low bits of 2^52, turns into a double by the subtraction:
    // 1026 for x = 8. Its bias stays in, so the table entries have to include -1023 ln 2.
    const Doubles biased = fromBits(bits(x) >> kFractionBits<double> | bits(0x1p52)) - 0x1p52;
    const Doubles shifted = reciprocalEstimate(m) + kShifter<double>;
    const Doubles reciprocal = shifted - kShifter<double>;
    // mHead keeps 27 significant bits and R needs at most 11, so both products are exact and only
    // the last addition rounds r.
    const auto [mHead, mTail] = splitByMask(m, ~uint64_t{0} << 26);
    const Doubles r = reciprocal * mTail + (reciprocal * mHead - 1.0);

    const Doubles r2 = r * r;
    const Doubles remainder = r2 * ((kRemainder[1] * r + kRemainder[0]) + horner<2>(r, kRemainder) * r2);
    // The difference of the patterns is the row R - 512: 0 for R = 512, and 512 for R = 1024.
    const auto [head, tail] = lookUp(kLnBiased, bits(shifted) - bits(kShifter<double> + 512));
    const auto [sum, error] = fastTwoSum(head + biased * kLn2.head, r);
    return {sum + (remainder + ((tail + biased * kLn2.tail) + error)), outside(x, 0x00100000, 0x7FF00000)};
  }
  static constexpr auto rare = vdln_cout_rare;
};

}  // namespace

KplStatus own_kpls_dLn_R5HAynn(const Kpl64f* pSrc, Kpl64f* pDst, int len) { return runKernel(LnHA{}, pSrc, pDst, len); }

// Each tier holds the same kernel, so the kLA and kHA entry points below give identical results.
constexpr KernelTable<UnaryKernel<Kpl64f>> own_kpls_dLn_R5_ttab{own_kpls_dLn_R5HAynn, own_kpls_dLn_R5HAynn,
                                                                own_kpls_dLn_R5HAynn};
constexpr TierFigures own_kpls_dLn_R5_ctab{18.963f, 18.963f, 18.963f};

extern "C" KplStatus j5_kplsLn_64f_A50(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dLn_R5_ttab[kLA](pSrc, pDst, len);
}

extern "C" KplStatus j5_kplsLn_64f_A53(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return own_kpls_dLn_R5_ttab[kHA](pSrc, pDst, len);
}

}  // namespace kpl::math
