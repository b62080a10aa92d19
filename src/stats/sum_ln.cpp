// Sums of logarithms. A block multiplies its elements' mantissas, adds their exponents and takes one logarithm.
#include "j5/stats/sum.h"
#include "math/lanes.h"
#include "stats/order.h"
#include "stats/split_logarithm.h"

namespace kpl {
namespace {

using namespace stats;

/// Short enough for the product of the mantissas to stay far inside the range of a double.
constexpr Count kBlock = 512;

constexpr Kpl32f kplConstantOfNAN_32f = std::bit_cast<Kpl32f>(0xFFC00000);
constexpr Kpl64f kplConstantOfNAN_64f = std::bit_cast<Kpl64f>(0xFFF8000000000000);
constexpr Kpl32f kplConstantOfINF_NEG_32f = -kInfinity<Kpl32f>;
constexpr Kpl64f kplConstantOfINF_NEG_64f = -kInfinity<Kpl64f>;

/// What the first element without a real logarithm is.
enum class Fault { kNone = 0, kZero = 2, kNegative = 4, kNaN = 8 };

struct BlockSum {
  Fault fault;
  Kpl64f sum;
};

/// The fields of a floating-point number. Mantissas lie in [1/2, 1) in single precision and in [1, 2) in double.
template <class T>
struct Fields {
  using Bits = Signed<sizeof(T)>;
  static constexpr int kShift = math::kFractionBits<T>;
  static constexpr Bits kSmallestNormal = Bits{1} << kShift;
  static constexpr Bits kInfinity = std::bit_cast<Bits>(kpl::kInfinity<T>);
  static constexpr T kLeastMantissa = sizeof(T) == 4 ? 0.5 : 1;
  static constexpr int kBias = std::bit_cast<Bits>(kLeastMantissa) >> kShift;

  static Vec<T> mantissa(Vec<T> x) { return bitOr(bitAnd(x, splat(kSmallestNormal - 1)), splat(kLeastMantissa)); }
  static Vec<Kpl32s> biasedExponent(Vec<T> x) { return as<Kpl32s>(as<Unsigned<sizeof(T)>>(x) >> kShift); }
};

template <class T>
Fault faultOf(const T* p) {
  const auto bits = loadAs<Signed<sizeof(T)>>(p);
  if (bits <= 0) return bits == 0 ? Fault::kZero : Fault::kNegative;
  if constexpr (std::floating_point<T>) {
    if (bits > Fields<T>::kInfinity) return Fault::kNaN;
  }
  return Fault::kNone;
}

template <class T>
Fault firstFault(const T* pSrc, Count len) {
  for (Count i = 0; i < len; ++i) {
    if (const Fault fault = faultOf(pSrc + i); fault != Fault::kNone) return fault;
  }
  return Fault::kNone;
}

// ---- Floating-point data. A grouping multiplies the mantissas of two vectors into the two lanes of the product.

void groupInSingle(Vec<Kpl64f>& product, Vec<Kpl32f> low, Vec<Kpl32f> high) {
  const auto pairs = widen(low * high);
  product = product * pairs.low * pairs.high;
}

void groupWidened(Vec<Kpl64f>& product, Vec<Kpl32f> low, Vec<Kpl32f> high) {
  const auto a = widen(low), b = widen(high);
  product *= (a.low * a.high) * (b.low * b.high);
}

void groupInDouble(Vec<Kpl64f>& product, Vec<Kpl64f> low, Vec<Kpl64f> high) { product *= low * high; }

template <class T>
struct Product {
  Vec<Kpl64f> mantissas{1, 1};
  Vec<Kpl32s> exponents{};
  /// Of the elements' bits in 16-bit pieces. The top piece of each lane tells whether all were positive and normal.
  Range<Vec<Kpl16s>> pieces{splat(kMax<Kpl16s>), {}};

  void screen(Vec<T> x) { pieces = {min(pieces.smallest, as<Kpl16s>(x)), max(pieces.largest, as<Kpl16s>(x))}; }

