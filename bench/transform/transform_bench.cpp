/*
 * Times cosine and Hilbert transforms, wavelet filter banks and a Goertzel function. Transforms
 * and banks are rated by an operation count against the processor's peak, while the Haar step and
 * Goertzel run against scalar loops. Where a function needs a spec or state, its size is queried,
 * the memory allocated and initialized, and only then does the measurement start, which keeps
 * setup out of the times.
 */
#include <kpl/transform/dct.h>
#include <kpl/transform/goertzel.h>
#include <kpl/transform/haar.h>
#include <kpl/transform/hilbert.h>
#include <kpl/transform/wavelet.h>

#include <utility>

#include "support/meter.h"

namespace kpl::bench {
namespace {

/// It counts as one real transform.
template <class T, class Spec>
auto dct(int len, KplStatus (*transform)(const T*, T*, const Spec*, Kpl8u*), auto getSize, auto init) {
  return [=](Meter& meter) {
    const auto memory = TransformMemory<Spec>::from(getSize, len);
    Spec* pSpec;
    init(&pSpec, len, kplHintFast, memory.record, memory.init);
    Array<T> src(len), dst(len);
    // For 1024 points this counts 5 * 1024 * 10 / 2 = 25,600 operations. One run of the peak loop
    // makes 14,000 * 4 = 56,000 in single precision, and the two counts weight the ratio of the
    // times.
    meter.againstPeak<T>(transformOperations(len) / 2, [&] { transform(src, dst, pSpec, memory.work); });
  };
}

/// It counts as one real and one complex transform.
void hilbert(Meter& meter) {
  constexpr int kLen = 1024;
  int specSize, bufferSize;
  kplsHilbertGetSize_32f32fc(kLen, kplHintFast, &specSize, &bufferSize);
  Record<HilbertSpec_32f32fc> spec(specSize);
  Array<> buffer(bufferSize);
  kplsHilbertInit_32f32fc(kLen, kplHintFast, spec, buffer);
  Array<Kpl32f> src(kLen);
  Array<Kpl32fc> dst(kLen);
  meter.againstPeak<Kpl32f>(1.5 * transformOperations(kLen), [&] { kplsHilbert_32f32fc(src, dst, spec, buffer); });
}

constexpr int kSamples = 4096;

/// Each coefficient of either band costs 2 operations per tap, in both directions.
template <class State>
auto bank(int tapsLen, auto getSize, auto init) {
  return [=](Meter& meter) {
    Record<State> state(sizeFrom(getSize, kpl32f, tapsLen, 0, tapsLen, 0));
    Array<Kpl32f> taps(tapsLen), signal(kSamples), low(kSamples / 2), high(kSamples / 2);
    init(state, taps, tapsLen, 0, taps, tapsLen, 0);
    // The two bands of 2048 coefficients make 4096 in all, so 8 taps count as 2 * 8 * 4096 =
    // 65,536 operations.
    meter.againstPeak<Kpl32f>(2.0 * tapsLen * kSamples, [&] {
      // The state type alone selects the direction. The inverse reads low and high and writes over
      // signal.
      if constexpr (std::same_as<State, WTFwdState_32f>) {
        kplsWTFwd_32f(signal, low, high, kSamples / 2, state);
      } else {
        kplsWTInv_32f(low, high, kSamples / 2, signal, state);
      }
    });
  };
}

void haar(Meter& meter) {
  Array<Kpl32f> src(kSamples), low(kSamples / 2), high(kSamples / 2);
  const auto loop = [pSrc = src.data(), pLow = low.data(), pHigh = high.data()] {
    for (int i = 0; i < kSamples / 2; ++i) {
      // The low band gets the mean of a pair and the high band half its difference: 2 and 6 give 4
      // and 2.
      const float even = pSrc[2 * i], half = (pSrc[2 * i + 1] - even) / 2;
      pLow[i] = even + half;
      pHigh[i] = half;
    }
  };
  meter.against(kScalarLoop, loop, [&] { kplsWTHaarFwd_32f(src, kSamples, low, high); });
}

void goertzel(Meter& meter) {
  Array<Kpl32f> src(kSamples);
  Array<Kpl32fc> value(1);
  const auto loop = [pSrc = src.data(), pValue = value.data()] {
    float last = 0, before = 0;
    // The new value is computed while `before` still holds the one from two samples back;
    // std::exchange then returns the old `last` to become `before`. Inputs 1 and 1 make `last` 1,
    // then 0.382. The factor -0.618 is 2 cos(2 pi * 0.3), so it has to change together with the
    // 0.3f given to the library.
    for (int n = 0; n < kSamples; ++n) before = std::exchange(last, -0.618f * last + (pSrc[n] - before));
    *pValue = {last, before};
  };
  meter.against(kScalarLoop, loop, [&] { kplsGoertz_32f(src, kSamples, value, 0.3f); });
}

const Row rows[] = {
    {"kplsDCTFwd_32f, 1024", 0.25, dct(1024, kplsDCTFwd_32f, kplsDCTFwdGetSize_32f, kplsDCTFwdInit_32f)},
    {"kplsDCTInv_32f, 1024", 0, dct(1024, kplsDCTInv_32f, kplsDCTInvGetSize_32f, kplsDCTInvInit_32f)},
    {"kplsDCTFwd_64f, 1024", 0, dct(1024, kplsDCTFwd_64f, kplsDCTFwdGetSize_64f, kplsDCTFwdInit_64f)},
    {"kplsDCTFwd_32f, 1000", 0, dct(1000, kplsDCTFwd_32f, kplsDCTFwdGetSize_32f, kplsDCTFwdInit_32f)},
    {"kplsDCTFwd_32f, 40", 0, dct(40, kplsDCTFwd_32f, kplsDCTFwdGetSize_32f, kplsDCTFwdInit_32f)},
    {"kplsHilbert_32f32fc, 1024", 0.4, hilbert},
    {"kplsWTFwd_32f, 4096, 8 taps", 0.25, bank<WTFwdState_32f>(8, kplsWTFwdGetSize, kplsWTFwdInit_32f)},
    {"kplsWTFwd_32f, 4096, 4 taps", 0, bank<WTFwdState_32f>(4, kplsWTFwdGetSize, kplsWTFwdInit_32f)},
    {"kplsWTInv_32f, 4096, 8 taps", 0, bank<WTInvState_32f>(8, kplsWTInvGetSize, kplsWTInvInit_32f)},
    {"kplsWTInv_32f, 4096, 4 taps", 0, bank<WTInvState_32f>(4, kplsWTInvGetSize, kplsWTInvInit_32f)},
    {"kplsWTHaarFwd_32f, 4096", 0, haar},
    {"kplsGoertz_32f, 4096", 0, goertzel},
};

}  // namespace
}  // namespace kpl::bench
