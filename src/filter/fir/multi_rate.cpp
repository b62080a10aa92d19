// Multi-rate filtering: the drivers that feed the kernels whole cycles, and the front ends.
#include "core/check.h"
#include "filter/fir/blocks.h"
#include "filter/fir/polyphase_kernels.h"
#include "filter/fir/record.h"
#include "filter/history.h"
#include "j5/filter/fir.h"
#include "j5/filter/fir_multi_rate.h"

namespace kpl {
namespace {

using namespace filter;
using namespace fir;
using enum FIRMRStateKind;

// Every kernel is called by drive with the state, the line, the destination and a number of whole
// cycles. What is left of a call goes to finishSingly.
constexpr auto j5_ownsdir_32f = directCycles<Kpl32f>;
constexpr auto j5_ownsdir_64f = directCycles<Kpl64f>;
constexpr auto j5_ownsdec_32f = decimatingCycles<Kpl32f>;
constexpr auto j5_ownsdec_64f = decimatingCycles<Kpl64f>;
constexpr auto j5_ownsidx_32f = indexedCycles<Kpl32f>;
constexpr auto j5_ownsidx_64f = indexedCycles<Kpl64f>;
constexpr auto j5_ownsidx_32fc = indexedComplexCycles<Kpl32fc>;
constexpr auto j5_ownsidx_64fc = indexedComplexCycles<Kpl64fc>;
constexpr auto j5_ownsidx32f_32fc = interleavedCycles;

template <class Tap, class Sample>
Sample addProduct(Sample sum, Sample x, Sample coef) {
  // For x = 1 + 2i and a stored coefficient of 3 + 4i, the product is (1 + 2i)(3 - 4i) = 11 + 2i.
  if constexpr (Complex<Tap>) {  // the coefficient is the conjugate of the tap
    return {sum.re + (x.re * coef.re + x.im * coef.im), sum.im + (x.im * coef.re - x.re * coef.im)};
  } else if constexpr (Complex<Sample>) {
    return {sum.re + x.re * coef.re, sum.im + x.im * coef.re};
  } else {
    return sum + x * coef;
  }
}

/// The last iterations of a call, from the start of a cycle on, as plain sums that stop at the end of the line.
template <class Tap, class Sample>
void finishSingly(FIRMRState<Tap, Sample> state, const Sample* pLine, Sample* pDst, Count numIters) {
  const Count step = state.coefStep();
  // The entries for the starts and coefficients are looked up by the output's number within a
  // cycle, so n begins again at 0 for each cycle. There can be several here, as drive may hold
  // back a whole one.
  for (Count done = 0; done < numIters; done += kCycleIters) {
    const Count left = numIters - done, lineLen = state.tapsPerPhase + left * state.downFactor;
    for (Count n = 0; n < std::min(left, kCycleIters) * state.upFactor; ++n) {
      const Count start = state.pStartTable[state.startEntry(n)];
      // The sum is cut where the samples end. With 4 samples of history, 2 iterations left and a
      // downFactor of 3, the line has 10 samples, so an output that starts at 7 gets at most 3
      // terms. If nothing is left, the loop does not run and the output is zero.
      const Count len = std::min(state.kTwoTables ? state.tapsPerPhase : state.coefsPerOutput, lineLen - start);
      const Sample* const pCoefs = state.coefsOf(n);
      Sample sum{};
      for (Count c = 0; c < len; ++c) {
        sum = addProduct<Tap>(sum, loadOne(pLine + done * state.downFactor + start + c), pCoefs[c * step]);
      }
      storeOne(pDst++, sum);
    }
  }
}

/// pBuf begins with the delay line. A short input joins it there; of a long one only the start does, and the rest is
/// read where it lies. Then the last whole cycle is kept from the kernel, which might read beyond the source.
template <auto kernel, class Tap, class Sample>
KplStatus drive(const FIRMRState<Tap, Sample>& state, const Sample* pSrc, Sample* pDst, Sample* pBuf, Sample* pDlyDst,
                Count numIters) {
  // The number of inputs is fixed here, because run counts numIters down while the history at the
  // end still needs the full number.
  const Count depth = state.tapsPerPhase, inputs = numIters * state.downFactor;
  const Sample* pLine = pBuf;
  Count cycles = numIters / kCycleIters;
  const auto run = [&](Count count) {
    kernel(state, pLine, pDst, count);
    pLine += count * state.cycleInputs();
    pDst += count * state.cycleOutputs();
    numIters -= count * kCycleIters;
  };

  copyElements(pSrc, pBuf + depth, std::min(inputs, state.bufLen));
  // When the input fills the buffer exactly, the zero goes to index depth + bufLen, so the buffer
  // must hold one sample more than the history and bufLen together. On this path the kernel gets
  // every whole cycle, since all its input lies in the buffer.
  if (inputs < state.bufLen || (inputs == state.bufLen && state.kind != kDecimating)) {
    storeOne(pBuf + depth + inputs, Sample{});
  } else {
    run(state.bufCycles);
    // pBuf + depth + k holds the same sample as pSrc[k]. With a depth of 8 and 20 samples
    // consumed, the line goes on at pSrc + 12, and from there the source supplies its own history.
    pLine = pSrc + (pLine - pBuf - depth);
    // Of 10 whole cycles with 3 done from the buffer, the kernel gets 6 more and finishSingly the
    // last. The limit of 0 covers the case in which the buffer has already used up all whole
    // cycles.
    cycles = std::max<Count>(cycles - state.bufCycles - 1, 0);
  }
  run(cycles);
  finishSingly(state, pLine, pDst, numIters);
  // This has to come last, because pDlyDst may be pBuf itself, whose start is the old history.
  // With fewer inputs than the depth, part of that history stays: for a depth of 5 and 2 inputs,
  // its newest 3 samples and the 2 new ones.
  if (pDlyDst) advanceHistory<Sample>(pBuf, pSrc, inputs, pDlyDst, depth);
  return kplStatusOk;
}

template <auto direct, auto decimating, auto indexed, class T>
KplStatus driveByKind(const FIRMRState<T, T>& state, const T* pSrc, T* pDst, T* pBuf, T* pDlyDst, Count numIters) {
  switch (state.kind) {
    case kDirect: return drive<direct>(state, pSrc, pDst, pBuf, pDlyDst, numIters);
    case kDecimating: return drive<decimating>(state, pSrc, pDst, pBuf, pDlyDst, numIters);
    case kIndexed: return drive<indexed>(state, pSrc, pDst, pBuf, pDlyDst, numIters);
  }
  // Reached only if the record holds a kind that is none of the three; nothing has been written
  // then.
  return kplStatusContextMismatch;
}

constexpr auto j5_ownkplsFIRMR_32f = driveByKind<j5_ownsdir_32f, j5_ownsdec_32f, j5_ownsidx_32f, Kpl32f>;
constexpr auto j5_ownkplsFIRMR_64f = driveByKind<j5_ownsdir_64f, j5_ownsdec_64f, j5_ownsidx_64f, Kpl64f>;
// Complex samples have one kernel per combination of types, so the state's kind selects none here.
// It still matters to drive when the input fills the buffer exactly.
constexpr auto j5_ownkplsFIRMR_32fc = drive<j5_ownsidx_32fc, Kpl32fc, Kpl32fc>;
constexpr auto j5_ownkplsFIRMR_64fc = drive<j5_ownsidx_64fc, Kpl64fc, Kpl64fc>;
constexpr auto j5_ownkplsFIRMR32f_32fc = drive<j5_ownsidx32f_32fc, Kpl32f, Kpl32fc>;

template <auto driver, class Tap, class Sample>
void driveInPlace(const FIRMRState<Tap, Sample>& state, Sample* pSrcDst, Sample* pBuf, Sample* pDlyDst,
                  Count numIters) {
  // At least one iteration is needed even if upFactor exceeds kStagedOutputs. The work area must
  // therefore hold the larger of the two numbers of outputs.
  const Count blockIters = std::max<Count>(kStagedOutputs / state.upFactor, 1);
  const auto filterBlock = [&](const Sample* pFrom, Sample* pTo, Count iterations) {
    // The outputs go to the work area first, because drive reads its source while it writes.
    // Passing pBuf as the new delay line too leaves each block's history where the next block
    // expects it.
    driver(state, pFrom, state.pWorkArea, pBuf, pBuf, iterations);
    copyElements(state.pWorkArea, pTo, iterations * state.upFactor);
  };
  forEachBlock(pSrcDst, pSrcDst, numIters, {state.upFactor, state.downFactor}, blockIters, filterBlock);
  if (pDlyDst) copyElements(pBuf, pDlyDst, state.tapsPerPhase);
}

constexpr auto j5_ownkplsFIRMR_32f_I = driveInPlace<j5_ownkplsFIRMR_32f, Kpl32f, Kpl32f>;
constexpr auto j5_ownkplsFIRMR_64f_I = driveInPlace<j5_ownkplsFIRMR_64f, Kpl64f, Kpl64f>;
constexpr auto j5_ownkplsFIRMR_32fc_I = driveInPlace<j5_ownkplsFIRMR_32fc, Kpl32fc, Kpl32fc>;
constexpr auto j5_ownkplsFIRMR_64fc_I = driveInPlace<j5_ownkplsFIRMR_64fc, Kpl64fc, Kpl64fc>;
constexpr auto j5_ownkplsFIRMR32f_32fc_I = driveInPlace<j5_ownkplsFIRMR32f_32fc, Kpl32f, Kpl32fc>;

template <class Spec, class T>
using SingleRateFilter = KplStatus (*)(const T*, T*, int, const Spec*, const T*, T*, Kpl8u*);

/// The delay lines are one sample longer than the single-rate filter needs.
template <class Spec, class T>
KplStatus runSingleRate(SingleRateFilter<Spec, T> filter, int tapsLen, const T* pSrc, T* pDst, int numIters,
                        const void* pSpec, const T* pDlySrc, T* pDlyDst, Kpl8u* pBuf) {
  // Both pointers skip the first sample of the caller's line, which is the surplus one.
  const KplStatus status = filter(pSrc, pDst, numIters, static_cast<const Spec*>(pSpec),
                                  pDlySrc ? pDlySrc + 1 : nullptr, pDlyDst ? pDlyDst + 1 : nullptr, pBuf);
  // The filter was not given the first element, so it receives a copy of its neighbour. With a
  // single tap the line has no second element to copy from.
  if (pDlyDst && tapsLen > 1) storeOne(pDlyDst, loadOne(pDlyDst + 1));
  return status;
}

template <auto singleRate, auto driver, auto driverInPlace, class Tap, class Sample>
KplStatus run(const Sample* pSrc, Sample* pDst, int numIters, void* pSpec, const Sample* pDlySrc, Sample* pDlyDst,
              Kpl8u* pBuf) {
  if (const KplStatus error = check(pSpec, pSrc, pDst, pBuf, Length{numIters})) return error;
  const auto& record = recordIn<Tap, Sample>(pSpec);
  // A spec of this sort serves directly as the spec of the single-rate filter, which also takes
  // the caller's delay lines and work buffer as they are.
  if (record.singleRate) {
    return runSingleRate(singleRate, record.tapsLen, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
  }

  Sample* const pLine = reinterpret_cast<Sample*>(pBuf);
  loadHistory(pDlySrc, pLine, record.polyphase->tapsPerPhase);
  // Only identical pointers count as in place. Arrays that overlap in part would take the direct
  // way, where outputs can overwrite inputs that are still to be read.
  if (pSrc != pDst) return driver(*record.polyphase, pSrc, pDst, pLine, pDlyDst, numIters);
  driverInPlace(*record.polyphase, pDst, pLine, pDlyDst, numIters);
  return kplStatusOk;
}

/// The driver's buffer, and with it the delay line, lies behind the staging area.
template <auto singleRate, auto driver, class T, class Wide = Widened<T>>
KplStatus runWidened(const T* pSrc, T* pDst, int numIters, void* pSpec, const T* pDlySrc, T* pDlyDst, Kpl8u* pBuf) {
  if (const KplStatus error = check(pSpec, pSrc, pDst, pBuf, Length{numIters})) return error;
  const auto& record = recordIn<Wide, Wide>(pSpec);
  if (record.singleRate) {
    return runSingleRate(singleRate, record.tapsLen, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
  }

  const auto& state = *record.polyphase;
  // A larger factor would make the number of iterations per block zero in filterWidened. For real
  // samples a block is 32768 / 2 / 4 = 4096 values, so a factor of 5000 would give 4096 / 5000 =
  // 0.
  if (std::max(state.upFactor, state.downFactor) > kWidenedBlock<T>) return kplStatusFIRMRFactor;
  const WideningArea<T> area{reinterpret_cast<Wide*>(pBuf), reinterpret_cast<Wide*>(pBuf + kStagingBytes),
                             state.tapsPerPhase};
  const auto filterBlock = [&](const Wide* pFrom, Wide* pTo, Count iterations) {
    // The line is both the old and the new history, so it carries over from block to block in
    // single precision; filterWidened converts it for the caller only at the end. The driver never
    // sees the caller's arrays, so filtering in place needs no driver of its own.
    driver(state, pFrom, pTo, area.pLine, area.pLine, iterations);
  };
  filterWidened(pSrc, pDst, numIters, {state.upFactor, state.downFactor}, pDlySrc, pDlyDst, area, filterBlock);
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsFIRMR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int numIters, FIRMRSpec_32f* pSpec, const Kpl32f* pDlySrc,
                           Kpl32f* pDlyDst, Kpl8u* pBuf) {
  // The last explicit argument is the type of the taps; that of the samples follows from pSrc.
  // They differ only in the form with real taps and complex samples.
  return run<j5_kplsFIRSR_32f, j5_ownkplsFIRMR_32f, j5_ownkplsFIRMR_32f_I, Kpl32f>(pSrc, pDst, numIters, pSpec, pDlySrc,
                                                                                   pDlyDst, pBuf);
}
KplStatus j5_kplsFIRMR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int numIters, FIRMRSpec_64f* pSpec, const Kpl64f* pDlySrc,
                           Kpl64f* pDlyDst, Kpl8u* pBuf) {
  return run<j5_kplsFIRSR_64f, j5_ownkplsFIRMR_64f, j5_ownkplsFIRMR_64f_I, Kpl64f>(pSrc, pDst, numIters, pSpec, pDlySrc,
                                                                                   pDlyDst, pBuf);
}
KplStatus j5_kplsFIRMR_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, FIRMRSpec_32fc* pSpec,
                            const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf) {
  return run<j5_kplsFIRSR_32fc, j5_ownkplsFIRMR_32fc, j5_ownkplsFIRMR_32fc_I, Kpl32fc>(pSrc, pDst, numIters, pSpec,
                                                                                       pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRMR_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int numIters, FIRMRSpec_64fc* pSpec,
                            const Kpl64fc* pDlySrc, Kpl64fc* pDlyDst, Kpl8u* pBuf) {
  return run<j5_kplsFIRSR_64fc, j5_ownkplsFIRMR_64fc, j5_ownkplsFIRMR_64fc_I, Kpl64fc>(pSrc, pDst, numIters, pSpec,
                                                                                       pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRMR32f_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, FIRMRSpec32f_32fc* pSpec,
                               const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf) {
  return run<j5_kplsFIRSR32f_32fc, j5_ownkplsFIRMR32f_32fc, j5_ownkplsFIRMR32f_32fc_I, Kpl32f>(
      pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}

// The 16-bit forms share the specs of the single-precision ones. Only a spec marked as single-rate
// leads to a filter that takes 16-bit samples itself.
KplStatus j5_kplsFIRMR_16s(const Kpl16s* pSrc, Kpl16s* pDst, int numIters, FIRMRSpec_32f* pSpec, const Kpl16s* pDlySrc,
                           Kpl16s* pDlyDst, Kpl8u* pBuf) {
  return runWidened<j5_kplsFIRSR_16s, j5_ownkplsFIRMR_32f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRMR_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int numIters, FIRMRSpec_32fc* pSpec,
                            const Kpl16sc* pDlySrc, Kpl16sc* pDlyDst, Kpl8u* pBuf) {
  return runWidened<j5_kplsFIRSR_16sc, j5_ownkplsFIRMR_32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}

}  // namespace kpl
