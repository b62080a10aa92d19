// Threads that share one record, each with its own work buffer, get the bits that one thread gets.

#include <kpl/kpls.h>

#include <future>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// `run(pSrc, pDst, pWork)` turns `len` values into as many. Each thread has a signal of its own.
template <class Src, class Dst = Src>
void expectShareable(const Guarded<>& record, int len, int workSize, auto run) {
  // Makes `rounds` calls on the signal that `seed` gives and compares each result bit for bit with
  // the first. Signal, results and work buffer are local to the call, so the buffer that threads
  // share is the record `run` uses.
  const auto resultFor = [&](int seed, int rounds) {
    const auto src = uniformValues<Src>(len, -1, 1, seed);
    std::vector<Dst> first, dst(len);
    // Zeroed for the first round only. Later rounds find what the one before left in it, so a
    // result that depends on stale contents shows up as a difference.
    std::vector<Kpl8u> work(workSize);
    for (int round = 0; round < rounds; ++round) {
      EXPECT_EQ(run(src.data(), dst.data(), work.data()), kplStatusOk);
      if (round == 0) first = dst;
      if (const auto same = identical(dst, first); !same) {
        ADD_FAILURE() << "in round " << round << ", " << same.message();
        break;
      }
    }
    return dst;
  };

  const auto before = record.values();
  std::vector<std::future<std::vector<Dst>>> threads;
  // `std::launch::async` demands a new thread for each call. The default policy may put a call off
  // until get(), which would run the four one after another.
  for (int seed = 0; seed < 4; ++seed) threads.push_back(std::async(std::launch::async, resultFor, seed, 50));
  // The reference is one round with the same seed on the main thread, and may overlap threads
  // still at work. Once the loop ends, get() has waited for all four, so reading the record below
  // can't race with them.
  for (int seed = 0; seed < 4; ++seed) EXPECT_TRUE(identical(threads[seed].get(), resultFor(seed, 1))) << len;
  EXPECT_TRUE(identical(record.values(), before)) << "the record was written";
}

// Each test fills the ones it needs from its size query. The worker threads don't read them, as
// `expectShareable` has its own copy of `workSize`.
int specSize, initSize, workSize;

/// Threads share the record that `init(&pSpec, arguments..., hint, record, initBuffer)` builds, and run `transform`.
template <class Src, class Dst, class Spec>
void expectRecordShareable(int len, auto getSize, auto init,
                           KplStatus (*transform)(const Src*, Dst*, const Spec*, Kpl8u*), auto... arguments) {
  getSize(arguments..., kplHintFast, &specSize, &initSize, &workSize);
  const Guarded<> record(specSize);
  Spec* pSpec;
  // The init buffer is a temporary that ends with this statement, so the transforms run after it
  // is gone. The record has to outlive them.
  init(&pSpec, arguments..., kplHintFast, record, Guarded<>(initSize));
  expectShareable<Src, Dst>(record, len, workSize,
                            [&](auto pSrc, auto pDst, auto pWork) { return transform(pSrc, pDst, pSpec, pWork); });
}

/// The same for a record that `init(arguments..., hint, pSpec, initBuffer)` builds where the caller puts it.
template <class Src, class Dst, class Spec>
void expectPlacedRecordShareable(int len, auto getSize, auto init,
                                 KplStatus (*transform)(const Src*, Dst*, const Spec*, Kpl8u*), auto... arguments) {
  getSize(arguments..., kplHintFast, &specSize, &initSize, &workSize);
  const Record<Spec> record(specSize, kAtEnd);
  Spec* const pSpec = record;
  init(arguments..., kplHintFast, pSpec, Guarded<>(initSize));
  expectShareable<Src, Dst>(record, len, workSize,
                            [&](auto pSrc, auto pDst, auto pWork) { return transform(pSrc, pDst, pSpec, pWork); });
}

TEST(Threads, ShareAnFft) {
  constexpr int kOrder = 12;
  expectRecordShareable(1 << kOrder, kplsFFTGetSize_R_32f, kplsFFTInit_R_32f, kplsFFTFwd_RToPerm_32f, kOrder,
                        kplTransformScaleFwd);
}

TEST(Threads, ShareADft) {
  // 47 and 1009 are prime, 1000 is 2^3 * 5^3, and 17 * 19 = 323 has two middling prime factors.
  for (const int len : {47, 1000, 1009, 17 * 19}) {
    expectPlacedRecordShareable(len, kplsDFTGetSize_C_32fc, kplsDFTInit_C_32fc, kplsDFTFwd_CToC_32fc, len,
                                kplTransformScaleFwd);
  }
}

TEST(Threads, ShareACosineTransform) {
  for (const int len : {40, 1000, 1024}) {
    expectRecordShareable(len, kplsDCTFwdGetSize_32f, kplsDCTFwdInit_32f, kplsDCTFwd_32f, len);
  }
}

