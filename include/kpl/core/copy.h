// Copying and filling. Values move as bits, so NaN payloads and the signs of zeros survive.
#pragma once

#include <kpl/core/types.h>

/// pDst[i] = pSrc[i]. The arrays are the same or do not overlap.
KPL_API KplStatus kplsCopy_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len);
// The length counts elements, not bytes, so a `len` of 3 moves 6 bytes.
KPL_API KplStatus kplsCopy_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
// A complex value is one element: a `len` of 3 moves 12 bytes, each real part together with its
// imaginary part.
KPL_API KplStatus kplsCopy_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsCopy_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len);
KPL_API KplStatus kplsCopy_32sc(const Kpl32sc* pSrc, Kpl32sc* pDst, int len);
KPL_API KplStatus kplsCopy_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
KPL_API KplStatus kplsCopy_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsCopy_64s(const Kpl64s* pSrc, Kpl64s* pDst, int len);
KPL_API KplStatus kplsCopy_64sc(const Kpl64sc* pSrc, Kpl64sc* pDst, int len);
KPL_API KplStatus kplsCopy_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
// At 16 bytes an element, a valid `len` can stand for more bytes than an int holds: 2^28 elements
// are 2^32 bytes. Work out buffer sizes in 64 bits.
KPL_API KplStatus kplsCopy_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);

/// pDst[i] = pSrc[i], for arrays that may overlap in any way.
KPL_API KplStatus kplsMove_8u(const Kpl8u* pSrc, Kpl8u* pDst, int len);
// Each destination element gets the value its source had before the call. With {1, 2, 3, 4}, a
// destination one element after the source and a `len` of 3, the vector becomes {1, 1, 2, 3}; a
// plain loop from the front would give {1, 1, 1, 1}.
KPL_API KplStatus kplsMove_16s(const Kpl16s* pSrc, Kpl16s* pDst, int len);
KPL_API KplStatus kplsMove_16sc(const Kpl16sc* pSrc, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsMove_32s(const Kpl32s* pSrc, Kpl32s* pDst, int len);
KPL_API KplStatus kplsMove_32sc(const Kpl32sc* pSrc, Kpl32sc* pDst, int len);
KPL_API KplStatus kplsMove_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len);
// Moving toward the front leaves the old tail in place: {a, b, c, d} moved down by one element
// with a `len` of 3 becomes {b, c, d, d}.
KPL_API KplStatus kplsMove_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsMove_64s(const Kpl64s* pSrc, Kpl64s* pDst, int len);
KPL_API KplStatus kplsMove_64sc(const Kpl64sc* pSrc, Kpl64sc* pDst, int len);
KPL_API KplStatus kplsMove_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len);
KPL_API KplStatus kplsMove_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len);

/// pDst[i] = 0.
KPL_API KplStatus kplsZero_8u(Kpl8u* pDst, int len);
KPL_API KplStatus kplsZero_16s(Kpl16s* pDst, int len);
KPL_API KplStatus kplsZero_16sc(Kpl16sc* pDst, int len);
KPL_API KplStatus kplsZero_32s(Kpl32s* pDst, int len);
KPL_API KplStatus kplsZero_32sc(Kpl32sc* pDst, int len);
// The zero written is +0, with every bit clear; for -0 use kplsSet_32f.
KPL_API KplStatus kplsZero_32f(Kpl32f* pDst, int len);
KPL_API KplStatus kplsZero_32fc(Kpl32fc* pDst, int len);
KPL_API KplStatus kplsZero_64s(Kpl64s* pDst, int len);
KPL_API KplStatus kplsZero_64sc(Kpl64sc* pDst, int len);
KPL_API KplStatus kplsZero_64f(Kpl64f* pDst, int len);
KPL_API KplStatus kplsZero_64fc(Kpl64fc* pDst, int len);

/// pDst[i] = val.
KPL_API KplStatus kplsSet_8u(Kpl8u val, Kpl8u* pDst, int len);
// An int argument is narrowed to 16 bits at the call, before the fill: 70000 arrives as 4464.
KPL_API KplStatus kplsSet_16s(Kpl16s val, Kpl16s* pDst, int len);
// Both parts repeat as a pair: {1, -2} with a `len` of 2 writes 1, -2, 1, -2.
KPL_API KplStatus kplsSet_16sc(Kpl16sc val, Kpl16sc* pDst, int len);
KPL_API KplStatus kplsSet_32s(Kpl32s val, Kpl32s* pDst, int len);
KPL_API KplStatus kplsSet_32sc(Kpl32sc val, Kpl32sc* pDst, int len);
KPL_API KplStatus kplsSet_32f(Kpl32f val, Kpl32f* pDst, int len);
KPL_API KplStatus kplsSet_32fc(Kpl32fc val, Kpl32fc* pDst, int len);
KPL_API KplStatus kplsSet_64s(Kpl64s val, Kpl64s* pDst, int len);
KPL_API KplStatus kplsSet_64sc(Kpl64sc val, Kpl64sc* pDst, int len);
KPL_API KplStatus kplsSet_64f(Kpl64f val, Kpl64f* pDst, int len);
KPL_API KplStatus kplsSet_64fc(Kpl64fc val, Kpl64fc* pDst, int len);
