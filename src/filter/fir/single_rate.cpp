// Single-rate filtering, by the direct form or by overlap-save.
#include "filter/fir/single_rate.h"

#include "core/check.h"
#include "fft/products.h"
#include "filter/direct_form.h"
#include "filter/history.h"
#include "filter/overlap_save.h"
#include "j5/filter/fir.h"

namespace kpl {
namespace {

using namespace filter;
using namespace fir;

// Sums tapsLen products for each output. The taps come from the record in reverse, so pTaps[0]
// meets the oldest sample of the window that starts at pSrc[i], and the last tap meets the current
// sample. pSrc must therefore hold tapsLen - 1 samples more than len.
template <class Tap, class Sample>
[[gnu::noinline]] void applyTaps(const Tap* pTaps, const Sample* pSrc, Sample* pDst, Count len, Count tapsLen) {
  directForm([pTaps](Count j) { return pTaps[j]; }, tapsLen, pSrc, pDst, len);
}

template <class Tap, class Sample>
KplStatus filterByFft(const FirRecord<Tap, Sample>& record, const Sample* pSrc, const Sample* pDlySrc, Sample* pDlyDst,
                      Sample* pDst, Count len, Kpl8u* pBuf) {
  // Real taps on complex samples give 2 here and matching types give 1. With 5 real taps on
  // complex data, depth is 4 samples but overlap is 8 floats.
  constexpr Count kSpacing = kPartsPerTap<Tap, Sample>;
  const Count depth = record.tapsLen - 1, overlap = depth * kSpacing;
  Tap* const pBlock = reinterpret_cast<Tap*>(pBuf);
  const auto filterSection = [&](const Tap* pSection) {
    // The buffer holds fftLen elements for the section itself, and the work area of the transforms
    // follows directly. The size query adds up the same two parts.
    return fft::convolveCircularly<fft::Traits<Tap>>(pSection, record.spectrum, pBlock, record.fftLen, record.fft,
                                                     pBuf + record.fftLen * kSizeOf<Tap>);
  };
  // The history is passed by its end, so that it lies just before the block when counted
  // backwards. Null stays null here, because adding depth to it would make it look like a real
  // history.
  const PaddedSignal<Tap> signal{reinterpret_cast<const Tap*>(pSrc), len * kSpacing,
                                 pDlySrc ? reinterpret_cast<const Tap*>(pDlySrc + depth) : nullptr};
  // The first section starts a whole history before the block. The leading `overlap` results of
  // each circular convolution are mixed with values wrapped round from the section's end, so
  // keeping starts behind them.
  const Sections sections{.fftLen = record.fftLen, .overlap = overlap, .start = -overlap, .firstKept = overlap};
  const KplStatus status =
      overlapSave(signal, sections, pBlock, filterSection, reinterpret_cast<Tap*>(pDst), signal.len);
  // The history moves on only after filtering has read the old one, because pDlyDst may be the
  // same line as pDlySrc.
  if (pDlyDst) advanceHistory(pDlySrc, pSrc, len, pDlyDst, depth);
  return status;
}

constexpr auto j5_ownFIRSR_32fc = applyTaps<Kpl32fc, Kpl32fc>;
constexpr auto j5_ownFIRSR_64fc = applyTaps<Kpl64fc, Kpl64fc>;

constexpr auto j5_owns_fftFIRSR_32f_krn = filterByFft<Kpl32f, Kpl32f>;
constexpr auto j5_owns_fftFIRSR_64f_krn = filterByFft<Kpl64f, Kpl64f>;
constexpr auto j5_owns_fftFIRSR_32fc_krn = filterByFft<Kpl32fc, Kpl32fc>;
constexpr auto j5_owns_fftFIRSR_64fc_krn = filterByFft<Kpl64fc, Kpl64fc>;
constexpr auto j5_owns_fftFIRSR32f_32fc_krn = filterByFft<Kpl32f, Kpl32fc>;

/// The kernels of a form, and the least taps and samples for which the automatic choice is the FFT.
template <class Tap, class Sample>
struct FirForm {
  decltype(&applyTaps<Tap, Sample>) direct;
  decltype(&filterByFft<Tap, Sample>) byFft;
  int fftTaps, fftSamples;
};

// The automatic choice needs both limits to be met: 208 taps with 1024 samples go to the FFT,
// while 207 taps, or 1023 samples, stay with the direct form.
constexpr FirForm<Kpl32f, Kpl32f> kForm32f{applyTaps, j5_owns_fftFIRSR_32f_krn, 208, 1024};
constexpr FirForm<Kpl64f, Kpl64f> kForm64f{applyTaps, j5_owns_fftFIRSR_64f_krn, 92, 640};
constexpr FirForm<Kpl32fc, Kpl32fc> kForm32fc{j5_ownFIRSR_32fc, j5_owns_fftFIRSR_32fc_krn, 64, 512};
constexpr FirForm<Kpl64fc, Kpl64fc> kForm64fc{j5_ownFIRSR_64fc, j5_owns_fftFIRSR_64fc_krn, 32, 256};
constexpr FirForm<Kpl32f, Kpl32fc> kForm32fOn32fc{applyTaps, j5_owns_fftFIRSR32f_32fc_krn, 208, 512};

// Works in two stretches. With 4 taps and 10 samples, the first 3 outputs are computed in pHead,
// where the history and 3 copied samples lie side by side, and the other 7 read pSrc in place.
// pSrc must thus stay unchanged until the end, and pHead needs room for twice the history.
template <class Tap, class Sample>
void filterDirectly(const FirForm<Tap, Sample>& form, const FirRecord<Tap, Sample>& record, const Sample* pSrc,
                    const Sample* pDlySrc, Sample* pDlyDst, Sample* pDst, Count len, Sample* pHead) {
  const Count depth = record.tapsLen - 1;
  loadHistory(pDlySrc, pHead, depth);
  slideOverBlock(pHead, depth, pSrc, len, [&](const Sample* pWindow, Count first, Count count) {
    form.direct(record.taps, pWindow, pDst + first, count, record.tapsLen);
  });
  // pHead still starts with the old history, since the new samples were copied behind it. Reading
  // it from there also works when pDlySrc is null.
  if (pDlyDst) advanceHistory(pHead, pSrc, len, pDlyDst, depth);
}

template <class Tap, class Sample>
KplStatus run(const FirForm<Tap, Sample>& form, const Sample* pSrc, Sample* pDst, int numIters, const void* pSpec,
              const Sample* pDlySrc, Sample* pDlyDst, Kpl8u* pBuf) {
  if (const KplStatus error = check(pSpec, pSrc, pDst, pBuf, Length{numIters})) return error;
  const auto& record = recordIn<Tap, Sample>(pSpec);
  Carver carver(pBuf, 1);
  const SingleRateBuffer<Sample> buffer(carver, record.tapsLen);

  // The choice is made once from the length of the whole call, so a call that is split into chunks
  // below keeps one method even if its last chunk is short. An explicit algorithm in the record
  // overrides both limits.
  const bool byFft = record.algorithm == kplAlgorithmAuto
                         ? record.tapsLen >= form.fftTaps && numIters >= form.fftSamples
                         : record.algorithm == kplAlgorithmFft;
  const auto filterBlock = [&](const Sample* pFrom, const Sample* pOldLine, Sample* pNewLine, Sample* pTo, Count len) {
    if (byFft) {
      form.byFft(record, pFrom, pOldLine, pNewLine, pTo, len, buffer.pFftArea);
    } else {
      filterDirectly(form, record, pFrom, pOldLine, pNewLine, pTo, len, buffer.pHead);
    }
  };
  // Without staging, outputs go straight to pDst while pSrc and the old history are still being
  // read. If pDst is either of them, later outputs would look back on results instead of inputs.
  if (pDst != pSrc && pDst != pDlySrc) {
    filterBlock(pSrc, pDlySrc, pDlyDst, pDst, numIters);
    return kplStatusOk;
  }

  // The history is copied before any output is written, since pDst may be the very memory that
  // holds it.
  loadHistory(pDlySrc, buffer.pLine, record.tapsLen - 1);
  forEachChunk(kStagingBytes / kSizeOf<Sample>, numIters, [&](Count first, Count count) {
    // One line serves as old and new history, which carries the stream from chunk to chunk. It
    // advances from pSrc inside this call, so the copy to pDst must come after it: in place, that
    // copy destroys the inputs the history needs.
    filterBlock(pSrc + first, buffer.pLine, buffer.pLine, buffer.pStaging, count);
    copyElements(buffer.pStaging, pDst + first, count);
  });
  if (pDlyDst) copyElements(buffer.pLine, pDlyDst, record.tapsLen - 1);
  return kplStatusOk;
}

// Filters integer samples in the floating-point type of the taps. It goes to the direct form
// whatever algorithm the record names, and the history stays widened in buffer.pLine between the
// blocks.
template <class Wide, class T>
KplStatus runWidened(const FirForm<Wide, Wide>& form, const T* pSrc, T* pDst, int numIters, const void* pSpec,
                     const T* pDlySrc, T* pDlyDst, Kpl8u* pBuf) {
  if (const KplStatus error = check(pSpec, pSrc, pDst, pBuf, Length{numIters})) return error;
  const auto& record = recordIn<Wide, Wide>(pSpec);
  Carver carver(pBuf, 1);
  const SingleRateBuffer<Wide> buffer(carver, record.tapsLen);
  const WideningArea<T> area{buffer.pStaging, buffer.pLine, record.tapsLen - 1};
  filterWidened(pSrc, pDst, numIters, Rates{}, pDlySrc, pDlyDst, area, [&](const Wide* pFrom, Wide* pTo, Count len) {
    filterDirectly(form, record, pFrom, buffer.pLine, buffer.pLine, pTo, len, buffer.pHead);
  });
  return kplStatusOk;
}

}  // namespace

KplStatus j5_kplsFIRSR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int numIters, const FIRSRSpec_32f* pSpec,
                           const Kpl32f* pDlySrc, Kpl32f* pDlyDst, Kpl8u* pBuf) {
  return run(kForm32f, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRSR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int numIters, const FIRSRSpec_64f* pSpec,
                           const Kpl64f* pDlySrc, Kpl64f* pDlyDst, Kpl8u* pBuf) {
  return run(kForm64f, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRSR_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, const FIRSRSpec_32fc* pSpec,
                            const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf) {
  return run(kForm32fc, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRSR_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int numIters, const FIRSRSpec_64fc* pSpec,
                            const Kpl64fc* pDlySrc, Kpl64fc* pDlyDst, Kpl8u* pBuf) {
  return run(kForm64fc, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRSR32f_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int numIters, const FIRSRSpec32f_32fc* pSpec,
                               const Kpl32fc* pDlySrc, Kpl32fc* pDlyDst, Kpl8u* pBuf) {
  return run(kForm32fOn32fc, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}

// The spec is the one for Kpl32f taps, so one initialized record can serve both float and 16-bit
// data.
KplStatus j5_kplsFIRSR_16s(const Kpl16s* pSrc, Kpl16s* pDst, int numIters, const FIRSRSpec_32f* pSpec,
                           const Kpl16s* pDlySrc, Kpl16s* pDlyDst, Kpl8u* pBuf) {
  return runWidened(kForm32f, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}
KplStatus j5_kplsFIRSR_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int numIters, const FIRSRSpec_32fc* pSpec,
                            const Kpl16sc* pDlySrc, Kpl16sc* pDlyDst, Kpl8u* pBuf) {
  return runWidened(kForm32fc, pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf);
}

}  // namespace kpl
