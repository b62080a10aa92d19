// Up-sampling and down-sampling. The kernels move bits, so types of one width share them.
#include "j5/filter/sample_rate.h"

#include "core/check.h"
#include "core/chunks.h"
#include "core/copy.h"

namespace kpl {
namespace {

/// Clears and then fills pieces of the output that the cache can hold in between.
template <class Unit>
void spread(const Unit* pSrc, Count len, Unit* pDst, Count factor, Count phase) {
  // Counted in source samples: 16-bit units at factor 4 give 2048, whose output fills 16384 bytes.
  // From factor 8193 on their quotient is 0, and the lower bound of 1 keeps the chunks from being
  // empty.
  const Count blockLen = std::max<Count>(16384 / kSizeOf<Unit> / factor, 1);
  forEachChunk(blockLen, len, [=](Count first, Count count) {
    zeroElements(pDst + first * factor, count * factor);
#pragma GCC unroll 4
    // The phase is below the factor, so each sample lands in its own group of `factor` outputs and
    // no write leaves the piece just cleared.
    for (Count i = first; i < first + count; ++i) storeOne(pDst + i * factor + phase, loadOne(pSrc + i));
  });
}

// Interleaves samples and zeros a vector at a time; the sample comes first in each pair if the
// phase is 0, and second if it is 1. Of 11 samples of 16 bits, 8 go this way and the last 3
// through `spread`.
template <class Unit>
void spreadByTwo(const Unit* pSrc, Count len, Unit* pDst, Count phase) {
  constexpr int n = kLanes<Unit>;
  const Count whole = len / n * n;
  for (Count i = 0; i < whole; i += n) {
    const Vec<Unit> even = phase == 0 ? load(pSrc + i) : Vec<Unit>{}, odd = phase == 0 ? Vec<Unit>{} : load(pSrc + i);
    // A unit as wide as a vector has no lanes to interleave, so the two vectors are stored one
    // after the other.
    storeBlock<2 * n>(pDst + 2 * i, n == 1 ? Pair{even, odd} : interleave(even, odd));
  }
  spread(pSrc + whole, len - whole, pDst + 2 * whole, 2, phase);
}

/// `count` samples, `factor` apart.
template <class Unit>
void pick(const Unit* pSrc, Count count, Unit* pDst, Count factor) {
#pragma GCC unroll 4
  for (Count i = 0; i < count; ++i) storeOne(pDst + i, loadOne(pSrc + i * factor));
}

/// The source may end with the last sample that is kept, so that one never comes from a vector.
template <class Unit>
void pickEveryOther(const Unit* pSrc, Count count, Unit* pDst) {
  constexpr int n = kLanes<Unit>;
  Count i = 0;
  if constexpr (n > 1) {
    // A load reaches one unit beyond the last sample it keeps, hence the strict test. With n = 4
    // and count = 4, samples 0, 2, 4 and 6 are kept but a load would touch 7, so `pick` takes all
    // four.
    for (; i + n < count; i += n) store(pDst + i, evenLanes(loadBlock<2 * n>(pSrc, 2 * i)));
  }
  pick(pSrc + 2 * i, count - i, pDst + i, 2);
}

// Shared by width, whatever type the name gives: the 32f kernels also serve 16sc, and those of
// 32fc also 64f.
constexpr auto j5_ownsSampleUp16s_2_J5 = spreadByTwo<Kpl16s>;
constexpr auto j5_ownsSampleUp32f_2_J5 = spreadByTwo<Kpl32s>;
constexpr auto j5_ownsSampleUp32fc_2_J5 = spreadByTwo<Kpl64s>;
constexpr auto j5_ownsSampleUp64fc_2_J5 = spreadByTwo<Kpl64sc>;
constexpr auto j5_ownsSampleUp16s_J5 = spread<Kpl16s>;
constexpr auto j5_ownsSampleUp32f_J5 = spread<Kpl32s>;
constexpr auto j5_ownsSampleUp32fc_J5 = spread<Kpl64s>;

constexpr auto j5_ownsSampleDown16s_2_J5 = pickEveryOther<Kpl16s>;
constexpr auto j5_ownsSampleDown32f_2_J5 = pickEveryOther<Kpl32s>;
constexpr auto j5_ownsSampleDown64f_2_J5 = pickEveryOther<Kpl64s>;
constexpr auto j5_ownsSampleDown64fc_2_J5 = pickEveryOther<Kpl64sc>;
constexpr auto j5_ownsSampleDown16s_J5 = pick<Kpl16s>;
constexpr auto j5_ownsSampleDown32f_J5 = pick<Kpl32s>;
constexpr auto j5_ownsSampleDown64f_J5 = pick<Kpl64s>;
constexpr auto j5_ownsSampleDown64fc_J5 = pick<Kpl64sc>;

/// An array as the integers of its width.
template <class T>
auto* units(T* p) {
  using Unit = decltype(typeAt<std::countr_zero(sizeof(T)) - 1, Kpl16s, Kpl32s, Kpl64s, Kpl64sc>());
  // The index is the number of trailing zero bits of the size, less one. Kpl16sc has 4 bytes, so 2
  // - 1 = 1 selects Kpl32s, and both its parts move together.
  return reinterpret_cast<std::conditional_t<std::is_const_v<T>, const Unit, Unit>*>(p);
}

// The pointers come first, as the phase is read through one of them, and the factor comes before
// the phase, which must lie from 0 to factor - 1.
KplStatus checkSampling(const void* pSrc, int srcLen, void* pDst, int* pDstLen, int factor, const int* pPhase) {
  if (const KplStatus error = check(pSrc, pDst, pDstLen, pPhase, Length{srcLen})) return error;
  if (factor < 1) return kplStatusSampleFactor;
  return loadOne(pPhase) < 0 || loadOne(pPhase) >= factor ? kplStatusSamplePhase : kplStatusOk;
}

// Every source sample gives `factor` outputs, so the next block starts at the same phase, and
// pPhase is only read.
template <auto byTwo, auto general, class T>
KplStatus sampleUp(const T* pSrc, int srcLen, T* pDst, int* pDstLen, int factor, int* pPhase) {
  if (const KplStatus error = checkSampling(pSrc, srcLen, pDst, pDstLen, factor, pPhase)) return error;
  if (factor == 1) {
    copyElements(pSrc, pDst, srcLen);
  } else if (factor == 2) {
    byTwo(units(pSrc), srcLen, units(pDst), loadOne(pPhase));
  } else {
    general(units(pSrc), srcLen, units(pDst), factor, loadOne(pPhase));
  }
  storeOne(pDstLen, Count{srcLen} * factor);
  return kplStatusOk;
}

template <auto byTwo, auto general, class T>
KplStatus sampleDown(const T* pSrc, int srcLen, T* pDst, int* pDstLen, int factor, int* pPhase) {
  if (const KplStatus error = checkSampling(pSrc, srcLen, pDst, pDstLen, factor, pPhase)) return error;
  // The count is (srcLen - phase) / factor rounded up. With srcLen 10, factor 3 and phase 2 it is
  // 3, for samples 2, 5 and 8.
  const Count phase = loadOne(pPhase), count = (srcLen - phase + factor - 1) / factor;
  if (factor == 1) {
    copyElements(pSrc, pDst, srcLen);
  } else if (factor == 2) {
    byTwo(units(pSrc + phase), count, units(pDst));
  } else if (count > 0) {
    // The phase may lie past the end of a short block: srcLen 2, factor 5 and phase 4 give no
    // output, and the next phase is 2.
    general(units(pSrc + phase), count, units(pDst), factor);
  }
  storeOne(pDstLen, count);
  // The place of the next kept sample in the block that follows: 2 + 3 * 3 - 10 = 1 in the example
  // above. It is again below the factor, so a long signal can be passed block by block.
  storeOne(pPhase, phase + count * factor - srcLen);
  return kplStatusOk;
}

}  // namespace

// Samples 5 and 7 with factor 3 and phase 1 become 0, 5, 0, 0, 7, 0, and pDstLen is 6.
KplStatus j5_kplsSampleUp_16s(const Kpl16s* pSrc, int srcLen, Kpl16s* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleUp<j5_ownsSampleUp16s_2_J5, j5_ownsSampleUp16s_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleUp_16sc(const Kpl16sc* pSrc, int srcLen, Kpl16sc* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleUp<j5_ownsSampleUp32f_2_J5, j5_ownsSampleUp32f_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleUp_32f(const Kpl32f* pSrc, int srcLen, Kpl32f* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleUp<j5_ownsSampleUp32f_2_J5, j5_ownsSampleUp32f_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleUp_32fc(const Kpl32fc* pSrc, int srcLen, Kpl32fc* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleUp<j5_ownsSampleUp32fc_2_J5, j5_ownsSampleUp32fc_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleUp_64f(const Kpl64f* pSrc, int srcLen, Kpl64f* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleUp<j5_ownsSampleUp32fc_2_J5, j5_ownsSampleUp32fc_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleUp_64fc(const Kpl64fc* pSrc, int srcLen, Kpl64fc* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleUp<j5_ownsSampleUp64fc_2_J5, spread<Kpl64sc>>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}

KplStatus j5_kplsSampleDown_16s(const Kpl16s* pSrc, int srcLen, Kpl16s* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleDown<j5_ownsSampleDown16s_2_J5, j5_ownsSampleDown16s_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleDown_16sc(const Kpl16sc* pSrc, int srcLen, Kpl16sc* pDst, int* pDstLen, int factor,
                                 int* pPhase) {
  return sampleDown<j5_ownsSampleDown32f_2_J5, j5_ownsSampleDown32f_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleDown_32f(const Kpl32f* pSrc, int srcLen, Kpl32f* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleDown<j5_ownsSampleDown32f_2_J5, j5_ownsSampleDown32f_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleDown_32fc(const Kpl32fc* pSrc, int srcLen, Kpl32fc* pDst, int* pDstLen, int factor,
                                 int* pPhase) {
  return sampleDown<j5_ownsSampleDown64f_2_J5, j5_ownsSampleDown64f_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
KplStatus j5_kplsSampleDown_64f(const Kpl64f* pSrc, int srcLen, Kpl64f* pDst, int* pDstLen, int factor, int* pPhase) {
  return sampleDown<j5_ownsSampleDown64f_2_J5, j5_ownsSampleDown64f_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}
// Units of 16 bytes gain nothing from vectors, so at factor 2 `pickEveryOther` leaves them all to
// `pick`.
KplStatus j5_kplsSampleDown_64fc(const Kpl64fc* pSrc, int srcLen, Kpl64fc* pDst, int* pDstLen, int factor,
                                 int* pPhase) {
  return sampleDown<j5_ownsSampleDown64fc_2_J5, j5_ownsSampleDown64fc_J5>(pSrc, srcLen, pDst, pDstLen, factor, pPhase);
}

}  // namespace kpl
