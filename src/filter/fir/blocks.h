// Cutting a call into blocks that pass through a staging area: for filtering in place, and for 16-bit data.
#pragma once

#include "core/chunks.h"
#include "core/copy.h"
#include "j5/core/convert.h"

namespace kpl::fir {

/// An iteration turns `down` input samples into `up` output samples.
struct Rates {
  Count up = 1, down = 1;
};

/// Calls `filterBlock(pSrc, pDst, iterations)` for consecutive blocks; it must read its input before it writes. Where
/// the output would overtake the input in place, the input first moves to the end of the array.
template <class T>
void forEachBlock(const T* pSrc, T* pDst, Count numIters, Rates rates, Count blockIters, auto filterBlock) {
  if (pSrc == pDst && rates.up > rates.down && numIters > blockIters) {
    T* const pMoved = pDst + numIters * (rates.up - rates.down);
    moveElements(pSrc, pMoved, numIters * rates.down);
    pSrc = pMoved;
  }
  forEachChunk(blockIters, numIters, [&](Count first, Count count) {
    filterBlock(pSrc + first * rates.down, pDst + first * rates.up, count);
  });
}

inline constexpr Count kStagingBytes = 32768;

/// The single-precision form of 16-bit samples, and how many of them fill half of the staging area.
template <class T>
using Widened = std::conditional_t<Complex<T>, Kpl32fc, Kpl32f>;
template <class T>
inline constexpr Count kWidenedBlock = kStagingBytes / 2 / kSizeOf<Widened<T>>;

/// The part of a work buffer in which 16-bit data is filtered.
template <class T>
struct WideningArea {
  Widened<T>* pStaging;
  Widened<T>* pLine;
  Count lineLen;
};

/// A null delay line stands for zeros.
inline void j5_dlyCopyZero16s32f(const Kpl16s* pSrc, Kpl32f* pDst, Count len) {
  if (pSrc) {
    j5_kplsConvert_16s32f(pSrc, pDst, len);
  } else {
    zeroElements(pDst, len);
  }
}

/// Runs 16-bit data through `filterBlock(pSrc, pDst, iterations)`, which works in single precision and updates the
/// area's delay line. Neither factor exceeds kWidenedBlock.
template <class T>
void filterWidened(const T* pSrc, T* pDst, Count numIters, Rates rates, const T* pDlySrc, T* pDlyDst,
                   WideningArea<T> area, auto filterBlock) {
  const auto convertOut = [](const Widened<T>* pFrom, T* pTo, Count len) {
    j5_kplsConvert_32f16s_Sfs(parts(pFrom), parts(pTo), kParts<T> * len, kplRoundNearestEven, 0);
  };
  Widened<T>* const pInput = area.pStaging;
  Widened<T>* const pOutput = pInput + kWidenedBlock<T>;

  j5_dlyCopyZero16s32f(parts(pDlySrc), parts(area.pLine), kParts<T> * area.lineLen);
  const Count blockIters = kWidenedBlock<T> / std::max(rates.up, rates.down);
  forEachBlock(pSrc, pDst, numIters, rates, blockIters, [&](const T* pFrom, T* pTo, Count iterations) {
    j5_kplsConvert_16s32f(parts(pFrom), parts(pInput), kParts<T> * iterations * rates.down);
    filterBlock(pInput, pOutput, iterations);
    convertOut(pOutput, pTo, iterations * rates.up);
  });
  if (pDlyDst) convertOut(area.pLine, pDlyDst, area.lineLen);
}

}  // namespace kpl::fir
