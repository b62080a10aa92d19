// The binary order of magnitude of a vector.
#pragma once

#include <kpl/core/types.h>

/// floor(log2 M) + 1 for the largest magnitude M, which for integers is the number of bits that M needs; 0 when M is 0.
/// A subnormal M gives -126 (32f) or -1022 (64f). The 64f form counts M as zero below 2^-1042, or below 2^-1026 when
/// the vector holds an infinity.
///
/// Infinities and NaNs are left out and reported with the warning kplStatusNonFinite. The floating-point forms clear
/// the processor's invalid-operation flag. The length is checked before the pointers.
KPL_API KplStatus kplsMaxOrder_16s(const Kpl16s* pSrc, int len, int* pOrder);
KPL_API KplStatus kplsMaxOrder_32s(const Kpl32s* pSrc, int len, int* pOrder);
KPL_API KplStatus kplsMaxOrder_32f(const Kpl32f* pSrc, int len, int* pOrder);
KPL_API KplStatus kplsMaxOrder_64f(const Kpl64f* pSrc, int len, int* pOrder);
