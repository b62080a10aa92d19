// Filtering a long signal through transforms of a fixed length N.
//
// The product of two spectra is a circular convolution. With a filter of `overlap` + 1 taps, that many of its N results
// wrap around and the others are those of the linear one, so the sections of the signal overlap by as much.
#pragma once

#include "core/copy.h"
#include "filter/history.h"

namespace kpl::filter {

/// `len` samples with zeros after them. Before them lie zeros too, or the samples that end at pHistoryEnd.
template <class T>
struct PaddedSignal {
  const T* pSamples;
  Count len;
  const T* pHistoryEnd = nullptr;

  /// The n samples from index `start` on: where they lie if they are all there, else assembled in pSpare.
  const T* section(Count start, Count n, T* pSpare) const {
    if (start >= 0 && start + n <= len) return pSamples + start;
    const Count before = std::clamp<Count>(-start, 0, n), end = std::clamp(len - start, before, n);
    if (before > 0) loadHistory(pHistoryEnd ? pHistoryEnd + start : nullptr, pSpare, before);
    if (end > before) copyElements(pSamples + (start + before), pSpare + before, end - before);
    zeroElements(pSpare + end, n - end);
    return pSpare;
  }
};

/// Which stretches of a signal are transformed, and which of their results count.
struct Sections {
  Count fftLen;
  Count overlap;
  Count start;      ///< the index in the signal at which the first section begins
  Count firstKept;  ///< `overlap` for a convolution, 0 for a correlation
};

/// Writes `len` outputs. `filterSection(pSection)` leaves the circular result of a section in pBlock, which has room
/// for one and may hold the section itself; its first failure is returned.
template <class T>
KplStatus overlapSave(PaddedSignal<T> signal, Sections sections, T* pBlock, auto filterSection, T* pDst, Count len) {
  const Count step = sections.fftLen - sections.overlap;
  for (Count done = 0; done < len; done += step) {
    const KplStatus status = filterSection(signal.section(sections.start + done, sections.fftLen, pBlock));
    if (status < 0) return status;
    copyElements(pBlock + sections.firstKept, pDst + done, std::min(step, len - done));
  }
  return kplStatusOk;
}

}  // namespace kpl::filter
