// Auto- and cross-correlation, by direct sums or through the FFT.
//
// `algType` is a KplAlgorithmCode combined with a KplCorrNormCode, such as kplAlgorithmAuto | kplCorrNormBiased. An
// unknown code gives kplStatusAlgType; if it is the normalisation, the correlations write the unnormalised result
// first. With the direct method an infinite or NaN sample reaches only the sums that contain it; the FFT spreads it.
//
// pBuffer is a work buffer of the size that the query reports for the same arguments. A query reports 0 along with
// kplStatusDataType for a type other than kpl32f, kpl64f, kpl32fc and kpl64fc. Lengths beyond the FFT give
// kplStatusFftOrder, and a buffer of 2^31 bytes or more gives kplStatusSize, from the query and the function. The
// destination must not overlap a source.
#pragma once

#include <kpl/core/types.h>

/// The bytes of the work buffer of kplsAutoCorrNorm.
KPL_API KplStatus kplsAutoCorrNormGetBufferSize(int srcLen, int dstLen, KplDataType dataType, KplAlgorithmCode algType,
                                                int* pBufferSize);

/// pDst[k] = the sum of pSrc[i + k] conj(pSrc[i]) over i, which is 0 from k = srcLen on. pBuffer must not be null.
KPL_API KplStatus kplsAutoCorrNorm_32f(const Kpl32f* pSrc, int srcLen, Kpl32f* pDst, int dstLen,
                                       KplAlgorithmCode algType, Kpl8u* pBuffer);
KPL_API KplStatus kplsAutoCorrNorm_64f(const Kpl64f* pSrc, int srcLen, Kpl64f* pDst, int dstLen,
                                       KplAlgorithmCode algType, Kpl8u* pBuffer);
KPL_API KplStatus kplsAutoCorrNorm_32fc(const Kpl32fc* pSrc, int srcLen, Kpl32fc* pDst, int dstLen,
                                        KplAlgorithmCode algType, Kpl8u* pBuffer);
KPL_API KplStatus kplsAutoCorrNorm_64fc(const Kpl64fc* pSrc, int srcLen, Kpl64fc* pDst, int dstLen,
                                        KplAlgorithmCode algType, Kpl8u* pBuffer);

/// The bytes of the work buffer of kplsCrossCorrNorm. A size of 0 means that the call takes the direct method and needs
/// no buffer.
KPL_API KplStatus kplsCrossCorrNormGetBufferSize(int src1Len, int src2Len, int dstLen, int lowLag, KplDataType dataType,
                                                 KplAlgorithmCode algType, int* pBufferSize);

/// pDst[k] = the sum of conj(pSrc1[i]) pSrc2[i + lowLag + k] over the i for which both exist. Lags without any term are
/// set to 0 first; if that is all of them, the call succeeds without looking at the normalisation or at pBuffer.
KPL_API KplStatus kplsCrossCorrNorm_32f(const Kpl32f* pSrc1, int src1Len, const Kpl32f* pSrc2, int src2Len,
                                        Kpl32f* pDst, int dstLen, int lowLag, KplAlgorithmCode algType, Kpl8u* pBuffer);
KPL_API KplStatus kplsCrossCorrNorm_64f(const Kpl64f* pSrc1, int src1Len, const Kpl64f* pSrc2, int src2Len,
                                        Kpl64f* pDst, int dstLen, int lowLag, KplAlgorithmCode algType, Kpl8u* pBuffer);
KPL_API KplStatus kplsCrossCorrNorm_32fc(const Kpl32fc* pSrc1, int src1Len, const Kpl32fc* pSrc2, int src2Len,
                                         Kpl32fc* pDst, int dstLen, int lowLag, KplAlgorithmCode algType,
                                         Kpl8u* pBuffer);
KPL_API KplStatus kplsCrossCorrNorm_64fc(const Kpl64fc* pSrc1, int src1Len, const Kpl64fc* pSrc2, int src2Len,
                                         Kpl64fc* pDst, int dstLen, int lowLag, KplAlgorithmCode algType,
                                         Kpl8u* pBuffer);
