// Exact sums of integers. They grow in 32-bit lanes, which are emptied into 64 bits after every block.
#pragma once

#include "core/simd/complex.h"
#include "stats/reduction.h"

namespace kpl::stats {

/// The most elements for which none of the partial sums below can overflow.
inline constexpr Count kExactBlock = 65536;

inline Kpl64s addUp(Vector auto v) { return Kpl64s{v[0]} + v[1] + v[2] + v[3]; }

/// For terms of up to 17 bits.
struct NarrowSum {
  Vec<Kpl32s> lanes;

  void add(Vec<Kpl32s> terms) { lanes += terms; }
  Kpl64s total() const { return addUp(lanes); }
};

/// For terms of 32 bits, signed or not. It keeps the sum modulo 2^32 and the sum of the terms' upper halves; the sum of
/// the lower halves is less than 2^32, so it follows from these two.
struct WideSum {
  Vec<Kpl32u> wrapped;
  Vec<Kpl32s> upper;

  void add(Vector auto terms) {
    wrapped += as<Kpl32u>(terms);
    upper += as<Kpl32s>(terms >> 16);
  }
  Kpl64s total() const { return addUp(upper) * 65536 + addUp(wrapped - (as<Kpl32u>(upper) << 16)); }
};

/// For the results of `multiplyAddPairs`. Their one value 2^31 does not fit a signed lane, but its negative does.
struct ProductSum {
  WideSum negated;

  void add(Vec<Kpl32s> pairSums) { negated.add(subWrapping(Vec<Kpl32s>{}, pairSums)); }
  Kpl64s total() const { return -negated.total(); }
};

/// Two sums from one pass.
template <class First, class Second = First>
struct TwoSums {
  First first;
  Second second;

  Vec<Kpl64s> total() const { return Vec<Kpl64s>{first.total(), second.total()}; }
};

/// Adds up kernel(count, sources...) over blocks of at most kExactBlock elements.
template <class Total>
Total sumBlocks(auto kernel, Count len, const auto*... pSources) {
  Total total{};
  for (Count i = 0; i < len; i += kExactBlock) total += kernel(std::min(kExactBlock, len - i), (pSources + i)...);
  return total;
}

/// The total of the `Sum` to which `step` adds the terms of all elements.
template <class Sum>
auto exactSum(auto step, Count len, const auto*... pSources) {
  const auto block = [step](Count count, const auto*... p) { return reduce(step, Sum{}, count, p...).total(); };
  return sumBlocks<decltype(Sum{}.total())>(block, len, pSources...);
}

/// x0 + x1, x2 + x3, ...
inline Vec<Kpl32s> addPairs(Vec<Kpl16s> x) { return multiplyAddPairs(x, splat<Kpl16s>(1)); }

}  // namespace kpl::stats
