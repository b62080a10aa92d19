// Standard deviations, from the sum and the sum of squares of one pass.
#include "j5/stats/mean.h"
#include "stats/exact_sum.h"

namespace kpl {
namespace {

using namespace stats;

// Computes the mean and standard deviation of 16-bit, float and double arrays from two running
// totals, the sum and the sum of squares. The public functions at the end hand a kernel to stdDev
// or meanStdDev, which check the arguments, run it and store its results. A kernel is spreadBy or
// deviationBy around one of four functions that read the array and gather the moments. These
// differ in how they accumulate: in double, in float by chunks, or exactly in integers. After that
// one formula serves all types, in double precision.
template <class V>
struct Moments {
  V sum, squares;

  void add(V x) {
    sum += x;
    squares += x * x;
  }
  Moments operator+(Moments other) const { return {sum + other.sum, squares + other.squares}; }
};

using WideMoments = Moments<Vec<Kpl64f>>;

constexpr auto addInDouble = [](WideMoments& moments, auto x) { moments.add(widenLow(x)); };

Moments<Kpl64f> total(WideMoments lanes) { return {sumLanes(lanes.sum), sumLanes(lanes.squares)}; }

// The element before the rounds brings a pointer that is 4 bytes off onto an 8-byte boundary. The
// two partial sums are joined before the rest is added, and this order settles the last bits of
// the result.
Moments<Kpl64f> accurateMoments(const Kpl32f* pSrc, Count len) {
  auto dealer = dealerOf<2>(addInDouble, len, pSrc);
  WideMoments a{}, b{};
  if (misalignment(pSrc, 8) == 4) dealer.once<1>(a);
  dealer.rounds(a, b);
  a = a + b;
  dealer.rest(a);
  return total(a);
}

/// Chunks of 1024 elements accumulate in single precision.
Moments<Kpl64f> fastMoments(const Kpl32f* pSrc, Count len) {
  constexpr Count kChunk = 1024;
  // The limit by len keeps a short vector from being overrun. If the head covers everything, the
  // loop below does not run.
  const Count head = std::min(unalignedLength(pSrc), len);
  WideMoments moments{};
  dealerOf<2>(addInDouble, head, pSrc).singles(moments);

  // Adds the lanes of a and of b side by side. With a = 1 2 3 4 and b = 5 6 7 8 the first step
  // gives 3 7 11 15 and the second 10 26 10 26, so 10 and 26 are widened.
  const auto laneSums = [](Vec<Kpl32f> a, Vec<Kpl32f> b) {
    const Vec<Kpl32f> pairs = _mm_hadd_ps(a, b);
    return widenLow(_mm_hadd_ps(pairs, pairs));
  };
  // With a head of 3 and 2000 elements the chunks hold 1024 and 973. Each starts from zero sums,
  // so a float lane takes about 128 terms before it is emptied into double.
  for (Count i = head; i < len; i += kChunk) {
    auto dealer = dealerOf<4>([](auto& chunk, auto x) { chunk.add(x); }, std::min(kChunk, len - i), pSrc + i);
    Moments<Vec<Kpl32f>> a{}, b{};
    dealer.rounds(a, b);
    dealer.rest(a);
    moments = moments + WideMoments{laneSums(a.sum, b.sum), laneSums(a.squares, b.squares)};
  }
  return total(moments);
}

Moments<Kpl64f> doubleMoments(const Kpl64f* pSrc, Count len) {
  // The head is not limited by len, so the vector must be at least as long. For doubles on 8-byte
  // addresses, a 16-byte boundary is at most one element away.
  const Count head = elementsToBoundary(pSrc);
  WideMoments a{}, b{};
  dealerOf<2>(addInDouble, head, pSrc).singles(a);

  // In the main loop two squares meet before they join a partial sum.
  const auto addFour = [&](Vec<Kpl64f>& squares, Pair<Vec<Kpl64f>> x) {
    // Each step feeds both sums, whichever of the two squares it was dealt.
    a.sum += x.low;
    b.sum += x.high;
    squares += x.low * x.low + x.high * x.high;
  };
  auto body = dealerOf<4>(addFour, len - head, pSrc + head);
  body.rounds(a.squares, b.squares);

  auto tail = dealerOf<2>(addInDouble, body.left(), pSrc + len - body.left());
  tail.once(a, b);
  tail.rest(a);
  return total(a + b);
}

// A pair sum lies between -65536 and 65534, which suits NarrowSum. Two squares of -32768 make
// 2^31, which needs the unsigned lanes of WideSum. Only the conversion to double can round, once
// the squares pass 2^53.
Moments<Kpl64f> exactMoments(const Kpl16s* pSrc, Count len) {
  const auto step = [](auto& sums, Vec<Kpl16s> x) {
    sums.first.add(addPairs(x));
    sums.second.add(squaredMagnitudes(x));
  };
  const auto sums = exactSum<TwoSums<NarrowSum, WideSum>>(step, len, pSrc);
  return {static_cast<Kpl64f>(sums[0]), static_cast<Kpl64f>(sums[1])};
}

struct Spread {
  Kpl64f mean, deviation;
};

// The variance is (n * squares - sum^2) / (n (n - 1)). For 1 2 3 4 the sum is 10 and the squares
// are 30, so the numerator is 120 - 100 = 20, the variance 20 / 12 and the deviation about 1.29.
template <auto moments>
constexpr auto spreadBy = [](const auto* pSrc, Count len) {
  const auto [sum, squares] = moments(pSrc, len);
  const Kpl64f n = len, numerator = n * squares - sum * sum;
  // Rounding can leave the numerator of nearly constant data below zero. A NaN stays.
  return Spread{sum / n, __builtin_sqrt((numerator < 0 ? 0 : numerator) / (n * (n - 1)))};
};

template <auto moments>
constexpr auto deviationBy = [](const auto* pSrc, Count len) { return spreadBy<moments>(pSrc, len).deviation; };

constexpr auto j5_ownkplsStdDev_32f_Fast = deviationBy<fastMoments>;
constexpr auto j5_ownkplsStdDev_32f_Accur = deviationBy<accurateMoments>;
constexpr auto j5_ownkplsStdDev_64f = deviationBy<doubleMoments>;
constexpr auto j5_ownkplsStdDevMean_32f_Accur = spreadBy<accurateMoments>;
constexpr auto j5_ownkplsStdDevMean_32f = j5_ownkplsStdDevMean_32f_Accur;
constexpr auto j5_ownkplsStdDevMean_64f = spreadBy<doubleMoments>;

// Any hint other than kplHintFast selects the accurate kernel.
Kpl32f j5_ownkplsStdDev_32f(const Kpl32f* pSrc, Count len, KplHint hint) {
  return hint == kplHintFast ? j5_ownkplsStdDev_32f_Fast(pSrc, len) : j5_ownkplsStdDev_32f_Accur(pSrc, len);
}

Kpl32s j5_ownkplsStdDev_16s32s_Sfs(const Kpl16s* pSrc, Count len, int scaleFactor) {
  return roundScaled<Kpl32s>(deviationBy<exactMoments>(pSrc, len), scaleFactor);
}

auto j5_ownkplsStdDevMean_16s32s_Sfs(const Kpl16s* pSrc, Count len, int scaleFactor) {
  const auto [mean, deviation] = spreadBy<exactMoments>(pSrc, len);
  return std::pair{roundScaled<Kpl32s>(mean, scaleFactor), roundScaled<Kpl32s>(deviation, scaleFactor)};
}

// An integer result was already rounded to 32 bits and is now clamped to the output type: 40000
// becomes 32767 in 16 bits.
template <class T>
void storeResult(T* pResult, auto value) {
  if constexpr (std::integral<T>) {
    storeOne(pResult, saturate<T>(value));
  } else {
    storeOne(pResult, static_cast<T>(value));
  }
}

KplStatus stdDev(auto kernel, const auto* pSrc, Count len, auto* pStdDev, auto... extra) {
  // The length checked is len - 1, because the divisor n (n - 1) is zero for a single element.
  if (const KplStatus error = check(pSrc, pStdDev, Length{len - 1})) return error;
  storeResult(pStdDev, kernel(pSrc, len, extra...));
  return kplStatusOk;
}

KplStatus meanStdDev(auto kernel, const auto* pSrc, Count len, auto* pMean, auto* pStdDev, auto... extra) {
  if (const KplStatus error = check(pSrc, pMean, pStdDev, Length{len - 1})) return error;
  // Unpacks by position, from a Spread or a pair, so both must hold the mean first.
  const auto [mean, deviation] = kernel(pSrc, len, extra...);
  storeResult(pMean, mean);
  storeResult(pStdDev, deviation);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsStdDev_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pStdDev, int scaleFactor) {
  return stdDev(j5_ownkplsStdDev_16s32s_Sfs, pSrc, len, pStdDev, scaleFactor);
}
KplStatus j5_kplsStdDev_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pStdDev, int scaleFactor) {
  return stdDev(j5_ownkplsStdDev_16s32s_Sfs, pSrc, len, pStdDev, scaleFactor);
}
KplStatus j5_kplsStdDev_32f(const Kpl32f* pSrc, int len, Kpl32f* pStdDev, KplHint hint) {
  return stdDev(j5_ownkplsStdDev_32f, pSrc, len, pStdDev, hint);
}
KplStatus j5_kplsStdDev_64f(const Kpl64f* pSrc, int len, Kpl64f* pStdDev) {
  return stdDev(j5_ownkplsStdDev_64f, pSrc, len, pStdDev);
}

KplStatus j5_kplsMeanStdDev_16s_Sfs(const Kpl16s* pSrc, int len, Kpl16s* pMean, Kpl16s* pStdDev, int scaleFactor) {
  return meanStdDev(j5_ownkplsStdDevMean_16s32s_Sfs, pSrc, len, pMean, pStdDev, scaleFactor);
}
KplStatus j5_kplsMeanStdDev_16s32s_Sfs(const Kpl16s* pSrc, int len, Kpl32s* pMean, Kpl32s* pStdDev, int scaleFactor) {
  return meanStdDev(j5_ownkplsStdDevMean_16s32s_Sfs, pSrc, len, pMean, pStdDev, scaleFactor);
}
// The hint has no effect here: this form uses the accurate moments throughout.
KplStatus j5_kplsMeanStdDev_32f(const Kpl32f* pSrc, int len, Kpl32f* pMean, Kpl32f* pStdDev, KplHint) {
  return meanStdDev(j5_ownkplsStdDevMean_32f, pSrc, len, pMean, pStdDev);
}
KplStatus j5_kplsMeanStdDev_64f(const Kpl64f* pSrc, int len, Kpl64f* pMean, Kpl64f* pStdDev) {
  return meanStdDev(j5_ownkplsStdDevMean_64f, pSrc, len, pMean, pStdDev);
}

}  // namespace kpl
