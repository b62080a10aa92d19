// The complex transform of interleaved data, on which the real transforms run too.
#pragma once

#include "fft/spec.h"

namespace kpl::fft {

/// Transforms 2^order values, scaled as the record says. The arrays are the same or disjoint.
template <Direction dir, class T>
void transformInterleaved(const FFTSpec<T>& spec, int order, const ComplexOf<T>* pSrc, ComplexOf<T>* pDst,
                          Kpl8u* pBuffer);

}  // namespace kpl::fft
