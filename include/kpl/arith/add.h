// Sums of vectors and constants, element by element. A destination may be one of the sources.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc1[i] + pSrc2[i]. In place (_I), pSrcDst is the second source and the destination.
KPL_API KplStatus kplsAdd_32f(const Kpl32f* pSrc1, const Kpl32f* pSrc2, Kpl32f* pDst, int len);
KPL_API KplStatus kplsAdd_32f_I(const Kpl32f* pSrc, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsAdd_64f(const Kpl64f* pSrc1, const Kpl64f* pSrc2, Kpl64f* pDst, int len);
KPL_API KplStatus kplsAdd_64f_I(const Kpl64f* pSrc, Kpl64f* pSrcDst, int len);

/// The same for integers, saturated.
KPL_API KplStatus kplsAdd_16u(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len);
KPL_API KplStatus kplsAdd_16s(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len);
KPL_API KplStatus kplsAdd_16s_I(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsAdd_16s32s_I(const Kpl16s* pSrc, Kpl32s* pSrcDst, int len);
KPL_API KplStatus kplsAdd_32u(const Kpl32u* pSrc1, const Kpl32u* pSrc2, Kpl32u* pDst, int len);
KPL_API KplStatus kplsAdd_32u_I(const Kpl32u* pSrc, Kpl32u* pSrcDst, int len);

/// The same into a type that holds every sum.
KPL_API KplStatus kplsAdd_8u16u(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl16u* pDst, int len);
KPL_API KplStatus kplsAdd_16s32f(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl32f* pDst, int len);

/// The same, scaled. The 64-bit form gives zeros from factor 64 on.
KPL_API KplStatus kplsAdd_8u_Sfs(const Kpl8u* pSrc1, const Kpl8u* pSrc2, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_8u_ISfs(const Kpl8u* pSrc, Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_16u_Sfs(const Kpl16u* pSrc1, const Kpl16u* pSrc2, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_16u_ISfs(const Kpl16u* pSrc, Kpl16u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_16s_Sfs(const Kpl16s* pSrc1, const Kpl16s* pSrc2, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_16s_ISfs(const Kpl16s* pSrc, Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_32s_Sfs(const Kpl32s* pSrc1, const Kpl32s* pSrc2, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_32s_ISfs(const Kpl32s* pSrc, Kpl32s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_64s_Sfs(const Kpl64s* pSrc1, const Kpl64s* pSrc2, Kpl64s* pDst, int len, int scaleFactor);

/// The same for complex vectors. The length is checked before the pointers, and must be below 2^30.
KPL_API KplStatus kplsAdd_16sc_Sfs(const Kpl16sc* pSrc1, const Kpl16sc* pSrc2, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_16sc_ISfs(const Kpl16sc* pSrc, Kpl16sc* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_32sc_Sfs(const Kpl32sc* pSrc1, const Kpl32sc* pSrc2, Kpl32sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_32sc_ISfs(const Kpl32sc* pSrc, Kpl32sc* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAdd_32fc(const Kpl32fc* pSrc1, const Kpl32fc* pSrc2, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsAdd_32fc_I(const Kpl32fc* pSrc, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsAdd_64fc(const Kpl64fc* pSrc1, const Kpl64fc* pSrc2, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsAdd_64fc_I(const Kpl64fc* pSrc, Kpl64fc* pSrcDst, int len);

/// pDst[i] = pSrc[i] + val. A real constant of either zero copies the bits.
KPL_API KplStatus kplsAddC_32f(const Kpl32f* pSrc, Kpl32f val, Kpl32f* pDst, int len);
KPL_API KplStatus kplsAddC_32f_I(Kpl32f val, Kpl32f* pSrcDst, int len);
KPL_API KplStatus kplsAddC_32fc(const Kpl32fc* pSrc, Kpl32fc val, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsAddC_32fc_I(Kpl32fc val, Kpl32fc* pSrcDst, int len);
KPL_API KplStatus kplsAddC_64f(const Kpl64f* pSrc, Kpl64f val, Kpl64f* pDst, int len);
KPL_API KplStatus kplsAddC_64f_I(Kpl64f val, Kpl64f* pSrcDst, int len);
KPL_API KplStatus kplsAddC_64fc(const Kpl64fc* pSrc, Kpl64fc val, Kpl64fc* pDst, int len);
KPL_API KplStatus kplsAddC_64fc_I(Kpl64fc val, Kpl64fc* pSrcDst, int len);

/// The same for integers, saturated and, where there is a factor, scaled.
KPL_API KplStatus kplsAddC_8u_Sfs(const Kpl8u* pSrc, Kpl8u val, Kpl8u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_8u_ISfs(Kpl8u val, Kpl8u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_16u_Sfs(const Kpl16u* pSrc, Kpl16u val, Kpl16u* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_16u_ISfs(Kpl16u val, Kpl16u* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_16s_I(Kpl16s val, Kpl16s* pSrcDst, int len);
KPL_API KplStatus kplsAddC_16s_Sfs(const Kpl16s* pSrc, Kpl16s val, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_16s_ISfs(Kpl16s val, Kpl16s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc val, Kpl16sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_16sc_ISfs(Kpl16sc val, Kpl16sc* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_32s_Sfs(const Kpl32s* pSrc, Kpl32s val, Kpl32s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_32s_ISfs(Kpl32s val, Kpl32s* pSrcDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc val, Kpl32sc* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsAddC_32sc_ISfs(Kpl32sc val, Kpl32sc* pSrcDst, int len, int scaleFactor);

/// The same for 64-bit integers, rounded by rndMode; an unknown mode rounds half away from zero. Only a len of 0 is
/// refused. The signed form gives zeros from factor 65 on.
KPL_API KplStatus kplsAddC_64u_Sfs(const Kpl64u* pSrc, Kpl64u val, Kpl64u* pDst, Kpl32u len, int scaleFactor,
                                   KplRoundMode rndMode);
KPL_API KplStatus kplsAddC_64s_Sfs(const Kpl64s* pSrc, Kpl64s val, Kpl64s* pDst, Kpl32u len, int scaleFactor,
                                   KplRoundMode rndMode);
