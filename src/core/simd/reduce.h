// The loops of every reduction: step(partial, sources[i]...) for all i.
//
// A step takes a partial result by reference and one block of each source, and adds the blocks to it. Lanes for which
// there is no element hold zeros. No access leaves the arrays, and they may lie at any byte address.
#pragma once

#include <tuple>

#include "core/simd/partial.h"

namespace kpl {

/// Deals the elements of its sources, front to back, to partial results. In floating point the dealing decides the
/// rounding, so a kernel spells it out:
///
///     auto dealer = dealerOf<4>(addProducts, len, pSrc1, pSrc2);
///     dealer.rounds(a, b);     // four elements to a, four to b, and so on while eight are left
///     dealer.once<2>(a);       // two elements to the first lanes of a, if two are left
///     dealer.singles(b);       // the others one by one to the first lane of b
template <int width, class Step, class... T>
class Dealer {
 public:
  Dealer(Step step, Count len, const T*... pSources) : step_(step), sources_(pSources...), left_(len) {}

  Count left() const { return left_; }

  /// n elements to each partial result in turn, if that many are left. Returns whether they were.
  template <int n = width>
  [[gnu::always_inline]] bool once(auto&... partials) {
    if (left_ < n * Count{sizeof...(partials)}) return false;
    (take<n>(partials), ...);
    return true;
  }

  /// `once`, as often as it can be done.
  template <int n = width>
  [[gnu::always_inline]] void rounds(auto&... partials) {
    while (left_ >= n * Count{sizeof...(partials)}) (take<n>(partials), ...);
  }

  /// Up to `count` elements, one by one.
  [[gnu::always_inline]] void singles(auto& partial, Count count = kMax<Count>) {
#pragma GCC unroll 1
    for (count = std::min(count, left_); count > 0; --count) take<1>(partial);
  }

  /// `singles` for a step that also takes plain numbers, where the idle lanes must not see zeros.
  [[gnu::always_inline]] void scalars(auto& partial, Count count = kMax<Count>) {
#pragma GCC unroll 1
    for (count = std::min(count, left_); count > 0; --count) {
      advance(1, [&](const T*... p) { step_(partial, loadOne(p)...); });
    }
  }

  /// `count` elements, fewer than a block, in runs of half a block, a quarter and so on.
  template <int n = width / 2>
  [[gnu::always_inline]] void halves(auto& partial, Count count) {
    if constexpr (n > 0) {
      if (count & n) take<n>(partial);
      halves<n / 2>(partial, count);
    }
  }

  /// All that is left: whole blocks, then `halves`.
  [[gnu::always_inline]] void rest(auto& partial) {
    rounds(partial);
    halves(partial, left_);
  }

 private:
  template <int n>
  [[gnu::always_inline]] void take(auto& partial) {
    advance(n, [&](const T*... p) { step_(partial, loadPadded<width, n>(p)...); });
  }

  [[gnu::always_inline, gnu::flatten]] void advance(int n, auto read) {
    std::apply([&](const T*&... p) { read(p...), ((p += n), ...); }, sources_);
    left_ -= n;
  }

  Step step_;
  std::tuple<const T*...> sources_;
  Count left_;
};

/// A dealer whose blocks have `width` elements.
template <int width, class Step, class... T>
Dealer<width, Step, T...> dealerOf(Step step, Count len, const T*... pSources) {
  return {step, len, pSources...};
}

/// All elements into one partial result, where neither their order nor added zeros change the outcome.
template <class Partial, class... T>
[[gnu::always_inline]] inline Partial reduce(auto step, Partial partial, Count len, const T*... pSources) {
  auto dealer = dealerOf<kBlockLength<const T*...>>(step, len, pSources...);
  dealer.rounds(partial, partial, partial, partial);
  dealer.rest(partial);
  return partial;
}

/// Combines the lower half of the lanes with the upper half until one is left: op(op(v0, v2), op(v1, v3)) for four.
template <int bytes = 8, Vector V>
Lane<V> foldLanes(auto op, V v) {
  if constexpr (bytes < sizeof(Lane<V>)) {
    return v[0];
  } else {
    return foldLanes<bytes / 2>(op, op(v, (V)_mm_srli_si128(raw(v), bytes)));
  }
}

auto sumLanes(Vector auto v) {
  return foldLanes([](auto a, auto b) { return a + b; }, v);
}

}  // namespace kpl
