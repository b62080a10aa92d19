// Two-channel wavelet filter banks on a stream. The low and the high channel each have taps h and an offset d >= -1.
//
//     analysis    band[n] = sum of h[j] x[2n - d - j]
//     synthesis   y[n] = sum over both bands of h[j] band[(n - d - j) / 2], for the j at which that index is whole
//
// In synthesis, an offset of -1 acts as +1. Taps, coefficients and delay lines are Kpl32f for every type of sample.
//
// Ask GetSize for the bytes of a state, and let Init build it in a block of that size at any address. The state keeps
// the past of one stream, at first zeros, and cannot be copied or moved. The last bits of the results depend on how the
// stream is cut into calls and on the alignment of the destinations, which must not overlap a source.
#pragma once

#include <kpl/core/types.h>

typedef struct WTFwdState_32f WTFwdState_32f;
typedef struct WTFwdState_8u32f WTFwdState_8u32f;
typedef struct WTFwdState_16u32f WTFwdState_16u32f;
typedef struct WTFwdState_16s32f WTFwdState_16s32f;
typedef struct WTInvState_32f WTInvState_32f;
typedef struct WTInvState_32f8u WTInvState_32f8u;
typedef struct WTInvState_32f16u WTInvState_32f16u;
typedef struct WTInvState_32f16s WTInvState_32f16s;

/// The bytes of a state for samples of type kpl32f, kpl8u, kpl16u or kpl16s. Checks the pointer, the type
/// (kplStatusDataType), the lengths (kplStatusSize), the offsets (kplStatusWtOffset), and that the size fits
/// (kplStatusSizeOverflow). A bad length or offset still writes a size, that of a state without channels.
KPL_API KplStatus kplsWTFwdGetSize(KplDataType type, int lenLow, int offsLow, int lenHigh, int offsHigh, int* pSize);
KPL_API KplStatus kplsWTInvGetSize(KplDataType type, int lenLow, int offsLow, int lenHigh, int offsHigh, int* pSize);

/// Builds a state with copies of the taps. Checks the pointers, the lengths (kplStatusSize) and the offsets
/// (kplStatusWtOffset). The last two failures invalidate a state that was in the block.
KPL_API KplStatus kplsWTFwdInit_32f(WTFwdState_32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                    const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);
KPL_API KplStatus kplsWTFwdInit_8u32f(WTFwdState_8u32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                      const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);
KPL_API KplStatus kplsWTFwdInit_16u32f(WTFwdState_16u32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                       const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);
KPL_API KplStatus kplsWTFwdInit_16s32f(WTFwdState_16s32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                       const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);
KPL_API KplStatus kplsWTInvInit_32f(WTInvState_32f* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                    const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);
KPL_API KplStatus kplsWTInvInit_32f8u(WTInvState_32f8u* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                      const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);
KPL_API KplStatus kplsWTInvInit_32f16u(WTInvState_32f16u* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                       const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);
KPL_API KplStatus kplsWTInvInit_32f16s(WTInvState_32f16s* pState, const Kpl32f* pTapsLow, int lenLow, int offsLow,
                                       const Kpl32f* pTapsHigh, int lenHigh, int offsHigh);

/// Splits the next 2 dstLen samples into dstLen coefficients of each band. Checks the pointers, that an init of its own
/// kind built the state (kplStatusContextMismatch), and then the length.
KPL_API KplStatus kplsWTFwd_32f(const Kpl32f* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen,
                                WTFwdState_32f* pState);
KPL_API KplStatus kplsWTFwd_8u32f(const Kpl8u* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen,
                                  WTFwdState_8u32f* pState);
KPL_API KplStatus kplsWTFwd_16u32f(const Kpl16u* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen,
                                   WTFwdState_16u32f* pState);
KPL_API KplStatus kplsWTFwd_16s32f(const Kpl16s* pSrc, Kpl32f* pDstLow, Kpl32f* pDstHigh, int dstLen,
                                   WTFwdState_16s32f* pState);

/// Joins the next srcLen coefficients of each band into 2 srcLen samples, with the same checks. Integer samples are
/// rounded half to even and saturated; a NaN gives 0.
KPL_API KplStatus kplsWTInv_32f(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl32f* pDst,
                                WTInvState_32f* pState);
KPL_API KplStatus kplsWTInv_32f8u(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl8u* pDst,
                                  WTInvState_32f8u* pState);
KPL_API KplStatus kplsWTInv_32f16u(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl16u* pDst,
                                   WTInvState_32f16u* pState);
KPL_API KplStatus kplsWTInv_32f16s(const Kpl32f* pSrcLow, const Kpl32f* pSrcHigh, int srcLen, Kpl16s* pDst,
                                   WTInvState_32f16s* pState);

/// Copies out the past inputs of each channel that later outputs still need, oldest first. With L taps they number
///
///     analysis    L + d - 1, but not below 0
///     synthesis   (L + |d| - 1) / 2, rounded down
///
/// Checks pState, its kind (kplStatusContextMismatch), and then the lines, even if they are empty.
KPL_API KplStatus kplsWTFwdGetDlyLine_32f(const WTFwdState_32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTFwdGetDlyLine_8u32f(const WTFwdState_8u32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTFwdGetDlyLine_16u32f(const WTFwdState_16u32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTFwdGetDlyLine_16s32f(const WTFwdState_16s32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvGetDlyLine_32f(const WTInvState_32f* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvGetDlyLine_32f8u(const WTInvState_32f8u* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvGetDlyLine_32f16u(const WTInvState_32f16u* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvGetDlyLine_32f16s(const WTInvState_32f16s* pState, Kpl32f* pDlyLow, Kpl32f* pDlyHigh);

/// Replaces those past inputs, with the same checks.
KPL_API KplStatus kplsWTFwdSetDlyLine_32f(WTFwdState_32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTFwdSetDlyLine_8u32f(WTFwdState_8u32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTFwdSetDlyLine_16u32f(WTFwdState_16u32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTFwdSetDlyLine_16s32f(WTFwdState_16s32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvSetDlyLine_32f(WTInvState_32f* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvSetDlyLine_32f8u(WTInvState_32f8u* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvSetDlyLine_32f16u(WTInvState_32f16u* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
KPL_API KplStatus kplsWTInvSetDlyLine_32f16s(WTInvState_32f16s* pState, const Kpl32f* pDlyLow, const Kpl32f* pDlyHigh);
