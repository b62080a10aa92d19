/*
 * Checks FIR filters given as taps and their delays, with a stream cut into blocks of several
 * lengths. The expected outputs add the terms in a fixed order and are compared without a
 * tolerance, so that order is part of what is promised. The delay line is read out, cleared and
 * put back between blocks. Refused calls must leave the memory for the state as it was.
 */
#include <kpl/filter/fir_sparse.h>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

// Floating-point sums depend on their order, so a term joins the sum one product at a time.
float addTerm(float sum, float h, float x) { return sum + h * x; }
// The two products of each part are added to the sum in turn; adding them to each other first
// could change the last bit.
Kpl32fc addTerm(Kpl32fc sum, Kpl32fc h, Kpl32fc x) {
  return {(sum.re + h.re * x.re) - h.im * x.im, (sum.im + x.re * h.im) + x.im * h.re};
}

template <class T, class State>
void expectSparse(auto getSize, auto init, auto getLine, auto setLine, KplStatus filter(const T*, T*, int, State*)) {
  // The first filter has no history at all, and the second has no tap at delay 0. Positions rise,
  // so the last one is the order.
  for (const std::vector<int>& positions : {std::vector{0}, {1, 4}, {0, 3, 4, 17, 29, 30}}) {
    const int count = positions.size(), order = positions.back();
    const auto taps = uniformValues<T>(count), stream = uniformValues<T>(order + 200, -1, 1, 2);
    int bytes;
    // The size function refuses an order of 0, as the test of bad arguments shows, so a lone tap
    // at 0 asks for 1.
    ASSERT_EQ(getSize(count, std::max(order, 1), &bytes), kplStatusOk);
    Guarded<> memory(bytes, 1);
    State* state;
    // The delay line is newest first: for order 4 it holds stream[3] down to stream[0]. The
    // filtering then starts at stream[4].
    ASSERT_EQ(init(&state, Guarded(taps, 1), Guarded(positions, 1), count, Guarded(reversed(slice(stream, 0, order))),
                   memory),
              kplStatusOk);

    int at = order;
    // The lengths lie below, at and above the largest delay, 30, so a block may take its history
    // from several blocks before it.
    for (const int len : {1, 2, 30, 31, 4, 100}) {
      Guarded<T> dst(len, 3), line(order);
      ASSERT_EQ(filter(Guarded(slice(stream, at, len)), dst, len, state), kplStatusOk);
      std::vector<T> expected(len);
      for (T& y : expected) {
        for (int k = count - 1; k >= 0; --k) y = addTerm(y, taps[k], stream[at - positions[k]]);
        ++at;
      }
      EXPECT_TRUE(identical(dst.values(), expected)) << order << " " << len;

      EXPECT_EQ(getLine(state, line), kplStatusOk);
      EXPECT_TRUE(identical(line.values(), reversed(slice(stream, at - order, order))));
      Guarded<T> cleared(order);
      // A null delay line stands for zeros. The saved line has to be put back afterwards, or the
      // next block would lose its history.
      EXPECT_EQ(setLine(state, nullptr), kplStatusOk);
      getLine(state, cleared);
      EXPECT_TRUE(identical(cleared.values(), std::vector<T>(order)));
      setLine(state, line);
    }
  }
}

TEST(FirSparse, AddsTheLargestDelayFirstHoweverTheStreamIsCut) {
  expectSparse(kplsFIRSparseGetStateSize_32f, kplsFIRSparseInit_32f, kplsFIRSparseGetDlyLine_32f,
               kplsFIRSparseSetDlyLine_32f, kplsFIRSparse_32f);
  expectSparse(kplsFIRSparseGetStateSize_32fc, kplsFIRSparseInit_32fc, kplsFIRSparseGetDlyLine_32fc,
               kplsFIRSparseSetDlyLine_32fc, kplsFIRSparse_32fc);
}

TEST(FirSparse, SizesAndBadArguments) {
  int bytes = 0;
  kplsFIRSparseGetStateSize_32f(3, 5, &bytes);
  EXPECT_EQ(bytes, 48 + 2 * 16 + 48 + 64);
  kplsFIRSparseGetStateSize_32fc(3, 5, &bytes);
  EXPECT_EQ(bytes, 16 + 32 + 80 + 96 + 64);
  EXPECT_EQ(kplsFIRSparseGetStateSize_32f(0, 0, nullptr), kplStatusNullPointer);
  EXPECT_EQ(kplsFIRSparseGetStateSize_32f(1, 0, &bytes), kplStatusFIRLen);
  EXPECT_EQ(kplsFIRSparseGetStateSize_32f(1, kMax<int>, &bytes), kplStatusSizeOverflow);

  Guarded<> memory(bytes);
  FIRSparseState_32f* state = nullptr;
  float taps[2] = {};
  // Passes null as the delay line and reuses the same memory, which the refused calls must leave
  // untouched.
  const auto init = [&](std::vector<int> positions, int count = 2) {
    return kplsFIRSparseInit_32f(&state, taps, positions.data(), count, nullptr, memory);
  };
  // This case relies on data() of an empty vector being null.
  EXPECT_EQ(init({}, 0), kplStatusNullPointer);
  EXPECT_EQ(init({-1}, 0), kplStatusFIRLen);
  EXPECT_EQ(init({-1, 2}), kplStatusSparsePosition);
  // Positions have to rise strictly, so a repeated one is refused like a negative one.
  EXPECT_EQ(init({0, 0}), kplStatusSparsePosition);
  EXPECT_EQ(init({0, kMax<int>}), kplStatusSizeOverflow);
  EXPECT_TRUE(memory.untouched());
  // state is still null here, as the refused calls did not set it; the same call with a state
  // reports the length 0 instead.
  EXPECT_EQ(kplsFIRSparse_32f(taps, taps + 1, 0, state), kplStatusNullPointer);
  ASSERT_EQ(init({0, 1}), kplStatusOk);
  EXPECT_EQ(kplsFIRSparse_32f(taps, taps + 1, 0, state), kplStatusSize);
  EXPECT_EQ(kplsFIRSparseGetDlyLine_32f(state, nullptr), kplStatusNullPointer);
}

}  // namespace
}  // namespace kpl::test
