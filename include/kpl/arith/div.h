// Quotients of vectors and constants, element by element. A destination may be one of the sources.
//
// A zero in a vector of divisors is no error: every result is written, and the status is kplStatusZeroDivisor. A
// constant divisor of zero gives kplStatusDivideByZero, after the pointers and the length have been checked.
//
// Integer quotients are multiplied by 2^-scaleFactor, rounded and saturated. Unless a function says otherwise, they are
// rounded by the caller's rounding mode, which by default is to nearest with ties to even. Factors so large that every
// real quotient is below 1/2 give 0 in any mode. A real integer over 0 gives the limit on its side; 0 / 0 is 0.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc2[i] / pSrc1[i]: the FIRST vector is the divisor. In place (_I), pSrcDst[i] = pSrcDst[i] / pSrc[i].
///
/// A zero divisor of either sign gives an infinity with the sign of the dividend, or NaN if that is zero or NaN. Other
/// quotients are within a relative 3e-7 (32f) or 2e-15 (64f) of the exact ones, and their last bits may depend on their
/// position and neighbours. In double precision, those next to the largest finite number may round to infinity. In
/// single precision, flush-to-zero leaves a quotient as few as 11 bits if its divisor lies beyond 2^100.
KPL_API KplStatus kplsDiv_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len);
KPL_API KplStatus kplsDiv_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsDiv_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len);
KPL_API KplStatus kplsDiv_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len);

/// The same as x conj(d) / |d|^2, without scaling. A divisor d whose squared magnitude is, or underflows to, zero
/// counts as zero and gives NaN in both parts. If that square overflows or is subnormal, the result may be NaN,
/// infinite or 0.
KPL_API KplStatus kplsDiv_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsDiv_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsDiv_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsDiv_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len);

/// The same for integers: the exact quotient, rounded once.
KPL_API KplStatus kplsDiv_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, int scaleFactor);

/// The same through double precision, which can leave a result one off. A complex zero divisor gives (0, 0).
KPL_API KplStatus kplsDiv_16sc_Sfs(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_16sc_ISfs(const Kpl16sc* pSrc, Kpl16sc* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_32s_ISfs(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsDiv_32s16s_Sfs(const Kpl16s* pSrc1, const Kpl32s* pSrc2, Kpl16s* pDst, int len, int scaleFactor);

/// The exact quotient, rounded by rndMode whatever the caller's rounding mode. An unknown rndMode gives
/// kplStatusRoundModeNotSupported.
KPL_API KplStatus kplsDiv_Round_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len,
                                       KplRoundMode rndMode, int scaleFactor);
KPL_API KplStatus kplsDiv_Round_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, KplRoundMode rndMode,
                                        int scaleFactor);
KPL_API KplStatus kplsDiv_Round_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len,
                                        KplRoundMode rndMode, int scaleFactor);
KPL_API KplStatus kplsDiv_Round_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);
KPL_API KplStatus kplsDiv_Round_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len,
                                        KplRoundMode rndMode, int scaleFactor);
KPL_API KplStatus kplsDiv_Round_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);

/// pDst[i] = pSrc[i] / val, as kplsMulC by the reciprocal of val, even if that overflows. An infinite real val writes
/// +0 everywhere. The reciprocal of a complex val is conj(val) / |val|^2, and a square that underflows counts as zero.
KPL_API KplStatus kplsDivC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len);
KPL_API KplStatus kplsDivC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsDivC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsDivC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsDivC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len);
KPL_API KplStatus kplsDivC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsDivC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsDivC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len);

/// The same for unsigned integers: the exact quotient, rounded once. In a directed mode, bytes may be one off.
/// The 16-bit val 1 rounds to nearest in every mode.
KPL_API KplStatus kplsDivC_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDivC_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsDivC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDivC_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor);

/// The same by way of a rounded reciprocal, which can leave a result one off: 91 / 14 gives 7. The complex form gives
/// zeros above the factor 15, and rounds to nearest in every mode below -16.
KPL_API KplStatus kplsDivC_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDivC_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsDivC_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsDivC_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor);

/// The same with a reciprocal of 63 bits, rounded to nearest. Only a len of 0 is refused. A val of 0 saturates every
/// element but 0 and gives kplStatusZeroDivisor.
KPL_API KplStatus kplsDivC_64s_ISfs(Kpl64s val, Kpl64s* pSrcDst, Kpl32u len, int scaleFactor);

/// pDst[i] = val / pSrc[i], with the accuracy and the zero divisors of kplsDiv. val may be 0.
KPL_API KplStatus kplsDivCRev_16u(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len);
KPL_API KplStatus kplsDivCRev_16u_I(Kpl16u val, Kpl16u* pSrcDst, int len);
KPL_API KplStatus kplsDivCRev_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len);
KPL_API KplStatus kplsDivCRev_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len);
