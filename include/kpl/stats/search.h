// Counting and searching.
#pragma once

#include <kpl/core/types.h>

/// The number of elements with lowerBound < x < upperBound.
KPL_API KplStatus kplsCountInRange_32s(const Kpl32s* pSrc, int len, int* pCount, Kpl32s lowerBound, Kpl32s upperBound);

/// A measure of the changes of sign between neighbouring elements.
typedef Kpl32s KplZCType;
enum {
  kplZCProduct = 0,  ///< the pairs whose product, in single precision for 32f, is negative
  kplZCSignBit = 1,  ///< the pairs whose sign bits differ
  kplZCSignStep = 2  ///< half the sum of |s(x[i + 1]) - s(x[i])|, where s is -1, 0 or 1, and 1 for a NaN
};

/// How often the sign changes. The 16-bit form rounds a half down. An unknown measure gives kplStatusZCType.
KPL_API KplStatus kplsZeroCrossing_16s32f(const Kpl16s* pSrc, Kpl32u len, Kpl32f* pValZC, KplZCType zcType);
KPL_API KplStatus kplsZeroCrossing_32f(const Kpl32f* pSrc, Kpl32u len, Kpl32f* pValZC, KplZCType zcType);

/// For each value, the nearest entry of an ascending table and that entry's index; a tie goes to the lower entry. The
/// table's order is not checked. Each destination takes one element for each value. A tableLen below 1 gives
/// kplStatusSize.
KPL_API KplStatus kplsFindNearest_16u(const Kpl16u* pSrc, Kpl16u* pDstValue, int* pDstIndex, int len,
                                      const Kpl16u* pTable, int tableLen);
KPL_API KplStatus kplsFindNearestOne_16u(Kpl16u value, Kpl16u* pDstValue, int* pDstIndex, const Kpl16u* pTable,
                                         int tableLen);
