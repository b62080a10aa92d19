// Division by a real integer constant. All but the unsigned 16-bit form multiply by a reciprocal.
#include "j5/arith/div.h"
#include "j5/arith/mul.h"

#include "arith/div/quotient.h"
#include "arith/mul/by_constant_16u.h"

namespace kpl {
namespace {

using namespace div;

/// x times 2^-scaleFactor / val in single precision, rounded by the mode in force and saturated.
template <class T>
class TimesReciprocal {
 public:
  TimesReciprocal(T val, int scaleFactor) : reciprocal_(powerOfTwo<Kpl32f>(-scaleFactor) / val) {}

  Vec<T> operator()(Vec<T> x) const {
    const auto product = each([this](auto v) { return v * reciprocal_; }, toFloat(x));
    return sizeof(T) == 1 ? roundInRange<T>(product) : roundLimited<T>(product);  // bytes stay below 2^23
  }

 private:
  Kpl32f reciprocal_;
};

template <class T>
void multiplyByReciprocal(const T* pSrc, T val, T* pDst, Count len, int scaleFactor) {
  map(TimesReciprocal(val, scaleFactor), len, pDst, pSrc);
}

constexpr auto j5_ownkplsDivC_8u_asm = multiplyByReciprocal<Kpl8u>;
constexpr auto j5_ownkplsDivC_16s = multiplyByReciprocal<Kpl16s>;

/// The only quotients of bytes that the rounded reciprocal spoils: exact halves that it sends to the odd side. That
/// happens only in rounding to nearest; in another mode the correction could leave both neighbours of the half.
constexpr struct {
  Kpl32f divisor;  ///< val 2^scaleFactor
  Kpl8u dividends[3];
  Kpl8s correction;
} kSpoiledHalves[] = {{14, {91, 175, 203}, -1}, {26, {169, 169, 169}, -1}, {28, {182, 182, 182}, -1},
                      {30, {75, 195, 195}, -1}, {60, {150, 150, 150}, -1}, {122, {183, 183, 183}, 1}};

void j5_ownkplsDivC_8u(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, Count len, int scaleFactor) {
  const Kpl32f divisor = val * powerOfTwo<Kpl32f>(scaleFactor);
  for (const auto halves : kSpoiledHalves) {
    if (halves.divisor != divisor || (qn_get_ssx() & mxcsr::kRounding) != mxcsr::kNearest) continue;
    const auto mended = [halves, quotient = TimesReciprocal(val, scaleFactor)](Vec<Kpl8u> x) {
      const auto spoiled = (x == halves.dividends[0]) | (x == halves.dividends[1]) | (x == halves.dividends[2]);
      return quotient(x) + bitAnd(splat<Kpl8u>(halves.correction), spoiled);
    };
    return map(mended, len, pDst, pSrc);
  }
  j5_ownkplsDivC_8u_asm(pSrc, val, pDst, len, scaleFactor);
}

[[gnu::noinline, gnu::flatten]] void j5_ownqn_DivC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, Count len,
                                                           int scaleFactor) {
  withQuotient<Kpl16u>(scaleFactor, [=](auto op) { map<1>(op, len, pDst, repeat(val), pSrc); });
}
constexpr auto j5_ownqn_DivC_16u_ISfs = inPlace<j5_ownqn_DivC_16u_Sfs>;

/// Checks the arguments, and answers the factors outside the range of `kernel`.
template <class T>
KplStatus divideAtAnyFactor(FactorRange range, auto kernel, const T* pSrc, T val, T* pDst, int len, int scaleFactor) {
  if (const KplStatus error = check(pSrc, pDst, Length{len})) return error;
  if (val == 0) return kplStatusDivideByZero;
  if (scaleFactor > range.highest) {
    zeroElements(pDst, len);
  } else if (scaleFactor < range.lowest) {
    map(Saturating{}, len, pDst, repeat(val), pSrc);
  } else {
    kernel(pSrc, val, pDst, len, scaleFactor);
  }
  return kplStatusOk;
}

/// 1 / divisor as significand 2^-shift, with a significand of 63 bits. The divisor is at least 2.
struct Reciprocal64 {
  explicit Reciprocal64(Kpl64u divisor) {
    const int width = std::bit_width(divisor - 1);
    Kpl64u remainder = Kpl64u{1} << width, quotient = 0;
    for (int bit = 0; bit < 64; ++bit) {  // 2^(width + 63) / divisor by long division
      const bool fits = remainder >= divisor;
      quotient = 2 * quotient + fits;
      remainder = 2 * (fits ? remainder - divisor : remainder);
    }
    significand = quotient / 2 + quotient % 2;
    shift = width + 62;
  }

  Kpl64s significand;
  int shift;
};

}  // namespace

KplStatus j5_kplsDivC_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor) {
  return divideAtAnyFactor(kFactors8u, j5_ownkplsDivC_8u, pSrc, val, pDst, len, scaleFactor);
}
KplStatus j5_kplsDivC_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor) {
  return j5_kplsDivC_8u_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDivC_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor) {
  return divideAtAnyFactor(kFactors16s, j5_ownkplsDivC_16s, pSrc, val, pDst, len, scaleFactor);
}
KplStatus j5_kplsDivC_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsDivC_16s_Sfs(pSrcDst, val, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDivC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor) {
  if (val == 1) return checked(arith::j5_ownqn_MulC_16u_Sfs, pSrc, val, pDst, Length{len}, scaleFactor);
  return divideAtAnyFactor(kFactors16u, j5_ownqn_DivC_16u_Sfs, pSrc, val, pDst, len, scaleFactor);
}
KplStatus j5_kplsDivC_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor) {
  if (val == 1) return checked(arith::j5_ownqn_MulC_16u_ISfs, val, pSrcDst, Length{len}, scaleFactor);
  const auto kernel = [=](auto...) { j5_ownqn_DivC_16u_ISfs(val, pSrcDst, len, scaleFactor); };
  return divideAtAnyFactor(kFactors16u, kernel, pSrcDst, val, pSrcDst, len, scaleFactor);
}

KplStatus j5_kplsDivC_64s_ISfs(Kpl64s val, Kpl64s* pSrcDst, Kpl32u len, int scaleFactor) {
  if (const KplStatus error = check(pSrcDst, Length{len})) return error;
  if (val == 0) {
    map(Bound{}, len, pSrcDst, pSrcDst);
    return kplStatusZeroDivisor;
  }
  if (val == 1 || val == -1) return j5_kplsMulC_64s_ISfs(val, pSrcDst, len, scaleFactor);

  const Kpl64u bits = val;
  const auto [significand, shift] = Reciprocal64(val < 0 ? -bits : bits);
  return j5_kplsMulC_64s_ISfs(val < 0 ? -significand : significand, pSrcDst, len,
                              std::clamp(scaleFactor, -256, 256) + shift);
}

}  // namespace kpl
