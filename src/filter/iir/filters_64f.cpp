// The filters with real double-precision taps.
#include "filter/iir/direct_form1.h"
#include "filter/iir/front_end.h"
#include "j5/filter/iir.h"

namespace kpl {
namespace iir {

// Provides recursive filters with Kpl64f taps for Kpl64f, Kpl32f, Kpl32s and Kpl16s samples. Each
// sample type has its own Kernels specialisation and its own Iir alias, while all four share the
// Arbitrary and Cascade builders, which depend on the tap type alone. An exported function picks
// the builder for its form, or the Iir alias for its samples, and forwards to it. A state is
// sized, initialised in the caller's buffer and then used for filtering, and its delay line can be
// read or replaced between calls.
constexpr auto j5_ownsIIRxAR_64f = feedForward<Kpl64f, Kpl64f>;
constexpr auto j5_ownsIIRyAR_64f = lookAhead<Kpl64f, Kpl64f>;
constexpr auto j5_ownsIIRAROne_64f = stepArbitrary<Kpl64f, Kpl64f>;
constexpr auto j5_ownsIIRBQOne_64f = stepCascade<Kpl64f, Kpl64f>;
// Only the Kpl64f samples name section passes of their own in this file; the other three kernel
// sets stop after the fifth argument and take what KernelSet supplies for the rest.
constexpr auto j5_ownsIIRxBQ_64f = feedForwardSection<Kpl64f, Kpl64f>;
constexpr auto j5_ownsIIRyBQ_64f = lookAheadSection<Kpl64f, Kpl64f>;
template <>
struct Kernels<Kpl64f, Kpl64f>
    : KernelSet<j5_ownsIIRxAR_64f, j5_ownsIIRyAR_64f, j5_ownsIIRAROne_64f, j5_ownsIIRAROne_64f, j5_ownsIIRBQOne_64f,
                j5_ownsIIRxBQ_64f, j5_ownsIIRyBQ_64f> {};

// Tap and sample types differ, so the samples are first widened to doubles in pW and the sums then
// overwrite them. That works in place because a block loads all its inputs before it stores, and
// later blocks start reading beyond what was stored.
constexpr auto j5_ownsIIRxAR64f_32f = feedForward<Kpl64f, Kpl32f>;
constexpr auto j5_ownsIIRyAR64f_32f = lookAhead<Kpl64f, Kpl32f>;
constexpr auto j5_ownsIIRAROne64f_32f = stepArbitrary<Kpl64f, Kpl32f>;
// The third and fourth slots are filled by one and the same function here, although they have
// separate names.
constexpr auto j5_ownsIIRAROne64f_32f_64f = stepArbitrary<Kpl64f, Kpl32f>;
constexpr auto j5_ownsIIRBQOne64f_32f = stepCascade<Kpl64f, Kpl32f>;
template <>
struct Kernels<Kpl64f, Kpl32f> : KernelSet<j5_ownsIIRxAR64f_32f, j5_ownsIIRyAR64f_32f, j5_ownsIIRAROne64f_32f,
                                           j5_ownsIIRAROne64f_32f_64f, j5_ownsIIRBQOne64f_32f> {};

// The sums are formed in Kpl64f, where the terms are added strictly from x[t] up to x[t + order].
// The grouping in fours applies to Kpl32f taps only, so vectors and the scalar tail add in the
// same order.
constexpr auto j5_ownsIIRxAR64f_32s = feedForward<Kpl64f, Kpl32s>;
constexpr auto j5_ownsIIRyAR64f_32s = lookAhead<Kpl64f, Kpl32s>;
constexpr auto j5_ownsIIRAROne64f_32s = stepArbitrary<Kpl64f, Kpl32s>;
constexpr auto j5_ownsIIRAROne64f_32s_64f = stepArbitrary<Kpl64f, Kpl32s>;
constexpr auto j5_ownsIIRBQOne64f_32s = stepCascade<Kpl64f, Kpl32s>;
template <>
struct Kernels<Kpl64f, Kpl32s> : KernelSet<j5_ownsIIRxAR64f_32s, j5_ownsIIRyAR64f_32s, j5_ownsIIRAROne64f_32s,
                                           j5_ownsIIRAROne64f_32s_64f, j5_ownsIIRBQOne64f_32s> {};

// Orders 1, 2 and 3 reach the sums as compile-time constants and other orders as a plain number.
// If a vector had 4 lanes, a count of 23 would be handled as 16 values in one pass of four
// vectors, 4 in a single vector and 3 one by one.
constexpr auto j5_ownsIIRxAR64f_16s = feedForward<Kpl64f, Kpl16s>;
constexpr auto j5_ownsIIRyAR64f_16s = lookAhead<Kpl64f, Kpl16s>;
constexpr auto j5_ownsIIRAROne64f_16s = stepArbitrary<Kpl64f, Kpl16s>;
constexpr auto j5_ownsIIRAROne64f_16s_64f = stepArbitrary<Kpl64f, Kpl16s>;
constexpr auto j5_ownsIIRBQOne64f_16s = stepCascade<Kpl64f, Kpl16s>;
template <>
struct Kernels<Kpl64f, Kpl16s> : KernelSet<j5_ownsIIRxAR64f_16s, j5_ownsIIRyAR64f_16s, j5_ownsIIRAROne64f_16s,
                                           j5_ownsIIRAROne64f_16s_64f, j5_ownsIIRBQOne64f_16s> {};

namespace {

constexpr auto j5_ownsIIRGetStateSize_64f = arbitrarySize<Kpl64f>;
// The tap setter is given directly as a template argument, with no named constant in between. It
// must still be the arbitrary one, to match Form::kArbitrary.
constexpr auto j5_ownsIIRInit_64f = construct<Kpl64f, Form::kArbitrary, setArbitraryTaps<Kpl64f>>;
using Arbitrary = Builder<j5_ownsIIRGetStateSize_64f, j5_ownsIIRInit_64f>;

constexpr auto j5_ownsIIRGetStateSize_BiQuad_64f = cascadeSize<Kpl64f>;
constexpr auto j5_ownsIIRSetTaps_BiQuad_64f = setSectionTaps<Kpl64f>;
// The cascade form takes taps section by section, so setSectionTaps belongs with kCascade and with
// the size from cascadeSize.
constexpr auto j5_ownsIIRInit_BiQuad_64f = construct<Kpl64f, Form::kCascade, j5_ownsIIRSetTaps_BiQuad_64f>;
using Cascade = Builder<j5_ownsIIRGetStateSize_BiQuad_64f, j5_ownsIIRInit_BiQuad_64f>;

// No step is named, so filterCascade uses its default one. The history variant below passes a step
// with a third template argument of true instead.
constexpr auto j5_kplsIIRBQ64f_32s_Sfs = filterCascade<Kpl64f, Kpl32s>;
// Before the cascade runs, two delay values per section are rebuilt from the stored x2, x1, y2,
// y1. With b1 = 2, b2 = 1, c1 = 0.5, c2 = -0.25 and a history of 4, 3, 8, 6, the first is 6 + 4 +
// 3 - 2 = 11 and the second is 3 - 1.5 = 1.5. The c taps are added, so they must already carry the
// sign of the recursion.
constexpr auto j5_kplsIIRBQDF164f_32s_Sfs = filterFromHistory<Kpl64f, Kpl32s>;

using OnDoubles = Iir<Kpl64f, Kpl64f>;
using OnFloats = Iir<Kpl64f, Kpl32f>;
using OnInts =
    Iir<Kpl64f, Kpl32s, filterArbitrary<Kpl64f, Kpl32s>, j5_kplsIIRBQ64f_32s_Sfs, j5_kplsIIRBQDF164f_32s_Sfs>;
using OnShorts = Iir<Kpl64f, Kpl16s>;

}  // namespace
}  // namespace iir

using namespace iir;

// ---- Kpl64f samples.

KplStatus j5_kplsIIRGetStateSize_64f(int order, int* pSize) {
  return Arbitrary::getSize(OnDoubles::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit_64f(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine, Kpl8u* pBuf) {
  return Arbitrary::init(OnDoubles::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize_BiQuad_64f(int numBq, int* pSize) {
  return Cascade::getSize(OnDoubles::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit_BiQuad_64f(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                    Kpl8u* pBuf) {
  return Cascade::init(OnDoubles::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR_64f(const Kpl64f* pSrc, Kpl64f* pDst, int len, IIRState* pState) {
  return OnDoubles::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIR_64f_I(Kpl64f* pSrcDst, int len, IIRState* pState) {
  // Passing one pointer twice is the whole in-place variant, so the routine behind OnDoubles has
  // to cope with full overlap.
  return OnDoubles::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIRGetDlyLine_64f(const IIRState* pState, Kpl64f* pDlyLine) {
  return OnDoubles::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine_64f(IIRState* pState, const Kpl64f* pDlyLine) {
  return OnDoubles::setDlyLine(pState, pDlyLine);
}

// ---- Kpl32f samples.

KplStatus j5_kplsIIRGetStateSize64f_32f(int order, int* pSize) {
  return Arbitrary::getSize(OnFloats::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit64f_32f(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                Kpl8u* pBuf) {
  // Taps and initial delay values are doubles even though the signal is Kpl32f, so only the
  // samples lose precision on output.
  return Arbitrary::init(OnFloats::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize64f_BiQuad_32f(int numBq, int* pSize) {
  return Cascade::getSize(OnFloats::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit64f_BiQuad_32f(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                       Kpl8u* pBuf) {
  return Cascade::init(OnFloats::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR64f_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRState* pState) {
  return OnFloats::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIR64f_32f_I(Kpl32f* pSrcDst, int len, IIRState* pState) {
  return OnFloats::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIRGetDlyLine64f_32f(const IIRState* pState, Kpl64f* pDlyLine) {
  return OnFloats::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine64f_32f(IIRState* pState, const Kpl64f* pDlyLine) {
  return OnFloats::setDlyLine(pState, pDlyLine);
}

// ---- Kpl32s samples.

KplStatus j5_kplsIIRGetStateSize64f_32s(int order, int* pSize) {
  return Arbitrary::getSize(OnInts::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit64f_32s(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                Kpl8u* pBuf) {
  // OnInts supplies the form value here and runs the filter below, so a state for Kpl32s samples
  // should be built and used through this group alone.
  return Arbitrary::init(OnInts::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize64f_BiQuad_32s(int numBq, int* pSize) {
  return Cascade::getSize(OnInts::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit64f_BiQuad_32s(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                       Kpl8u* pBuf) {
  return Cascade::init(OnInts::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR64f_32s_Sfs(const Kpl32s* pSrc, Kpl32s* pDst, int len, IIRState* pState, int scaleFactor) {
  // The scale factor belongs to the call and is not given at initialisation, so successive blocks
  // on one state can be passed different values.
  return OnInts::filter(pSrc, pDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIR64f_32s_ISfs(Kpl32s* pSrcDst, int len, IIRState* pState, int scaleFactor) {
  return OnInts::filter(pSrcDst, pSrcDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIR64f_32s_PSfs(const Kpl32s* const* ppSrc, Kpl32s* const* ppDst, int len, int numChannels,
                                 IIRState* const* ppState, const int* pScaleFactors) {
  // Each channel has its own state and its own entry in pScaleFactors, so both arrays need
  // numChannels entries, while len is common to all the channels.
  return OnInts::filterChannels(ppSrc, ppDst, len, numChannels, ppState, pScaleFactors);
}
KplStatus j5_kplsIIR64f_32s_IPSfs(Kpl32s* const* ppSrcDst, int len, int numChannels, IIRState* const* ppState,
                                  const int* pScaleFactors) {
  // The same array of pointers serves as input and output, so each channel is filtered onto
  // itself.
  return OnInts::filterChannels(ppSrcDst, ppSrcDst, len, numChannels, ppState, pScaleFactors);
}
KplStatus j5_kplsIIRGetDlyLine64f_32s(const IIRState* pState, Kpl64f* pDlyLine) {
  return OnInts::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine64f_32s(IIRState* pState, const Kpl64f* pDlyLine) {
  return OnInts::setDlyLine(pState, pDlyLine);
}

// ---- Kpl16s samples.

KplStatus j5_kplsIIRGetStateSize64f_16s(int order, int* pSize) {
  return Arbitrary::getSize(OnShorts::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit64f_16s(IIRState** ppState, const Kpl64f* pTaps, int order, const Kpl64f* pDlyLine,
                                Kpl8u* pBuf) {
  // Sizing and building go through the same Arbitrary alias as the other sample types, so a change
  // to that alias affects all four groups.
  return Arbitrary::init(OnShorts::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize64f_BiQuad_16s(int numBq, int* pSize) {
  return Cascade::getSize(OnShorts::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit64f_BiQuad_16s(IIRState** ppState, const Kpl64f* pTaps, int numBq, const Kpl64f* pDlyLine,
                                       Kpl8u* pBuf) {
  return Cascade::init(OnShorts::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR64f_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, IIRState* pState, int scaleFactor) {
  return OnShorts::filter(pSrc, pDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIR64f_16s_ISfs(Kpl16s* pSrcDst, int len, IIRState* pState, int scaleFactor) {
  return OnShorts::filter(pSrcDst, pSrcDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIRGetDlyLine64f_16s(const IIRState* pState, Kpl64f* pDlyLine) {
  return OnShorts::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine64f_16s(IIRState* pState, const Kpl64f* pDlyLine) {
  // Values go in as doubles and unscaled, which lets a delay line read from one state be handed to
  // another without passing through the sample type.
  return OnShorts::setDlyLine(pState, pDlyLine);
}

}  // namespace kpl
