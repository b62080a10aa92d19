/*
 * Checks counting inside an open interval, counting zero crossings by three measures, and looking
 * up the nearest entry of an ascending table. The first two are compared with plain loops over
 * many lengths and placements. The table lookup uses worked cases, and its batch form must agree
 * with the form for a single value.
 */
#include "fixture.h"

namespace kpl::test {
namespace {

TEST(CountInRange, ExcludesBothBounds) {
  forEachSignal<Kpl32s>([](const Signal<Kpl32s>& x) {
    // The first pair comes from the data, so elements equal to a bound do occur. It may also be in
    // reverse order, and then nothing is counted.
    for (auto bounds : {std::pair{x[0], x[x.len() / 2]}, {kMin<int>, kMax<int>}, {-1, 1}}) {
      int count = -1;
      ASSERT_EQ(kplsCountInRange_32s(x.data(), x.len(), &count, bounds.first, bounds.second), kplStatusOk);
      ASSERT_EQ(count, std::ranges::count_if(x, [&](int v) { return bounds.first < v && v < bounds.second; }));
    }
  });
}

template <class T>
void expectCrossings(KplStatus (*zeroCrossing)(const T*, Kpl32u, Kpl32f*, KplZCType), const Signal<T>& x) {
  // A NaN fails both comparisons and therefore counts as positive here, while std::signbit below
  // looks at its real sign.
  auto sign = [](T v) { return v < 0 ? -1 : v == 0 ? 0 : 1; };
  int counts[3] = {};
  for (int i = 1; i < x.len(); ++i) {
    // A tiny pair such as 1e-30f and -1e-30f is missed by this measure, because the float product
    // underflows to zero.
    counts[0] += x[i - 1] * x[i] < 0;
    counts[1] += std::signbit(x[i - 1]) != std::signbit(x[i]);
    counts[2] += std::abs(sign(x[i - 1]) - sign(x[i]));
  }
  for (int code : {0, 1, 2}) {
    float result = -1;
    ASSERT_EQ(zeroCrossing(x.data(), x.len(), &result, KplZCType(code)), kplStatusOk);
    // Measure 2 adds 2 for a full change of sign and 1 for a step to or from zero. Halving is
    // integer division for 16-bit input, so the step 5, 0 gives 0 there and 0.5 for floats.
    ASSERT_EQ(result, code < 2 ? counts[code] : counts[2] / T{2}) << "code " << code;
  }
}

TEST(ZeroCrossing, CountsByEachMeasure) {
  forEachSignal<Kpl16s>([](const auto& x) { expectCrossings(kplsZeroCrossing_16s32f, x); });
  forEachSignal<Kpl32f>([](const auto& x) { expectCrossings(kplsZeroCrossing_32f, x); });
  expectCrossings(kplsZeroCrossing_16s32f, Signal(tabulate(600001, [](int i) { return Kpl16s(i % 2 ? 1 : -1); })));
  expectCrossings(kplsZeroCrossing_32f,
                  Signal<float>({0, -0.f, 1e-30f, -1e-30f, NAN, 1, -NAN, -1, 0, INFINITY, -INFINITY, 0, 1}));
}

TEST(FindNearest, PrefersTheLowerEntry) {
  const struct {
    std::vector<Kpl16u> table, values;
    std::vector<int> indexes;
  } cases[] = {{{10, 20, 30}, {15, 16, 25, 5, 35, 30}, {0, 1, 1, 0, 2, 2}},
               {{7}, {0, 7, 65535}, {0, 0, 0}},
               {{1, 5, 5, 9}, {5, 4}, {2, 1}},
               {{5, 5, 9}, {5}, {0}},
               {{0, 2, 4, 8, 16, 32, 65535}, {7, 25, 32783, 32784}, {3, 5, 5, 6}}};
  // A tie goes to the lower entry: 15 lies midway between 10 and 20 and gives index 0. Among equal
  // entries the index depends on their place: 5 finds the second 5 in {1, 5, 5, 9} but the first
  // in {5, 5, 9}.
  for (const auto& [entries, values, expected] : cases) {
    const Signal table(entries);
    std::vector<Kpl16u> nearest(values.size());
    std::vector<int> indexes(values.size());
    ASSERT_EQ(kplsFindNearest_16u(values.data(), nearest.data(), indexes.data(), int(values.size()), table.data(),
                                  table.len()),
              kplStatusOk);
    ASSERT_EQ(indexes, expected);
    for (std::size_t i = 0; i < values.size(); ++i) {
      Kpl16u entry = 0;
      int index = -1;
      ASSERT_EQ(kplsFindNearestOne_16u(values[i], &entry, &index, table.data(), table.len()), kplStatusOk);
      EXPECT_EQ(index, expected[i]);
      EXPECT_TRUE(entry == entries[index] && nearest[i] == entry);
    }
  }
}

}  // namespace
}  // namespace kpl::test
