/*
 * Times finite impulse response filters against a peak rate of arithmetic: single-rate, multirate,
 * resampling, sparse and adaptive. Each benchmark asks for its memory sizes, initialises a spec or
 * state and then times only the filter call. Operations are counted as for direct sums, so a
 * filter that picks a faster method can exceed 1, as the floor of 4 at 512 taps expects.
 */
#include <kpl/kpls.h>

#include "support/meter.h"

namespace kpl::bench {
namespace {

constexpr int kLen = 4096;

/// The operations of one term of a sum.
template <class Tap, class T>
constexpr double kTermOperations = 2 * (Complex<Tap> ? 2 : 1) * (Complex<T> ? 2 : 1);

// type describes the taps, not the samples: kplsFIRSR_16s filters Kpl16s with Kpl32f taps and so
// passes kpl32f. The peak is taken for Tap as well.
template <class Tap, class Spec, class T>
Row singleRate(const std::string& name, KplDataType type, KplStatus init(const Tap*, int, KplAlgorithmCode, Spec*),
               KplStatus filter(const T*, T*, int, const Spec*, const T*, T*, Kpl8u*), int tapsLen, double floor = 0) {
  return Row(name + ", 4096, " + std::to_string(tapsLen) + " taps", floor, [=](Meter& meter) {
    int specSize, bufSize;
    kplsFIRSRGetSize(tapsLen, type, &specSize, &bufSize);
    Record<Spec> spec(specSize);
    Array<> buffer(bufSize);
    Array<T> src(kLen), dst(kLen), line(tapsLen);
    // The array of taps ends with this statement, so spec must not need it during the filter call.
    init(Array<Tap>(tapsLen), tapsLen, kplAlgorithmAuto, spec);
    meter.againstPeak<Tap>(kTermOperations<Tap, T> * tapsLen * kLen,
                           [&] { filter(src, dst, kLen, spec, line, line, buffer); });
  });
}

template <class T, class Spec>
Row multiRate(const std::string& name, KplDataType type, KplStatus init(const T*, int, int, int, int, int, Spec*),
              auto filter, int tapsLen, int up, int down, double floor = 0) {
  const std::string shape =
      ", 4096, " + std::to_string(tapsLen) + " taps, up " + std::to_string(up) + ", down " + std::to_string(down);
  return Row(name + shape, floor, [=](Meter& meter) {
    int specSize, bufSize;
    kplsFIRMRGetSize(tapsLen, up, down, type, &specSize, &bufSize);
    // An iteration takes down samples and yields up outputs: up 3, down 2 gives 2048 iterations
    // and 6144 outputs. If down did not divide kLen, the remaining samples would be left out.
    const int numIters = kLen / down;
    Record<Spec> spec(specSize);
    Array<> buffer(bufSize);
    Array<T> src(kLen), dst(numIters * up), line(tapsLen);
    init(Array<T>(tapsLen), tapsLen, up, 0, down, 0, spec);
    // Each output uses tapsLen / up taps, so an iteration has tapsLen terms: with 96 taps and up
    // 3, 3 * 32.
    meter.againstPeak<T>(kTermOperations<T, T> * tapsLen * numIters,
                         [&] { filter(src, dst, numIters, spec, line, line, buffer); });
  });
}

template <class T, class Spec>
Row fixedRatio(const std::string& name, auto getSize, auto init,
               KplStatus run(const T*, int, T*, float, double*, int*, const Spec*), double floor = 0) {
  return Row(name + ", 4096, 32 taps, 44100 to 48000", floor, [=](Meter& meter) {
    int size, taps, count;
    // The length that comes back in taps, not the 32 asked for, is used from here on.
    getSize(44100, 48000, 32, &size, &taps, &count, kplHintFast);
    Record<Spec> spec(size);
    // Leaves taps samples of margin on both sides. The roughly 4096 * 48000 / 44100 = 4458 outputs
    // fit in 8192.
    Array<T> src(kLen + 2 * taps), dst(2 * kLen);
    init(44100, 48000, taps, 0.95f, 9, spec, kplHintFast);
    meter.againstPeak<Kpl32f>(2.0 * taps * kLen * 48000 / 44100, [&] {
      // run receives the address and can move the position, so each call starts again just after
      // the margin.
      double time = taps;
      run(src, kLen, dst, 1, &time, &count, spec);
    });
  });
}

void anyFactor(Meter& meter) {
  int size, count;
  kplsResamplePolyphaseGetSize_32f(32, 64, &size, kplHintFast);
  Record<ResamplePolyphaseSpec_32f> spec(size);
  Array<Kpl32f> src(kLen + 64), dst(2 * kLen);
  kplsResamplePolyphaseInit_32f(32, 64, 0.95f, 9, spec, kplHintFast);
  // Counts five operations for each of 32 taps and about 4506 outputs, and takes the
  // double-precision peak although the samples are single.
  meter.againstPeak<Kpl64f>(5 * 32 * kLen * 1.1, [&] {
    double time = 32;
    kplsResamplePolyphase_32f(src, kLen, dst, 1.1, 1, &time, &count, spec);
  });
}

void sparse(Meter& meter) {
  const int positions[] = {0, 3, 50, 51, 200, 333, 700, 1000};
  // Takes the number of taps and the last entry of positions, so both arguments must follow that
  // array.
  Array<> memory(sizeFrom(kplsFIRSparseGetStateSize_32f, 8, 1000));
  Array<Kpl32f> src(kLen), dst(kLen);
  FIRSparseState_32f* state;
  // The first eight samples of src serve as the taps.
  kplsFIRSparseInit_32f(&state, src, positions, 8, nullptr, memory);
  meter.againstPeak<Kpl32f>(2 * 8 * kLen, [&] { kplsFIRSparse_32f(src, dst, kLen, state); });
}

void lms(Meter& meter) {
  Array<> memory(sizeFrom(kplsFIRLMSGetStateSize_32f, 128, 0));
  Array<Kpl32f> src(kLen), ref(kLen), dst(kLen);
  FIRLMSState_32f* state;
  kplsFIRLMSInit_32f(&state, nullptr, 128, nullptr, 0, memory);
  // Two operations per tap for the filter and two for adapting the taps after each sample.
  meter.againstPeak<Kpl32f>(4 * 128 * kLen, [&] { kplsFIRLMS_32f(src, ref, dst, kLen, state, 1e-3f); });
}

const Row rows[] = {
    singleRate("kplsFIRSR_32f", kpl32f, kplsFIRSRInit_32f, kplsFIRSR_32f, 32, 0.6),
    singleRate("kplsFIRSR_32f", kpl32f, kplsFIRSRInit_32f, kplsFIRSR_32f, 512, 4),
    singleRate("kplsFIRSR_64f", kpl64f, kplsFIRSRInit_64f, kplsFIRSR_64f, 32),
    singleRate("kplsFIRSR_32fc", kpl32fc, kplsFIRSRInit_32fc, kplsFIRSR_32fc, 32),
    singleRate("kplsFIRSR_16s", kpl32f, kplsFIRSRInit_32f, kplsFIRSR_16s, 32),
    multiRate("kplsFIRMR_32f", kpl32f, kplsFIRMRInit_32f, kplsFIRMR_32f, 128, 1, 4, 0.4),
    multiRate("kplsFIRMR_32f", kpl32f, kplsFIRMRInit_32f, kplsFIRMR_32f, 96, 3, 2),
    multiRate("kplsFIRMR_32f", kpl32f, kplsFIRMRInit_32f, kplsFIRMR_32f, 48, 1, 16),
    multiRate("kplsFIRMR_64f", kpl64f, kplsFIRMRInit_64f, kplsFIRMR_64f, 128, 1, 4),
    multiRate("kplsFIRMR_32fc", kpl32fc, kplsFIRMRInit_32fc, kplsFIRMR_32fc, 128, 1, 4),
    fixedRatio("kplsResamplePolyphaseFixed_32f", kplsResamplePolyphaseFixedGetSize_32f,
               kplsResamplePolyphaseFixedInit_32f, kplsResamplePolyphaseFixed_32f, 0.25),
    fixedRatio("kplsResamplePolyphaseFixed_16s", kplsResamplePolyphaseFixedGetSize_16s,
               kplsResamplePolyphaseFixedInit_16s, kplsResamplePolyphaseFixed_16s),
    {"kplsResamplePolyphase_32f, 4096, 32 taps, factor 1.1", 0, anyFactor},
    {"kplsFIRSparse_32f, 4096, 8 taps of 1000", 0, sparse},
    {"kplsFIRLMS_32f, 4096, 128 taps", 0, lms},
};

}  // namespace
}  // namespace kpl::bench
