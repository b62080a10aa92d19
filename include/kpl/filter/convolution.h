// Linear convolution: y[m] = the sum of a[i] x[j] over i + j = m. The destination must not overlap a source.
#pragma once

#include <kpl/core/types.h>

/// The bytes of the work buffer that kplsConvolve needs for the same arguments. A type other than kpl32f and kpl64f
/// gives kplStatusDataType, lengths beyond the FFT kplStatusFftOrder, and 2^31 bytes or more kplStatusSize; the size is
/// then 0.
KPL_API KplStatus kplsConvolveGetBufferSize(int src1Len, int src2Len, KplDataType dataType, KplAlgorithmCode algType,
                                            int* pBufferSize);

/// All src1Len + src2Len - 1 values. Only the low byte of algType counts, and an unknown one gives kplStatusAlgType.
/// kplAlgorithmAuto takes the FFT if the result has 512 values or more and each source at least 64. With the direct
/// method an infinite or NaN sample reaches only the sums that contain it. pBuffer must not be null.
KPL_API KplStatus kplsConvolve_32f(const Kpl32f* pSrc1, int src1Len, const Kpl32f* pSrc2, int src2Len, Kpl32f* pDst,
                                   KplAlgorithmCode algType, Kpl8u* pBuffer);
KPL_API KplStatus kplsConvolve_64f(const Kpl64f* pSrc1, int src1Len, const Kpl64f* pSrc2, int src2Len, Kpl64f* pDst,
                                   KplAlgorithmCode algType, Kpl8u* pBuffer);

/// pDst[n] = y[n + bias] by direct sums, 0 outside the convolution. pSrc2 points `bias` elements into its vector: x is
/// the src2Len values from pSrc2[-bias] on. Any bias will do.
KPL_API KplStatus kplsConvBiased_32f(const Kpl32f* pSrc1, int src1Len, const Kpl32f* pSrc2, int src2Len, Kpl32f* pDst,
                                     int dstLen, int bias);