TEST(Threads, ShareAHilbertTransform) {
  constexpr int kLen = 1000;
  kplsHilbertGetSize_32f32fc(kLen, kplHintFast, &specSize, &workSize);
  const Record<HilbertSpec_32f32fc> record(specSize, kAtEnd);
  HilbertSpec_32f32fc* const pSpec = record;
  // The one work size serves twice: for this temporary init buffer and for the buffer of each
  // thread.
  kplsHilbertInit_32f32fc(kLen, kplHintFast, pSpec, Guarded<>(workSize));
  expectShareable<Kpl32f, Kpl32fc>(record, kLen, workSize, [&](auto pSrc, auto pDst, auto pWork) {
    return kplsHilbert_32f32fc(pSrc, pDst, pSpec, pWork);
  });
}

TEST(Threads, ShareAFirFilter) {
  constexpr int kTaps = 64, kLen = 2000;
  for (const KplAlgorithmCode method : {kplAlgorithmDirect, kplAlgorithmFft}) {
    kplsFIRSRGetSize(kTaps, kpl32f, &specSize, &workSize);
    const Record<FIRSRSpec_32f> record(specSize, kAtEnd);
    FIRSRSpec_32f* const pSpec = record;
    // The size query isn't told the method, so one size has to do for both. The taps are a
    // temporary that is gone before the first run.
    kplsFIRSRInit_32f(uniformValues<Kpl32f>(kTaps).data(), kTaps, method, pSpec);
    expectShareable<Kpl32f>(record, kLen, workSize, [&](auto pSrc, auto pDst, auto pWork) {
      return kplsFIRSR_32f(pSrc, pDst, kLen, pSpec, nullptr, nullptr, pWork);
    });
  }
}

TEST(Threads, ShareMoreTransforms) {
  constexpr int kOrder = 11, kLen = 3 * 337;
  expectRecordShareable(1 << kOrder, kplsFFTGetSize_C_64fc, kplsFFTInit_C_64fc, kplsFFTInv_CToC_64fc, kOrder,
                        kplTransformScaleInv);
  expectPlacedRecordShareable(kLen, kplsDFTGetSize_R_64f, kplsDFTInit_R_64f, kplsDFTFwd_RToPack_64f, kLen,
                              kplTransformScaleSqrt);
  expectRecordShareable(kLen, kplsDCTInvGetSize_64f, kplsDCTInvInit_64f, kplsDCTInv_64f, kLen);
}

/// Each iteration reads three samples and writes two, so a destination as long as the source has room.
TEST(Threads, ShareAMultiRateFilter) {
  constexpr int kTaps = 50, kUp = 2, kDown = 3, kIterations = 700;
  kplsFIRMRGetSize(kTaps, kUp, kDown, kpl32f, &specSize, &workSize);
  const Record<FIRMRSpec_32f> record(specSize, kAtEnd);
  FIRMRSpec_32f* const pSpec = record;
  kplsFIRMRInit_32f(uniformValues<Kpl32f>(kTaps).data(), kTaps, kUp, 1, kDown, 2, pSpec);
  // Reads 3 * 700 = 2100 samples and writes 2 * 700 = 1400. The other 700 elements of the
  // destination keep their initial zeros, so whole arrays can still be compared.
  expectShareable<Kpl32f>(record, kDown * kIterations, workSize, [&](auto pSrc, auto pDst, auto pWork) {
    return kplsFIRMR_32f(pSrc, pDst, kIterations, pSpec, nullptr, nullptr, pWork);
  });
}

/// The source holds the history and the look-ahead around the samples that are resampled.
TEST(Threads, ShareAResampler) {
  constexpr int kLen = 2000, kReach = 12;
  int filterLen, filterCount;
  kplsResamplePolyphaseFixedGetSize_32f(160, 147, 19, &specSize, &filterLen, &filterCount, kplHintFast);
  const Record<ResamplePolyphaseFixedSpec_32f> record(specSize, kAtEnd);
  ResamplePolyphaseFixedSpec_32f* const pSpec = record;
  kplsResamplePolyphaseFixedInit_32f(160, 147, 19, 0.95f, 9, pSpec, kplHintFast);
  // The function takes no work buffer, so the size is 0 and the third argument is ignored.
  expectShareable<Kpl32f>(record, kLen, 0, [&](auto pSrc, auto pDst, auto) {
    // Both belong to one call, so each round starts from time 0 and no two threads pass the same
    // variable.
    double time = 0;
    int count;
    // Starting at 12 with 2000 - 24 = 1976 samples leaves 12 on either side.
    return kplsResamplePolyphaseFixed_32f(pSrc + kReach, kLen - 2 * kReach, pDst, 1, &time, &count, pSpec);
  });
}

}  // namespace
}  // namespace kpl::test
