// The binary order of the largest magnitude.
#include "j5/stats/max_order.h"

#include <functional>

#include "core/fp_mode.h"
#include "stats/order.h"

namespace kpl {
namespace {

using namespace stats;

int j5_MaxOrder_16s(const Kpl16s* pSrc, Count len) { return std::bit_width<Kpl32u>(largestMagnitude(pSrc, len)); }

/// The OR of all magnitudes has the same highest bit as the largest of them.
int j5_MaxOrder_32s(const Kpl32s* pSrc, Count len) {
  const auto step = [](Vec<Kpl32u>& bits, Vec<Kpl32s> x) { bits |= as<Kpl32u>(absWrapping(x)); };
  return std::bit_width(foldLanes(std::bit_or{}, reduce(step, Vec<Kpl32u>{}, len, pSrc)));
}

/// The upper 32 bits of floating-point magnitudes, which as integers are in the same order. No flag is raised, and
/// infinities and NaNs come out on top.
template <class T>
struct UpperWord {
  static constexpr int kExponentShift = std::numeric_limits<T>::digits - 1 - (kBits<T> - 32);
  static constexpr Kpl32s kInfinity = kMax<Kpl32s> >> kExponentShift << kExponentShift;

  static Vec<Kpl32s> of(Vec<T> x) {
    return bitAnd(as<Kpl32s>(x), splat(Unsigned<sizeof(T)>{kMax<Kpl32s>} << (kBits<T> - 32)));
  }
  static int order(Kpl32s word) {
    return word == 0 ? 0 : (word >> kExponentShift) + std::numeric_limits<T>::min_exponent - 1;
  }
};

struct FiniteOrder {
  int value;
  bool nonFinite;
};

/// The second pass, for vectors with a non-finite element or with nothing but tiny ones.
template <class T>
FiniteOrder orderOfFinite(const T* pSrc, Count len, bool nonFinite) {
  using Word = UpperWord<T>;
  const auto step = [](Vec<Kpl32s>& largest, Vec<T> x) {
    const auto word = Word::of(x);
    largest = max(largest, word & (word < Word::kInfinity));
  };
  Kpl32s word = extremeLane<Largest>(reduce(step, Vec<Kpl32s>{}, len, pSrc));
  // Beside an infinity, only the upper 16 bits of a double count.
  if (std::same_as<T, Kpl64f> && nonFinite && extremeFrom<Largest, Magnitude>(T{}, pSrc, len) > kMax<T>) {
    word &= ~0xFFFF;
  }
  return {Word::order(word), nonFinite};
}

template <class T>
FiniteOrder floatingOrder(const T* pSrc, Count len) {
  using Word = UpperWord<T>;
  // The upper 16 bits hold the exponent, and there is an instruction for their maximum.
  const auto step = [](Vec<Kpl16s>& largest, Vec<T> x) { largest = max(largest, as<Kpl16s>(Word::of(x))); };
  const Kpl32s word = extremeLane<Largest>(as<Kpl32s>(reduce(step, Vec<Kpl16s>{}, len, pSrc))) & ~0xFFFF;
  const bool nonFinite = word >= Word::kInfinity;
  return nonFinite || word == 0 ? orderOfFinite(pSrc, len, nonFinite) : FiniteOrder{Word::order(word), false};
}

constexpr auto j5_MaxOrder_32f = floatingOrder<Kpl32f>;
constexpr auto j5_MaxOrder_64f = floatingOrder<Kpl64f>;

template <class T>
KplStatus maxOrder(auto kernel, const T* pSrc, int len, int* pOrder) {
  if (len < 1) return kplStatusSize;
  if (anyNull(pSrc, pOrder)) return kplStatusNullPointer;
  if constexpr (std::integral<T>) {
    storeOne(pOrder, kernel(pSrc, len));
    return kplStatusOk;
  } else {
    const auto [order, nonFinite] = kernel(pSrc, len);
    storeOne(pOrder, order);
    qn_set_ssx(0, mxcsr::kInvalid);
    return nonFinite ? kplStatusNonFinite : kplStatusOk;
  }
}

}  // namespace

KplStatus j5_kplsMaxOrder_16s(const Kpl16s* pSrc, int len, int* pOrder) {
  return maxOrder(j5_MaxOrder_16s, pSrc, len, pOrder);
}
KplStatus j5_kplsMaxOrder_32s(const Kpl32s* pSrc, int len, int* pOrder) {
  return maxOrder(j5_MaxOrder_32s, pSrc, len, pOrder);
}
KplStatus j5_kplsMaxOrder_32f(const Kpl32f* pSrc, int len, int* pOrder) {
  return maxOrder(j5_MaxOrder_32f, pSrc, len, pOrder);
}
KplStatus j5_kplsMaxOrder_64f(const Kpl64f* pSrc, int len, int* pOrder) {
  return maxOrder(j5_MaxOrder_64f, pSrc, len, pOrder);
}

}  // namespace kpl