  bool ordinary() const {
    constexpr int kBelow = kBits<T> - 16;
    return !any(as<T>((pieces.smallest < Kpl16s{Fields<T>::kSmallestNormal >> kBelow}) |
                      (pieces.largest >= Kpl16s{Fields<T>::kInfinity >> kBelow})));
  }
};

/// The groups begin after `head` elements; all elements outside them go to the first lane.
template <auto group, class T>
Product<T> productOf(const T* pSrc, Count len, Count head) {
  using F = Fields<T>;
  const auto step = [](Product<T>& product, auto x) {
    if constexpr (Paired<decltype(x)>) {
      product.screen(x.low);
      product.screen(x.high);
      group(product.mantissas, F::mantissa(x.low), F::mantissa(x.high));
      product.exponents += F::biasedExponent(x.low) + F::biasedExponent(x.high);
    } else {
      product.screen(splat(x));
      product.mantissas[0] *= F::mantissa(splat(x))[0];
      product.exponents[0] += F::biasedExponent(splat(x))[0];
    }
  };
  auto dealer = dealerOf<2 * kLanes<T>>(step, len, pSrc);
  Product<T> product;
  dealer.scalars(product, head);
  dealer.rounds(product);
  dealer.scalars(product);
  product.exponents[0] -= F::kBias * len;
  return product;
}

/// A block with an element that is not a positive normal number.
template <auto group, class T>
[[gnu::noinline]] BlockSum extraordinaryBlockSum(const T* pSrc, Count len) {
  using F = Fields<T>;
  if (const Fault fault = firstFault(pSrc, len); fault != Fault::kNone) return {fault, 0};

  // A subnormal number is its bits, read as an integer, times the smallest one.
  constexpr int kLeastExponent = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
  T normalised[kBlock];
  int subnormals = 0;
  for (Count i = 0; i < len; ++i) {
    const auto bits = loadAs<typename F::Bits>(pSrc + i);
    if (bits == F::kInfinity) return {Fault::kNone, kInfinity<Kpl64f>};
    subnormals += bits < F::kSmallestNormal;
    normalised[i] = bits < F::kSmallestNormal ? static_cast<T>(bits) : std::bit_cast<T>(bits);
  }
  auto product = productOf<group>(normalised, len, elementsToBoundary(pSrc));
  product.exponents[0] += subnormals * kLeastExponent;
  return {Fault::kNone, j5_ownsLnOne(product.mantissas, product.exponents)};
}

template <auto group, class T>
BlockSum blockSum(const T* pSrc, Count len) {
  const auto product = productOf<group>(pSrc, len, elementsToBoundary(pSrc));
  if (!product.ordinary()) return extraordinaryBlockSum<group>(pSrc, len);
  return {Fault::kNone, j5_ownsLnOne(product.mantissas, product.exponents)};
}

constexpr auto j5_ownsSumLn_32f = blockSum<groupInSingle, Kpl32f>;
constexpr auto j5_ownsSumLn_32f64f = blockSum<groupWidened, Kpl32f>;
constexpr auto j5_ownsSumLn_64f = blockSum<groupInDouble, Kpl64f>;

// ---- 16-bit data. Four elements are multiplied before they are split, and the mantissas stay in single precision.

BlockSum j5_ownsSumLn_16s32f(const Kpl16s* pSrc, Count len) {
  using F = Fields<Kpl32f>;
  constexpr int kGroup = 16;
  if (extremeFrom<Smallest, Value>(Kpl16s{1}, pSrc, len) < 1) return {firstFault(pSrc, len), 0};

  Vec<Kpl32f> mantissas = splat(1.0f);
  Vec<Kpl32s> exponents{};
  const auto multiplyOne = [&](Count i, int lane) {
    const auto x = splat<Kpl32f>(loadOne(pSrc + i));
    mantissas[lane] *= F::mantissa(x)[0];
    exponents[0] += F::biasedExponent(x)[0] - F::kBias;
  };
  const Count head = len < kGroup ? 0 : elementsToBoundary(pSrc);
  Count i = 0;
  for (; i < head; ++i) multiplyOne(i, i % 4);
  for (; i + kGroup <= len; i += kGroup) {
    const auto a = load(pSrc + i), b = load(pSrc + i + kGroup / 2), even = splat(Kpl16sc{-1, 0});
    const auto x = toFloat(multiplyAddPairs(a & even, b)) * toFloat(multiplyAddPairs(a & ~even, b));
    mantissas *= F::mantissa(x);
    exponents += F::biasedExponent(x) - F::kBias;
  }
  for (; i < len; ++i) multiplyOne(i, (i - head) % 4);
  const auto [low, high] = widen(mantissas);
  return {Fault::kNone, j5_ownsLnOne(low * high, exponents)};
}

template <class T, class Result>
KplStatus sumLn(auto kernel, const T* pSrc, Count len, Result* pSum) {
  if (const KplStatus error = check(pSrc, pSum, Length{len})) return error;
  constexpr Result kNaN = sizeof(Result) == 4 ? kplConstantOfNAN_32f : kplConstantOfNAN_64f;
  constexpr Result kMinusInfinity = sizeof(Result) == 4 ? kplConstantOfINF_NEG_32f : kplConstantOfINF_NEG_64f;
  const auto finish = [pSum](Result sum, KplStatus status) {
    storeOne(pSum, sum);
    return status;
  };

  Kpl64f total = 0;
  for (Count i = 0; i < len; i += kBlock) {
    const auto [fault, sum] = kernel(pSrc + i, std::min(kBlock, len - i));
    switch (fault) {
      case Fault::kZero: return finish(kMinusInfinity, kplStatusLnZeroArg);
      case Fault::kNegative: return finish(kNaN, kplStatusLnNegArg);
      case Fault::kNaN: return finish(math::magnitude(kNaN), kplStatusOk);
      case Fault::kNone: total += sum;
    }
  }
  return finish(total, kplStatusOk);
}

}  // namespace

KplStatus j5_kplsSumLn_32f(const Kpl32f* pSrc, int len, Kpl32f* pSum) {
  return sumLn(j5_ownsSumLn_32f, pSrc, len, pSum);
}
KplStatus j5_kplsSumLn_32f64f(const Kpl32f* pSrc, int len, Kpl64f* pSum) {
  return sumLn(j5_ownsSumLn_32f64f, pSrc, len, pSum);
}
KplStatus j5_kplsSumLn_64f(const Kpl64f* pSrc, int len, Kpl64f* pSum) {
  return sumLn(j5_ownsSumLn_64f, pSrc, len, pSum);
}
KplStatus j5_kplsSumLn_16s32f(const Kpl16s* pSrc, int len, Kpl32f* pSum) {
  return sumLn(j5_ownsSumLn_16s32f, pSrc, len, pSum);
}

}  // namespace kpl
