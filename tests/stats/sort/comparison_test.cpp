/*
 * Checks the in-place comparison sorts, with and without an index array, against a scalar model of
 * the same algorithm. Since equal keys may end in any order, comparing indices bit for bit only
 * works if the model makes the same exchanges in the same sequence. Any change to its thresholds,
 * pivot choice or scans therefore changes the expected ties. NaNs are tested apart from the model,
 * through properties of the output.
 */
#include <kpl/stats/sort.h>

#include <numeric>

#include "fixture.h"
#include "support/compare.h"
#include "support/guarded.h"

namespace kpl::test {
namespace {

/// The textbook form of the algorithm, with two pointers that run towards each other. It fixes where equal values end.
template <class T>
struct Model {
  std::vector<T> a;
  bool descending, takesLast;
  // Sized from a, which must therefore be declared first. The zeros are placeholders until
  // modelled() numbers the elements.
  std::vector<Kpl32s> index = std::vector<Kpl32s>(a.size());

  bool after(T x, T y) const { return descending ? x < y : x > y; }
  void exchange(int i, int j) { std::swap(a[i], a[j]), std::swap(index[i], index[j]); }
  void order(int i, int j) {
    if (after(a[i], a[j])) exchange(i, j);
  }

  void sort(int lo, int hi) {
    // Up to nine elements are sorted by selection, filling the range from its top end.
    if (hi - lo < 9) {
      for (; hi > lo; --hi) {
        int best = lo;
        // Among equal candidates the indexed sort takes the last and the plain sort the first. For
        // plain values this shows only in the order of -0 and +0.
        for (int q = lo + 1; q <= hi; ++q) best = after(a[q], a[best]) || (takesLast && a[q] == a[best]) ? q : best;
        exchange(best, hi);
      }
      return;
    }
    const int m = lo + (hi - lo + 1) / 2;
    if (std::floating_point<T>) {
      order(lo, hi), order(m, hi), order(lo, m);
    } else {
      // The two kinds of element order their three samples in different sequences. Both leave
      // a[lo], a[m] and a[hi] in sorted order, but equal keys travel differently.
      if (!descending && a[lo] < a[lo + 1]) exchange(lo, lo + 1);
      if (descending && a[hi] < a[hi - 1]) exchange(hi, hi - 1);
      order(lo, m), order(lo, hi), order(m, hi);
    }
    // A copy is needed, because the exchanges below can move the element at m.
    const T pivot = a[m];
    int i = lo + 1, j = hi;
    for (;;) {
      while (i < j && !after(a[i], pivot)) ++i;
      while (j > i && after(a[j], pivot)) --j;
      if (i >= j) break;
      exchange(i, j);
      // Integer scans stay put and step over the exchanged pair on the next turn. Stepping here
      // can make i and j cross, which is why the two kinds trim their parts differently below.
      if (std::floating_point<T>) ++i, --j;
    }
    if (std::floating_point<T>) {
      while (i > lo && !after(pivot, a[i])) --i;
      while (j < hi && !after(a[j], pivot)) ++j;
    } else {
      // Elements equal to the pivot at the end of the left part are already in place, so they are
      // left out of the recursion.
      do --i;
      while (i > lo && a[i] == pivot);
    }
    sort(lo, i), sort(j, hi);
  }
};

template <class T>
Model<T> modelled(const std::vector<T>& input, bool descending, bool indexed) {
  Model<T> model{input, descending, indexed};
  std::iota(model.index.begin(), model.index.end(), 0);
  model.sort(0, input.size() - 1);
  // Makes sure the model itself sorts before its output serves as the reference.
  EXPECT_TRUE(std::ranges::is_sorted(model.a, [&](T x, T y) { return model.after(y, x); }));
  return model;
}

template <class T>
void expectSorts(bool descending, KplStatus (*sort)(T*, int), KplStatus (*sortIndexed)(T*, Kpl32s*, int)) {
  // Lengths 9 and 10 lie on either side of the switch from selection to partitioning.
  for (const int len : {1, 2, 9, 10, 11, 40, 127, 128, 3001}) {
    for (const std::vector<T>& input : sortInputs<T>(len, false)) {
      Guarded<T> values(input, len % 2 ? 1 : kAtEnd), indexedValues(input);
      Guarded<Kpl32s> indices(len, len % 2 ? 3 : kAtEnd);
      ASSERT_EQ(sort(values, len), kplStatusOk);
      ASSERT_TRUE(identical(values.values(), modelled(input, descending, false).a)) << len;
      ASSERT_EQ(sortIndexed(indexedValues, indices, len), kplStatusOk);
      const Model<T> model = modelled(input, descending, true);
      ASSERT_TRUE(identical(indexedValues.values(), model.a)) << len;
      ASSERT_TRUE(identical(indices.values(), model.index)) << len;
    }
  }
  Guarded<T> values(2);
  Guarded<Kpl32s> indices(2);
  // Pointers are checked before the length, so a null pointer is reported even when the length is
  // invalid too. A rejected call must write nothing.
  EXPECT_EQ(sort(nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(sort(values, 0), kplStatusSize);
  EXPECT_EQ(sortIndexed(nullptr, indices, 2), kplStatusNullPointer);
  EXPECT_EQ(sortIndexed(values, nullptr, 0), kplStatusNullPointer);
  EXPECT_EQ(sortIndexed(values, indices, kMin<int>), kplStatusSize);
  EXPECT_TRUE(values.untouched() && indices.untouched());
}

TEST(ComparisonSort, FollowsTheModelToTheLastTie) {
  expectSorts(false, kplsSortAscend_8u_I, kplsSortIndexAscend_8u_I);
  expectSorts(false, kplsSortAscend_16u_I, kplsSortIndexAscend_16u_I);
  expectSorts(false, kplsSortAscend_16s_I, kplsSortIndexAscend_16s_I);
  expectSorts(false, kplsSortAscend_32s_I, kplsSortIndexAscend_32s_I);
  expectSorts(false, kplsSortAscend_32f_I, kplsSortIndexAscend_32f_I);
  expectSorts(false, kplsSortAscend_64f_I, kplsSortIndexAscend_64f_I);
  expectSorts(true, kplsSortDescend_8u_I, kplsSortIndexDescend_8u_I);
  expectSorts(true, kplsSortDescend_16u_I, kplsSortIndexDescend_16u_I);
  expectSorts(true, kplsSortDescend_16s_I, kplsSortIndexDescend_16s_I);
  expectSorts(true, kplsSortDescend_32s_I, kplsSortIndexDescend_32s_I);
  expectSorts(true, kplsSortDescend_32f_I, kplsSortIndexDescend_32f_I);
  expectSorts(true, kplsSortDescend_64f_I, kplsSortIndexDescend_64f_I);
}

template <class T>
std::vector<Kpl32s> indicesOf(KplStatus (*sortIndexed)(T*, Kpl32s*, int), std::vector<T> values) {
  std::vector<Kpl32s> indices(values.size());
  sortIndexed(values.data(), indices.data(), values.size());
  return indices;
}

TEST(ComparisonSort, WorkedTies) {
  using Indices = std::vector<Kpl32s>;
  // Selection takes the last 3, index 2, for the top place and then index 0 for the next. The last
  // 1 then stays where it is, which leaves 3 before 1.
  EXPECT_EQ(indicesOf(kplsSortIndexAscend_32s_I, {3, 1, 3, 1, 2}), (Indices{3, 1, 4, 0, 2}));
  EXPECT_EQ(indicesOf(kplsSortIndexDescend_32s_I, {3, 1, 3, 1, 2}), (Indices{0, 2, 4, 1, 3}));
  // Ten elements are just enough to partition. Ordering the samples brings index 5 to the front
  // and 9 to the middle, and four exchanges then swap the positions 1 to 4 with 8 to 5.
  EXPECT_EQ(indicesOf(kplsSortIndexAscend_16s_I, {5, 5, 5, 5, 5, 1, 1, 1, 1, 1}),
            (Indices{5, 8, 7, 6, 9, 4, 3, 2, 1, 0}));
  // Floats compare the two ends first, so index 9 goes to the front and 5 stays in the middle.
  EXPECT_EQ(indicesOf(kplsSortIndexAscend_32f_I, {5, 5, 5, 5, 5, 1, 1, 1, 1, 1}),
            (Indices{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  std::vector zeros{0.0f, -0.0f};
  // The plain sort moves the first of the equal zeros to the end, which swaps the two.
  kplsSortAscend_32f_I(zeros.data(), 2);
  EXPECT_TRUE(identical(zeros, {-0.0f, 0.0f}));
}

TEST(ComparisonSort, NansComeLastAndNothingIsLost) {
  for (const std::vector<float>& input : {edgyValues<float>(2000), std::vector<float>(20, NAN)}) {
    const auto numbers = std::ranges::count_if(input, [](float x) { return !std::isnan(x); });
    std::vector<float> up = input, down = input;
    std::vector<Kpl32s> indices(input.size());
    kplsSortAscend_32f_I(up.data(), up.size());
    kplsSortIndexDescend_32f_I(down.data(), indices.data(), down.size());
    EXPECT_TRUE(std::is_sorted(up.begin(), up.begin() + numbers));
    // Read backwards, the numbers of the ascending result must equal the start of the descending
    // one. NaNs stand behind the numbers in both directions.
    EXPECT_TRUE(std::equal(up.rend() - numbers, up.rend(), down.begin()));
    EXPECT_TRUE(std::ranges::is_permutation(up, input, sameBits<float>));
    for (std::size_t k = 0; k < input.size(); ++k) ASSERT_TRUE(sameBits(down[k], input[indices[k]]));
    std::ranges::sort(indices);
    // No index may occur twice, so no input element stands in for another.
    EXPECT_EQ(std::ranges::adjacent_find(indices), indices.end());
  }
}

}  // namespace
}  // namespace kpl::test
