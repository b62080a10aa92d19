// Filtering with interpolation by 2.
#pragma once

#include "transform/wavelet/context.h"

namespace kpl::wavelet {

/// The table holds the reversed taps, each in all lanes of a vector, and zeros up to an even number of vectors.
struct Up2ConvSpec_32f : FilterContext {};

/// Builds the context at a 16-byte boundary, unless pSpec is null, and returns its bytes.
Count j5_ownsUp2ConvInit_32f_new(Up2ConvSpec_32f* pSpec, const Kpl32f* pTaps, int tapsLen);
inline constexpr auto j5_ownsUp2ConvCheck_32f = isValidContext;

/// The low band of a synthesis replaces what the destination holds, and the high band adds to it.
enum class Output { kStore, kAdd };

template <Output output>
void put(Kpl32f* pDst, Kpl32f value) {
  storeOne(pDst, output == Output::kAdd ? value + loadOne(pDst) : value);
}

/// Output n < len is the sum of h[j] u[n + phase - j], where u is pSrc with a zero after every sample and the phase is
/// 0 or 1. The samples before pSrc that this reaches must be there.
template <Output output>
void interpolate(const Up2ConvSpec_32f* pSpec, const Kpl32f* pSrc, Kpl32f* pDst, Count len, int phase);

inline constexpr auto j5_ownsUp2Conv_32f = interpolate<Output::kStore>;
inline constexpr auto j5_ownsUp2ConvAdd_32f = interpolate<Output::kAdd>;

}  // namespace kpl::wavelet
