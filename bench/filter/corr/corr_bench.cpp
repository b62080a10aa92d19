/*
 * Times convolution, correlation and median filtering. The first two are measured against a peak
 * rate, counting the arithmetic of the direct sums whichever algorithm runs; the median is
 * measured against a loop over std::nth_element.
 */
#include <kpl/filter/convolution.h>
#include <kpl/filter/correlation.h>
#include <kpl/filter/median.h>

#include <algorithm>
#include <array>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 4096;

template <int tapsLen>
void convolve(Meter& meter) {
  // Sized with the same lengths and algorithm code as the timed call; the two must change
  // together.
  Array<> buffer(sizeFrom(kplsConvolveGetBufferSize, kLen, tapsLen, kpl32f, kplAlgorithmAuto));
  Array<Kpl32f> src(kLen), taps(tapsLen), dst(kLen + tapsLen - 1);
  // A fast algorithm may need fewer operations than the direct 2 * 4096 * 512 counted here, so the
  // floor can lie above 1.
  meter.againstPeak<Kpl32f>(2.0 * kLen * tapsLen,
                            [&] { kplsConvolve_32f(src, kLen, taps, tapsLen, dst, kplAlgorithmAuto, buffer); });
}

/// All lags of two operands of 128 samples, so that every sum has a length of its own.
template <class T, auto crossCorr>
void correlate(Meter& meter) {
  constexpr int n = 128;
  Array<T> a(n), b(n), dst(2 * n - 1);
  // The 255 lags from -127 to 127 have sums that grow from 1 term to 128 and shrink again, n * n =
  // 16384 terms in total.
  meter.againstPeak<T>((Complex<T> ? 8.0 : 2.0) * n * n,
                       [&] { crossCorr(a, n, b, n, dst, 2 * n - 1, 1 - n, kplAlgorithmDirect, nullptr); });
}

template <int m>
void median(Meter& meter) {
  // The first m - 1 samples are history, passed to the library as its delay line, so both sides
  // take output 0 from src[0] to src[m - 1].
  Array<Kpl32f> src(kLen + m - 1), dst(kLen);
  Array buffer(16 * m);
  const auto loop = [pSrc = src.data(), pDst = dst.data()] {
    for (int i = 0; i < kLen; ++i) {
      std::array<Kpl32f, m> window;
      // nth_element reorders its range, so it works on a copy and leaves the source intact.
      std::copy_n(pSrc + i, m, window.begin());
      std::nth_element(window.begin(), window.begin() + m / 2, window.end());
      pDst[i] = window[m / 2];
    }
  };
  meter.against("std::nth_element", loop,
                [&] { kplsFilterMedian_32f(src + m - 1, dst, kLen, m, src, nullptr, buffer); });
}

const Row rows[] = {
    {"kplsConvolve_32f, 4096, by 512, automatic", 2.5, convolve<512>},
    {"kplsConvolve_32f, 4096, by 32, automatic", 0, convolve<32>},
    {"kplsCrossCorrNorm_32f, 128, by 128, direct", 0, correlate<Kpl32f, kplsCrossCorrNorm_32f>},
    {"kplsCrossCorrNorm_32fc, 128, by 128, direct", 0, correlate<Kpl32fc, kplsCrossCorrNorm_32fc>},
    {"kplsFilterMedian_32f, 4096, mask 5", 4, median<5>},
    {"kplsFilterMedian_32f, 4096, mask 31", 4, median<31>},
};

}  // namespace
}  // namespace kpl::bench
