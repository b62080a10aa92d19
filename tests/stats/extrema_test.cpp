
/*
 * Checks the functions that find the largest and smallest elements, by value or by magnitude, with
 * and without an index. Ordinary data goes through helpers that compare with the standard
 * algorithms and demand the first position among ties. The later tests record results that depend
 * on position, vector length or floating-point mode: which NaN survives, which zero is returned
 * and where a subnormal maximum is found.
 */
#include "fixture.h"
#include "support/calls.h"

namespace kpl::test {
namespace {

template <class T>
using ValueForm = KplStatus (*)(const T*, int, T*);
template <class T>
using IndexForm = KplStatus (*)(const T*, int, T*, int*);

/// Compares both forms of an extreme with the first element whose key no other beats.
template <class T>
void expectExtreme(ValueForm<T> valueForm, IndexForm<T> indexForm, auto key, auto beats) {
  forEachSignal<T>([&](const Signal<T>& x) {
    // With beats as the order and key as the projection, min_element serves all four extremes:
    // std::greater turns it into a search for the maximum. It returns the first of equal elements,
    // which fixes the expected index.
    const auto best = std::ranges::min_element(x, beats, key);
    T value{}, indexed{};
    int index = -1;
    ASSERT_EQ(valueForm(x.data(), x.len(), &value), kplStatusOk);
    ASSERT_EQ(indexForm(x.data(), x.len(), &indexed, &index), kplStatusOk);
    // The magnitude forms return the magnitude itself, not the signed element that had it.
    ASSERT_EQ(value, key(*best));
    ASSERT_EQ(indexed, value);
    ASSERT_EQ(index, best - x.begin());
  });
}

template <class T>
void expectExtrema(std::array<ValueForm<T>, 4> values, std::array<IndexForm<T>, 4> indices) {
  // The absolute value is taken in Real because -32768 has no 16-bit counterpart. It saturates to
  // 32767 and so ties with a real 32767, and the earlier of the two wins.
  auto magnitude = [](T x) { return nearest<T>(std::abs(Real(x))); };
  expectExtreme(values[0], indices[0], std::identity{}, std::greater{});
  expectExtreme(values[1], indices[1], std::identity{}, std::less{});
  expectExtreme(values[2], indices[2], magnitude, std::greater{});
  expectExtreme(values[3], indices[3], magnitude, std::less{});
}

TEST(Extrema, FindTheFirstExtremeElement) {
  expectExtrema<Kpl16s>({kplsMax_16s, kplsMin_16s, kplsMaxAbs_16s, kplsMinAbs_16s},
                        {kplsMaxIndx_16s, kplsMinIndx_16s, kplsMaxAbsIndx_16s, kplsMinAbsIndx_16s});
  expectExtrema<Kpl32s>({kplsMax_32s, kplsMin_32s, kplsMaxAbs_32s, kplsMinAbs_32s},
                        {kplsMaxIndx_32s, kplsMinIndx_32s, kplsMaxAbsIndx_32s, kplsMinAbsIndx_32s});
  expectExtrema<Kpl32f>({kplsMax_32f, kplsMin_32f, kplsMaxAbs_32f, kplsMinAbs_32f},
                        {kplsMaxIndx_32f, kplsMinIndx_32f, kplsMaxAbsIndx_32f, kplsMinAbsIndx_32f});
  expectExtrema<Kpl64f>({kplsMax_64f, kplsMin_64f, kplsMaxAbs_64f, kplsMinAbs_64f},
                        {kplsMaxIndx_64f, kplsMinIndx_64f, kplsMaxAbsIndx_64f, kplsMinAbsIndx_64f});
}

template <class T>
void expectMinMax(KplStatus (*values)(const T*, int, T*, T*), KplStatus (*indices)(const T*, int, T*, int*, T*, int*)) {
  forEachSignal<T>([&](const Signal<T>& x) {
    // Two searches are needed, since std::minmax_element would give the last of equal maxima while
    // the index forms report the first.
    const auto least = std::ranges::min_element(x), greatest = std::ranges::max_element(x);
    // Slot 0 is filled by the form without indices, slot 1 by the form with them.
    T low[2], high[2];
    int lowAt = -1, highAt = -1;
    ASSERT_EQ(values(x.data(), x.len(), low, high), kplStatusOk);
    ASSERT_EQ(indices(x.data(), x.len(), low + 1, &lowAt, high + 1, &highAt), kplStatusOk);
    ASSERT_TRUE(low[0] == *least && low[1] == *least);
    ASSERT_TRUE(high[0] == *greatest && high[1] == *greatest);
    ASSERT_EQ(lowAt, least - x.begin());
    ASSERT_EQ(highAt, greatest - x.begin());
  });
}

TEST(Extrema, MinMaxFindsBoth) {
  expectMinMax(kplsMinMax_8u, kplsMinMaxIndx_8u);
  expectMinMax(kplsMinMax_16u, kplsMinMaxIndx_16u);
  expectMinMax(kplsMinMax_16s, kplsMinMaxIndx_16s);
  expectMinMax(kplsMinMax_32u, kplsMinMaxIndx_32u);
  expectMinMax(kplsMinMax_32s, kplsMinMaxIndx_32s);
  expectMinMax(kplsMinMax_32f, kplsMinMaxIndx_32f);
  expectMinMax(kplsMinMax_64f, kplsMinMaxIndx_64f);
}

TEST(Extrema, NaNsAndZerosSurviveByPosition) {
  EXPECT_EQ(resultOf(kplsMax_64f, {1, NAN}), 1);
  EXPECT_TRUE(std::isnan(resultOf(kplsMax_64f, {NAN, 1})));
  // Here a NaN replaces the maximum so far and is itself replaced by the next number. The 5 is
  // therefore forgotten and 1 is the answer; in the next case the four 9s are lost and |-2| wins.
  EXPECT_EQ(resultOf(kplsMaxAbs_64f, {5, NAN, 1}), 1);
  EXPECT_EQ(resultOf(kplsMaxAbs_64f, {9, 9, 9, 9, NAN, -2, 1, 1, 1}), 2);
  EXPECT_TRUE(std::isnan(resultOf(kplsMaxAbs_64f, {5, 1, NAN})));
  // Of two equal zeros the later one is returned, sign included.
  EXPECT_FALSE(std::signbit(resultOf(kplsMax_32f, {-0.f, 0.f})));
  EXPECT_TRUE(std::signbit(resultOf(kplsMax_32f, {0.f, -0.f})));
  // Lane 3 is the last to be combined, so only its NaN gets through.
  EXPECT_TRUE(std::isnan(resultOf(kplsMin_32f, {1, 2, 3, NAN})));
  EXPECT_EQ(resultOf(kplsMin_32f, {3, 2, NAN, 4}), 2);

  const double x[] = {1, NAN};
  double low = 0, high = 0;
  int lowAt = -1, highAt = -1;
  kplsMinMaxIndx_64f(x, 2, &low, &lowAt, &high, &highAt);
  // Value and index can disagree: both values are the NaN from position 1, while both indices stay
  // at 0.
  EXPECT_TRUE(std::isnan(low) && std::isnan(high) && lowAt == 0 && highAt == 0);
}

template <class T>
void expectNaNsArePassedOver(IndexForm<T> maxIndx) {
  for (int len : {12, 40, 64, 5000}) {
    for (int nanAt : {0, 8, len - 1}) {
      std::vector<T> values(len);
      // The maximum sits at 10, clear of the tested NaN positions, even in the shortest vector,
      // where the last is 11.
      values[10] = 9;
      values[nanAt] = NAN;
      T value{};
      int index = -1;
      maxIndx(Signal(values).data(), len, &value, &index);
      // Only a NaN in the first element is reported; one before or after the maximum elsewhere
      // must change nothing.
      EXPECT_TRUE(nanAt == 0 ? std::isnan(value) && index == 0 : value == 9 && index == 10)
          << len << " elements, NaN at " << nanAt;
    }
  }
}

TEST(Extrema, NoNaNHidesTheExtremeFromAnIndexForm) {
  expectNaNsArePassedOver(kplsMaxIndx_32f);
  expectNaNsArePassedOver(kplsMaxIndx_64f);
  float value = 0;
  // The index pointer may be null. The leading NaN is then passed over too, unlike in the calls
  // above that ask for an index.
  EXPECT_EQ(kplsMaxIndx_32f(Signal<float>({NAN, 1}).data(), 2, &value, nullptr), kplStatusOk);
  EXPECT_EQ(value, 1);
}

template <class T>
void expectZeroChoice(IndexForm<T> maxIndx) {
  // +0 at 2 and -0 at 3: the later lane supplies the value; only long vectors then search by bits.
  for (auto [len, withNaN, expectedIndex, negative] :
       {std::tuple{8, false, 2, true}, {64, false, 3, true}, {64, true, 2, false}}) {
    std::vector<T> values(len, -1);
    values[2] = T(0.);
    values[3] = T(-0.);
    if (withNaN) values[40] = NAN;
    T value = 1;
    int index = -1;
    maxIndx(Signal(values).data(), len, &value, &index);
    EXPECT_EQ(value, 0);
    // The two zeros compare equal, so the check against 0 cannot tell them apart and the sign bit
    // has to be tested separately.
    EXPECT_EQ(std::signbit(value), negative) << len;
    EXPECT_EQ(index, expectedIndex) << len;
  }
}

TEST(Extrema, IndexFormsChooseBetweenZerosByLane) {
  expectZeroChoice(kplsMaxIndx_32f);
  expectZeroChoice(kplsMaxIndx_64f);
}

template <class T>
int indexOfFlushedMaximum(IndexForm<T> maxIndx) {
  std::vector<T> values(64, -1);
  // Read as zero, the subnormal still beats every -1. A maximum flushed to zero no longer has the
  // bits of element 5, yet the index must be found.
  values[5] = std::numeric_limits<T>::denorm_min();
  const Signal x(values);
  T value{};
  int index = -1;
  // Set only after the input has been built, so that the mode affects just the search.
  const MxcsrGuard flushing(mxcsr::kDenormalsAreZero, mxcsr::kDenormalsAreZero);
  maxIndx(x.data(), x.len(), &value, &index);
  return index;
}

TEST(Extrema, IndexFormsFindASubnormalThatCountsAsZero) {
  EXPECT_EQ(indexOfFlushedMaximum(kplsMaxIndx_32f), 5);
  EXPECT_EQ(indexOfFlushedMaximum(kplsMaxIndx_64f), 5);
}

}  // namespace
}  // namespace kpl::test
