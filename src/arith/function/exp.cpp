// Exponentials. Of integers, so few give neither 0 nor saturation that the usual scale factors have tables.
#include <algorithm>
#include <array>
#include <numbers>

#include "j5/arith/exp_ln.h"

#include "arith/function/compile_time.h"
#include "core/check.h"
#include "core/scale.h"
#include "math/elementary.h"
#include "math/scalar.h"

namespace kpl {
namespace {

// Computes exponentials, of floats by library kernels and of integers with a scale factor and
// saturation. For integers, `scaledExponentials` looks results up in a table built at compile time
// if the factor has a row, and otherwise evaluates `scaledExp` per element. Both ways round
// through this helper, which expects values that are not negative.
template <class T>
constexpr T roundedHalfUp(auto value) {
  // Comparing before the cast keeps the conversion in range; infinity gives the largest value.
  return value < kMax<T> ? static_cast<T>(value + 0.5) : kMax<T>;
}

/// A row for each factor from -maxFactor to maxFactor. It holds 0 for the arguments before `first`, then `width`
/// results, of which the last has saturated.
template <class T, int maxFactor, int width>
class ExpTable {
 public:
  constexpr ExpTable() {
    for (int scaleFactor = -maxFactor; scaleFactor <= maxFactor; ++scaleFactor) {
      for (int i = 0; i < width; ++i) {
        const long double power = function::expOfHalves(2 * (first(scaleFactor) + i));
        rows_[scaleFactor + maxFactor][1 + i] = roundedHalfUp<T>(power * powerOfTwo<double>(-scaleFactor));
      }
    }
  }

  static bool covers(int scaleFactor) { return -maxFactor <= scaleFactor && scaleFactor <= maxFactor; }

  // The factor must satisfy `covers`, since it selects the row unchecked.
  void lookUp(const T* pSrc, T* pDst, Count len, int scaleFactor) const {
    const T* row = rows_[scaleFactor + maxFactor];
    // Column 0 stands for all arguments before `first`, and the last column for all beyond the
    // row. With 25 results and factor -1, `first` is -12 and the offset 13: -12 reads column 1,
    // -13 and below read 0, and 12 and above read 25.
    const Count offset = 1 - first(scaleFactor);
    for (Count i = 0; i < len; ++i) storeOne(pDst + i, row[std::clamp<Count>(loadOne(pSrc + i) + offset, 0, width)]);
  }

 private:
  // From factor 0 up, negative arguments give at most 1/e, about 0.37, which rounds to 0. Negative
  // factors enlarge such results, so their rows start further left.
  static constexpr int first(int scaleFactor) { return scaleFactor < 0 ? -(width / 2) : 0; }

  T rows_[2 * maxFactor + 1][1 + width]{};
};

constexpr ExpTable<Kpl16s, 16, 25> kExp16s;
constexpr ExpTable<Kpl32s, 31, 45> kExp32s;

/// e^x 2^-scaleFactor. A huge factor joins the exponent, lest one term overflow where the product does not.
double scaledExp(int x, int scaleFactor) {
  if (-127 <= scaleFactor && scaleFactor <= 127) return j5_kplsExpOne(x) * powerOfTwo<double>(-scaleFactor);
  // For x = 1000 and factor 1440, e^1000 exceeds a double, but the exponent becomes about 1.87 and
  // the result about 6.5.
  return j5_kplsExpOne(static_cast<double>(x - scaleFactor * std::numbers::ln2_v<long double>));
}

template <class T, const auto& table>
void scaledExponentials(const T* pSrc, T* pDst, Count len, int scaleFactor) {
  if (table.covers(scaleFactor)) return table.lookUp(pSrc, pDst, len, scaleFactor);
  for (Count i = 0; i < len; ++i) storeOne(pDst + i, roundedHalfUp<T>(scaledExp(loadOne(pSrc + i), scaleFactor)));
}

}  // namespace

KplStatus j5_kplsExp_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len) {
  return checked(j5_kplsExp_32f_A21, pSrc, pDst, Length{len});
}
KplStatus j5_kplsExp_32f_I(Kpl32f* pSrcDst, int len) { return j5_kplsExp_32f(pSrcDst, pSrcDst, len); }
KplStatus j5_kplsExp_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len) {
  return checked(j5_kplsExp_64f_A50, pSrc, pDst, Length{len});
}
KplStatus j5_kplsExp_64f_I(Kpl64f* pSrcDst, int len) { return j5_kplsExp_64f(pSrcDst, pSrcDst, len); }

KplStatus j5_kplsExp_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, int scaleFactor) {
  return checked(scaledExponentials<Kpl16s, kExp16s>, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsExp_16s_ISfs(Kpl16s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsExp_16s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}
KplStatus j5_kplsExp_32s_Sfs(const Kpl32s* pSrc, Kpl32s* pDst, int len, int scaleFactor) {
  return checked(scaledExponentials<Kpl32s, kExp32s>, pSrc, pDst, Length{len}, scaleFactor);
}
KplStatus j5_kplsExp_32s_ISfs(Kpl32s* pSrcDst, int len, int scaleFactor) {
  return j5_kplsExp_32s_Sfs(pSrcDst, pSrcDst, len, scaleFactor);
}

}  // namespace kpl
