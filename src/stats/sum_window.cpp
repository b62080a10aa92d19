// Sliding sums. Each follows from the one before: one element enters the window and one leaves it.
#include "j5/stats/sum.h"
#include "stats/reduction.h"

namespace kpl {
namespace {

/// The largest window whose sums are formed in integers.
constexpr int kLargestExactMask = 257;

/// For an aligned destination and a length that is a multiple of 4.
template <class T>
void exactWindowSums(const T* pSrc, Kpl32f* pDst, Count len, Count maskSize) {
  const auto x = unaligned(pSrc);
  Kpl32s sum = 0;
  for (Count i = 0; i < maskSize - 1; ++i) sum += x[i];
  // Between calls, sum holds the maskSize - 1 elements that two neighbouring windows share. For
  // maskSize 3 and x = 1, 2, 3, 4 it starts as 3; the first call returns 6 and leaves 5, the
  // second returns 9.
  const auto slide = [&](Count i) {
    const Kpl32s window = sum + x[i + maskSize - 1];
    sum += x[i + maskSize - 1] - x[i];
    return window;
  };
  for (Count i = 0; i < len; i += 4) {
    // The braces matter: they fix evaluation from left to right, and each slide depends on the one
    // before. With at most 257 elements a sum stays within 257 * 32768 = 8421376, below 2^24, so
    // the conversion to float is exact.
    stream(pDst + i, toFloat(Vec<Kpl32s>{slide(i), slide(i + 1), slide(i + 2), slide(i + 3)}));
  }
  streamFence();
}

constexpr auto j5_alsSumRow_8u_C1 = exactWindowSums<Kpl8u>;
constexpr auto j5_alsSumRow_16s_C1 = exactWindowSums<Kpl16s>;

template <class T>
Kpl32f firstWindowSum(const T* pSrc, Count maskSize) {
  const auto step = [](Pair<Vec<Kpl32f>>& lanes, auto x) {
    if constexpr (sizeof(T) == 1) {
      lanes = lanes + toFloat(x).low;
    } else {
      lanes = lanes + toFloat(x);
    }
  };
  Pair<Vec<Kpl32f>> lanes{};
  dealerOf<8>(step, maskSize, pSrc).rounds(lanes);
  Kpl32f sum = sumLanes(lanes.low + lanes.high);
  // Starts where the rounds of 8 stopped: for maskSize 20, 16 elements are in the lanes and 4
  // follow here.
  for (Count i = maskSize / 8 * 8; i < maskSize; ++i) sum += loadOne(pSrc + i);
  return sum;
}

template <class T>
void runningWindowSums(const T* pSrc, Kpl32f* pDst, Count len, Count maskSize) {
  const auto x = unaligned(pSrc);
  Kpl32f sum = firstWindowSum(pSrc, maskSize);
  storeOne(pDst, sum);
  for (Count i = 1; i < len; ++i) {
    sum += x[i + maskSize - 1] - x[i - 1];
    storeOne(pDst + i, sum);
  }
}

template <class T>
KplStatus sumWindow(auto exactKernel, const T* pSrc, Kpl32f* pDst, int len, int maskSize) {
  if (const KplStatus error = check(pSrc, pDst, Length{len})) return error;
  if (maskSize < 1) return kplStatusMaskSize;
  // The exact kernel writes whole aligned groups of 4, hence the tests of address and length. For
  // masks up to 257 the running float sums stay below 2^24 too, so both ways give the same values.
  const bool exact = isAligned(pDst) && maskSize <= kLargestExactMask && len % 4 == 0;
  (exact ? exactKernel : runningWindowSums<T>)(pSrc, pDst, len, maskSize);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsSumWindow_8u32f(const Kpl8u* pSrc, Kpl32f* pDst, int len, int maskSize) {
  return sumWindow(j5_alsSumRow_8u_C1, pSrc, pDst, len, maskSize);
}
KplStatus j5_kplsSumWindow_16s32f(const Kpl16s* pSrc, Kpl32f* pDst, int len, int maskSize) {
  return sumWindow(j5_alsSumRow_16s_C1, pSrc, pDst, len, maskSize);
}

}  // namespace kpl
