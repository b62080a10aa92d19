/*
 * Checks the sparse recursive filter bit for bit against a plain evaluation of its difference
 * equation, and pins its state sizes and status codes. A helper feeds one state with blocks of
 * several lengths while it keeps the whole input and output history, so each block also proves
 * that the state carried over. Some calls in the second test hold two faults, which fixes the
 * status that wins.
 */
#include "fixture.h"
#include "support/compare.h"

namespace kpl::test {
namespace {

/// The definition in single precision gives the same bits, however the stream is cut.
void expectStream(const std::vector<int>& forward, const std::vector<int>& backward, bool withDelayLine) {
  // Both position lists must ascend, because the last entry of each is taken as its order.
  const int taps1 = forward.size(), taps2 = backward.size(), order = forward.back(), order2 = backward.back();
  std::vector<int> positions = forward;
  positions.insert(positions.end(), backward.begin(), backward.end());
  const std::vector<Kpl32f> taps = uniformValues<Kpl32f>(taps1 + taps2, -0.3, 0.3);
  // The flag becomes a bound of 1 or 0, so without a delay line the model starts from zeros, the
  // start that the null pointer below stands for.
  const std::vector<Kpl32f> delay = uniformValues<Kpl32f>(order + order2, -withDelayLine, withDelayLine);

  int size;
  ASSERT_EQ(kplsIIRSparseGetStateSize_32f(taps1, taps2, order, order2, &size), kplStatusOk);
  const Guarded<> buffer(size, 1);
  const Guarded start(delay);
  IIRSparseState_32f* pState;
  ASSERT_EQ(kplsIIRSparseInit_32f(&pState, Guarded(taps, 1), Guarded(positions, 1), taps1, taps2,
                                  withDelayLine ? start.data() : nullptr, buffer),
            kplStatusOk);

  // The delay line holds the newest value first, inputs before outputs. The histories grow at
  // their end, so each part is reversed.
  std::vector<Kpl32f> x(delay.rend() - order, delay.rend()), y(delay.rbegin(), delay.rbegin() + order2);
  for (const int len : {1, 7, order2, order2 + 1, 300, 3}) {
    const Guarded<Kpl32f> src(uniformValues<Kpl32f>(len, -1, 1, len)), dst(len, 1);
    ASSERT_EQ(kplsIIRSparse_32f(src, dst, len, pState), kplStatusOk);
    for (const Kpl32f sample : src.values()) {
      x.push_back(sample);
      // Float addition is not associative, so the order of these sums matters for equal bits. x
      // already holds the current sample and y does not, hence forward position 0 is the current
      // input and backward position 1 the previous output.
      Kpl32f sum = 0;
      for (int i = taps1 - 1; i >= 0; --i) sum += taps[i] * x.end()[-1 - forward[i]];
      for (int j = taps2 - 1; j >= 0; --j) sum += taps[taps1 + j] * y.end()[-backward[j]];
      y.push_back(sum);
    }
    EXPECT_TRUE(identical(dst.values(), slice(y, y.size() - len, len))) << len;
  }
}

TEST(SparseIir, FollowsTheDefinition) {
  expectStream({0}, {1}, true);
  expectStream({0, 3, 4, 20, 50}, {1, 2, 17}, true);
  expectStream({2, 5}, {19, 40}, false);
}

TEST(SparseIir, SizesAndBadArguments) {
  int size = 0;
  EXPECT_EQ(kplsIIRSparseGetStateSize_32f(1, 0, 0, 0, &size), kplStatusOk);
  EXPECT_EQ(kplsIIRSparseGetStateSize_32f(1, 1, 0, 1, &size), kplStatusOk);
  EXPECT_EQ(size, 160);
  EXPECT_EQ(kplsIIRSparseGetStateSize_32f(3, 2, 10, 5, &size), kplStatusOk);
  EXPECT_EQ(kplsIIRSparseGetStateSize_32f(0, 1, 1, 1, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsIIRSparseGetStateSize_32f(1, -1, -1, 1, &size), kplStatusIIROrder);
  EXPECT_EQ(kplsIIRSparseGetStateSize_32f(1, 1, 1, -1, &size), kplStatusSparsePosition);
  EXPECT_EQ(kplsIIRSparseGetStateSize_32f(1, 1, kMax<int>, kMax<int>, &size), kplStatusSizeOverflow);
  // Still the size from the last successful query, so the failed ones wrote nothing.
  EXPECT_EQ(size, 272);

  const Guarded<> buffer(size);
  const Guarded<Kpl32f> data(4);
  IIRSparseState_32f* pState = nullptr;
  const auto init = [&](std::vector<int> positions, int taps1) {
    return kplsIIRSparseInit_32f(&pState, data, positions.data(), taps1, positions.size() - taps1, nullptr, buffer);
  };
  EXPECT_EQ(init({}, 0), kplStatusNullPointer);
  // One position with taps1 of 1 leaves no backward tap, which the size query accepts but Init
  // refuses, ahead of the negative position.
  EXPECT_EQ(init({-1}, 1), kplStatusIIROrder);
  EXPECT_EQ(init({-1, 1}, 1), kplStatusSparsePosition);
  // Backward position 0 would make an output depend on itself.
  EXPECT_EQ(init({0, 0}, 1), kplStatusSparsePosition);
  EXPECT_EQ(init({0, 2, 2, 1}, 3), kplStatusSparsePosition);
  EXPECT_EQ(init({0, 2, 1}, 1), kplStatusSparsePosition);
  EXPECT_EQ(init({0, kMax<int>}, 1), kplStatusSizeOverflow);
  EXPECT_TRUE(!pState && buffer.untouched());
  ASSERT_EQ(init({0, 1}, 1), kplStatusOk);
  EXPECT_EQ(kplsIIRSparse_32f(data, nullptr, 0, pState), kplStatusNullPointer);
  EXPECT_EQ(kplsIIRSparse_32f(data, data, 0, pState), kplStatusSize);
}

}  // namespace
}  // namespace kpl::test
