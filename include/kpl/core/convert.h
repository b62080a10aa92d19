// Conversions between element types: kplsConvert_<source><destination>.
//
// `_Sfs` multiplies by 2^-scaleFactor before rounding. An unknown `rndMode` rounds half away from zero, unless said
// otherwise. Where `len` is unsigned, only 0 is refused. The arrays must not overlap, except in 8s8u, 8u8s, 32s32f_Sfs,
// 32s64f_Sfs, 64f8u, 64f8s and 64f16u, which then convert one element after another from the front.
#pragma once

#include <kpl/core/types.h>

// ---- Between integers.

/// Exact.
KPL_API KplStatus kplsConvert_8s16s(const Kpl8s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsConvert_16s32s(const Kpl16s* pSrc, Kpl32s* pDst, int len);
KPL_API KplStatus kplsConvert_24s32s(const Kpl24s* pSrc, Kpl32s* pDst, int len);
KPL_API KplStatus kplsConvert_24u32u(const Kpl24u* pSrc, Kpl32u* pDst, int len);

/// Saturating.
KPL_API KplStatus kplsConvert_8s8u(const Kpl8s* pSrc, Kpl8u* pDst, int len);
KPL_API KplStatus kplsConvert_32s16s(const Kpl32s* pSrc, Kpl16s* pDst, int len);

/// Scaled, rounded half to even and saturated. Factors above 31 act as 31.
KPL_API KplStatus kplsConvert_32s16s_Sfs(const Kpl32s* pSrc, Kpl16s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsConvert_32s24s_Sfs(const Kpl32s* pSrc, Kpl24s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsConvert_32u24u_Sfs(const Kpl32u* pSrc, Kpl24u* pDst, int len, int scaleFactor);

/// Scaled, rounded and saturated. From 64 bits, factors above 63 act as 63.
KPL_API KplStatus kplsConvert_8u8s_Sfs(const Kpl8u* pSrc, Kpl8s* pDst, int len, KplRoundMode rndMode, int scaleFactor);
KPL_API KplStatus kplsConvert_16s8s_Sfs(const Kpl16s* pSrc, Kpl8s* pDst, Kpl32u len, KplRoundMode rndMode,
                                        int scaleFactor);
KPL_API KplStatus kplsConvert_64s32s_Sfs(const Kpl64s* pSrc, Kpl32s* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);

// ---- To floating point.

/// Exact, except that 32s32f and 64s64f round in the caller's rounding mode.
KPL_API KplStatus kplsConvert_8s32f(const Kpl8s* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsConvert_8u32f(const Kpl8u* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsConvert_16s32f(const Kpl16s* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsConvert_16u32f(const Kpl16u* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsConvert_32s32f(const Kpl32s* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsConvert_32s64f(const Kpl32s* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsConvert_24s32f(const Kpl24s* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsConvert_24u32f(const Kpl24u* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsConvert_32f64f(const Kpl32f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsConvert_64s64f(const Kpl64s* pSrc, Kpl64f* pDst, Kpl32u len);

/// The converted element times 2^-scaleFactor, which 32s32f rounds in the caller's rounding mode. The factor is limited
/// to the range in which every product is a normal number: -112 to 126 (16s32f), -96 to 126 (32s32f), -1008 to 1022
/// (16s64f), -992 to 1022 (32s64f).
KPL_API KplStatus kplsConvert_16s32f_Sfs(const Kpl16s* pSrc, Kpl32f* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsConvert_32s32f_Sfs(const Kpl32s* pSrc, Kpl32f* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsConvert_16s64f_Sfs(const Kpl16s* pSrc, Kpl64f* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsConvert_32s64f_Sfs(const Kpl32s* pSrc, Kpl64f* pDst, int len, int scaleFactor);

/// Rounds in the caller's rounding mode. The result is always finite: infinities saturate, and NaN gives the largest
/// single.
KPL_API KplStatus kplsConvert_64f32f(const Kpl64f* pSrc, Kpl32f* pDst, int len);

// ---- From floating point to integers. None of these depends on the caller's rounding mode. What they give for NaN
// and for values out of range holds while the invalid-operation exception is masked, as it is by default; unmasked,
// such an element may trap.

/// Scaled, rounded and saturated; NaN gives 0. The multiplier is a single-precision number: from factor 150 up every
/// finite element gives 0, and from -128 down every one but 0 saturates.
KPL_API KplStatus kplsConvert_32f8u_Sfs(const Kpl32f* pSrc, Kpl8u* pDst, int len, KplRoundMode rndMode,
                                        int scaleFactor);
KPL_API KplStatus kplsConvert_32f8s_Sfs(const Kpl32f* pSrc, Kpl8s* pDst, int len, KplRoundMode rndMode,
                                        int scaleFactor);
KPL_API KplStatus kplsConvert_32f16u_Sfs(const Kpl32f* pSrc, Kpl16u* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);
KPL_API KplStatus kplsConvert_32f16s_Sfs(const Kpl32f* pSrc, Kpl16s* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);
KPL_API KplStatus kplsConvert_32f32s_Sfs(const Kpl32f* pSrc, Kpl32s* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);
KPL_API KplStatus kplsConvert_64f32s_Sfs(const Kpl64f* pSrc, Kpl32s* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);

/// The same with a double-precision multiplier. The factor is limited to [-1008, 1022].
KPL_API KplStatus kplsConvert_64f8u_Sfs(const Kpl64f* pSrc, Kpl8u* pDst, int len, KplRoundMode rndMode,
                                        int scaleFactor);
KPL_API KplStatus kplsConvert_64f8s_Sfs(const Kpl64f* pSrc, Kpl8s* pDst, int len, KplRoundMode rndMode,
                                        int scaleFactor);
KPL_API KplStatus kplsConvert_64f16u_Sfs(const Kpl64f* pSrc, Kpl16u* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);
KPL_API KplStatus kplsConvert_64f16s_Sfs(const Kpl64f* pSrc, Kpl16s* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);

/// The same with no limit on the factor. An unknown rounding mode gives kplStatusRoundMode.
KPL_API KplStatus kplsConvert_64f64s_Sfs(const Kpl64f* pSrc, Kpl64s* pDst, Kpl32u len, KplRoundMode rndMode,
                                         int scaleFactor);

/// Scaled, rounded half to even and saturated; NaN gives the lowest value. Factors below -127 act as -127, and from 127
/// up every finite element gives 0.
KPL_API KplStatus kplsConvert_32f24s_Sfs(const Kpl32f* pSrc, Kpl24s* pDst, int len, int scaleFactor);
KPL_API KplStatus kplsConvert_32f24u_Sfs(const Kpl32f* pSrc, Kpl24u* pDst, int len, int scaleFactor);

// ---- Half precision. Here kplRoundHalfAway gives kplStatusRoundModeNotSupported, and unknown modes truncate.

/// Exact; but subnormal halves give zero while the caller has denormals-are-zero on.
KPL_API KplStatus kplsConvert_16f32f(const Kpl16f* pSrc, Kpl32f* pDst, int len);

/// Rounded to half precision. To nearest, large values give infinity, NaN gives 0x7FFF with its sign, and a subnormal
/// result is rounded twice; toward zero, finite values stay finite.
KPL_API KplStatus kplsConvert_16s16f(const Kpl16s* pSrc, Kpl16f* pDst, int len, KplRoundMode rndMode);
KPL_API KplStatus kplsConvert_32f16f(const Kpl32f* pSrc, Kpl16f* pDst, int len, KplRoundMode rndMode);

/// Scaled, rounded and saturated; NaN gives 0.
KPL_API KplStatus kplsConvert_16f16s_Sfs(const Kpl16f* pSrc, Kpl16s* pDst, int len, KplRoundMode rndMode,
                                         int scaleFactor);
