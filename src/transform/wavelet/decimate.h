// Filtering with decimation by 2.
#pragma once

#include "transform/wavelet/context.h"

namespace kpl::wavelet {

/// The table holds the reversed taps two at a time, each pair twice: (a, b, a, b). A zero completes the last pair.
struct ConvDown2Spec_32f : FilterContext {};

/// Builds the context at a 16-byte boundary, unless pSpec is null, and returns its bytes.
Count j5_ownsConvDown2Init_32f_new(ConvDown2Spec_32f* pSpec, const Kpl32f* pTaps, int tapsLen);
inline constexpr auto j5_ownsConvDown2Check_32f = isValidContext;

/// pDst[k] = sum of h[j] pSrc[2k - j] for k < len. The tapsLen - 1 samples before pSrc must be there.
void j5_ownsConvDown2_32f(const ConvDown2Spec_32f* pSpec, const Kpl32f* pSrc, Kpl32f* pDst, Count len);

}  // namespace kpl::wavelet
