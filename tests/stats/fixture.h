// Vectors of many lengths and alignments for the reductions.
#pragma once

#include <kpl/kpls.h>
#include <xmmintrin.h>

#include <array>
#include <functional>
#include <numeric>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {

inline constexpr int kScaleFactors[] = {kMin<int>, -64, -32, -31, -16, -3, -1, 0,        1,
                                        2,         15,  31,  32,  40,  63, 64, kMax<int>};

/// A guarded array that can also be read as a range, however it is aligned. By default it starts on a page boundary.
template <class T>
class Signal {
 public:
  explicit Signal(const std::vector<T>& values, Placement placement = 0) : array_(values, placement), given_(values) {}

  T* data() const { return array_.data(); }
  int len() const { return array_.size(); }
  int offset() const { return reinterpret_cast<uintptr_t>(data()) % 32; }

  /// What the array holds now.
  std::vector<T> values() const { return array_.values(); }

  /// What it was made from.
  T operator[](int i) const { return given_[i]; }
  auto begin() const { return given_.begin(); }
  auto end() const { return given_.end(); }

 private:
  Guarded<T> array_;
  std::vector<T> given_;
};

auto tabulate(int len, auto f) {
  std::vector<decltype(f(0))> values;
  for (int i = 0; i < len; ++i) values.push_back(f(i));
  return values;
}

/// Integers from all over their range, with ties; floating-point values from -2 to 2, with a zero here and there.
template <class T>
std::vector<T> sampleValues(int len, int seed) {
  if constexpr (std::integral<PartOf<T>>) {
    return seed % 2 ? edgyValues<T>(len, seed) : uniformValues<T>(len, kMin<PartOf<T>>, kMax<PartOf<T>>, seed);
  } else {
    auto values = uniformValues<T>(len, -2, 2, seed);
    for (int i = seed % 50; i < len; i += 50) values[i] = T{};
    return values;
  }
}

/// Every length up to a few turns of the widest loop, and some that cross the blocks.
inline void forEachLength(const std::function<void(int len)>& expect) {
  for (int len = 1; len <= 70; ++len) expect(len);
  for (int len : {131, 260, 515, 1031, 2500}) expect(len);
}

template <class T>
void forEachSignal(const std::type_identity_t<std::function<void(const Signal<T>&)>>& expect) {
  forEachLength([&, seed = 0](int len) mutable {
    for (Placement placement : {kAtEnd, 0, 1, 2, 4, 8, 12, 16, 24}) {
      if (testing::Test::HasFailure()) return;
      SCOPED_TRACE(testing::Message() << len << " elements, placement " << placement);
      expect(Signal(sampleValues<T>(len, ++seed), placement));
    }
  });
}

template <class A, class B>
void forEachPair(const std::type_identity_t<std::function<void(const Signal<A>&, const Signal<B>&)>>& expect) {
  forEachSignal<A>([&, seed = 9000](const Signal<A>& a) mutable {
    for (Placement placement : kPlacements) expect(a, Signal(sampleValues<B>(a.len(), ++seed), placement));
  });
}

/// What a reduction makes of a few values.
template <class T, class Result, class... Extra>
Result resultOf(KplStatus (*function)(const T*, int, Result*, Extra...), const std::vector<T>& values,
                KplStatus status = kplStatusOk, std::type_identity_t<Extra>... extra) {
  Result result{};
  EXPECT_EQ(function(Signal(values).data(), values.size(), &result, extra...), status);
  return result;
}

/// Compares both placements of an element-wise function with the reference: exactly, or to a relative tolerance.
template <class T, class... Args>
void expectElementWise(KplStatus (*into)(const T*, T*, int, Args...), KplStatus (*inPlace)(T*, int, Args...),
                       const std::type_identity_t<std::function<T(T)>>& reference, Real tolerance,
                       std::type_identity_t<Args>... args) {
  forEachSignal<T>([&](const Signal<T>& x) {
    const Guarded<T> y(x.len()), same(x.values(), x.offset());
    ASSERT_EQ(into(x.data(), y, x.len(), args...), kplStatusOk);
    ASSERT_EQ(inPlace(same, x.len(), args...), kplStatusOk);
    const auto results = y.values();
    ASSERT_TRUE(identical(same.values(), results));
    for (int i = 0; i < x.len(); ++i) {
      const Exact expected = exact(reference(x[i]));
      ASSERT_LE(std::norm(exact(results[i]) - expected), std::norm(tolerance * expected))
          << show(x[i]) << " became " << show(results[i]);
    }
  });
}

}  // namespace kpl::test
