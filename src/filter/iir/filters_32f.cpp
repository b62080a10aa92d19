// The filters with real single-precision taps.
#include "filter/iir/direct_form1.h"
#include "filter/iir/front_end.h"
#include "j5/filter/iir.h"

namespace kpl {
namespace iir {

// Builds recursive filters whose taps and delay lines are Kpl32f, for Kpl32f and Kpl16s samples.
// Function templates are bound to named constants and grouped by sample type in Kernels, while
// Arbitrary and Cascade each pair a size function with an initialiser. OnFloats and OnShorts join
// a sample type to its filter routines, and the exported functions only forward to these types. A
// caller asks for the state size, initialises a state in a buffer of that size and then filters
// with it.
constexpr auto j5_ownsIIRxAR_32f = feedForward<Kpl32f, Kpl32f>;
constexpr auto j5_ownsIIRyAR_32f = lookAhead<Kpl32f, Kpl32f>;
constexpr auto j5_ownsIIRAROne_32f = stepArbitrary<Kpl32f, Kpl32f>;
constexpr auto j5_ownsIIRBQOne_32f = stepCascade<Kpl32f, Kpl32f>;
// The order is fixed at 2 here, so pW[t] = B(2) x[t] + B(1) x[t + 1] + B(0) x[t + 2] and two
// samples past count are read. Order 2 is also below the 3 that summing in fours needs, so the
// terms are added one by one.
constexpr auto j5_ownsIIRxBQ_32f = feedForwardSection<Kpl32f, Kpl32f>;
constexpr auto j5_ownsIIRyBQ_32f = lookAheadSection<Kpl32f, Kpl32f>;
template <>
struct Kernels<Kpl32f, Kpl32f>
    : KernelSet<j5_ownsIIRxAR_32f, j5_ownsIIRyAR_32f, j5_ownsIIRAROne_32f, j5_ownsIIRAROne_32f, j5_ownsIIRBQOne_32f,
                j5_ownsIIRxBQ_32f, j5_ownsIIRyBQ_32f> {};

// Shorts are widened into pW first, so pW needs room for count + order values. With count 100 and
// order 2, 102 values are widened, 100 become sums and the last two stay plain samples.
constexpr auto j5_ownsIIRxAR32f_16s = feedForward<Kpl32f, Kpl16s>;
constexpr auto j5_ownsIIRyAR32f_16s = lookAhead<Kpl32f, Kpl16s>;
constexpr auto j5_ownsIIRAROne32f_16s = stepArbitrary<Kpl32f, Kpl16s>;
// This is the same function as the constant above, under a second name for the fourth kernel slot.
// Changing one of them leaves the other slot as it was.
constexpr auto j5_ownsIIRAROne32f_16s_32f = stepArbitrary<Kpl32f, Kpl16s>;
constexpr auto j5_ownsIIRBQOne32f_16s = stepCascade<Kpl32f, Kpl16s>;
constexpr auto j5_ownsIIRxBQ_32f_16s = feedForwardSection<Kpl32f, Kpl16s>;
constexpr auto j5_ownsIIRyBQ_32f_16s = lookAheadSection<Kpl32f, Kpl16s>;
template <>
struct Kernels<Kpl32f, Kpl16s>
    : KernelSet<j5_ownsIIRxAR32f_16s, j5_ownsIIRyAR32f_16s, j5_ownsIIRAROne32f_16s, j5_ownsIIRAROne32f_16s_32f,
                j5_ownsIIRBQOne32f_16s, j5_ownsIIRxBQ_32f_16s, j5_ownsIIRyBQ_32f_16s> {};

namespace {

constexpr auto j5_ownsIIRGetStateSize_32f = arbitrarySize<Kpl32f>;
constexpr auto j5_ownsIIRSetTaps_32f = setArbitraryTaps<Kpl32f>;
// The form and the tap setter must agree: kArbitrary goes with the arbitrary setter, kCascade with
// the section setter.
constexpr auto j5_ownsIIRInit_32f = construct<Kpl32f, Form::kArbitrary, j5_ownsIIRSetTaps_32f>;
using Arbitrary = Builder<j5_ownsIIRGetStateSize_32f, j5_ownsIIRInit_32f>;

constexpr auto j5_ownsIIRGetStateSize_BiQuad_32f = cascadeSize<Kpl32f>;
constexpr auto j5_ownsIIRSetTaps_BiQuad_32f = setSectionTaps<Kpl32f>;
constexpr auto j5_ownsIIRInit_BiQuad_32f = construct<Kpl32f, Form::kCascade, j5_ownsIIRSetTaps_BiQuad_32f>;
using Cascade = Builder<j5_ownsIIRGetStateSize_BiQuad_32f, j5_ownsIIRInit_BiQuad_32f>;

constexpr auto j5_kplsIIRAR32f_16s_Sfs = filterArbitrary<Kpl32f, Kpl16s>;
constexpr auto j5_ownkplsIIRBQOne32f_16s_Sfs = j5_ownsIIRBQOne32f_16s;
// The step is passed explicitly and is the very function that Kernels holds, so a change to
// j5_ownsIIRBQOne32f_16s reaches both places.
constexpr auto j5_kplsIIRBQ32f_16s_Sfs = filterCascade<Kpl32f, Kpl16s, j5_ownkplsIIRBQOne32f_16s_Sfs>;

using OnFloats =
    Iir<Kpl32f, Kpl32f, filterArbitrary<Kpl32f, Kpl32f>, filterCascade<Kpl32f, Kpl32f>, filterDirectForm1_32f>;
using OnShorts = Iir<Kpl32f, Kpl16s, j5_kplsIIRAR32f_16s_Sfs, j5_kplsIIRBQ32f_16s_Sfs>;

}  // namespace
}  // namespace iir

using namespace iir;

// ---- Kpl32f samples.

KplStatus j5_kplsIIRGetStateSize_32f(int order, int* pSize) {
  return Arbitrary::getSize(OnFloats::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit_32f(IIRState** ppState, const Kpl32f* pTaps, int order, const Kpl32f* pDlyLine, Kpl8u* pBuf) {
  return Arbitrary::init(OnFloats::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize_BiQuad_32f(int numBq, int* pSize) {
  return Cascade::getSize(OnFloats::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit_BiQuad_32f(IIRState** ppState, const Kpl32f* pTaps, int numBq, const Kpl32f* pDlyLine,
                                    Kpl8u* pBuf) {
  return Cascade::init(OnFloats::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR_32f(const Kpl32f* pSrc, Kpl32f* pDst, int len, IIRState* pState) {
  return OnFloats::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIR_32f_I(Kpl32f* pSrcDst, int len, IIRState* pState) {
  // Source and destination are one pointer, so a routine bound to OnFloats must read a sample
  // before it overwrites that position.
  return OnFloats::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIR_32f_P(const Kpl32f* const* ppSrc, Kpl32f* const* ppDst, int len, int numChannels,
                           IIRState* const* ppState) {
  // One len serves all the channels, while each channel brings its own state pointer, because a
  // shared state would mix the histories of two signals.
  return OnFloats::filterChannels(ppSrc, ppDst, len, numChannels, ppState);
}
KplStatus j5_kplsIIR_32f_IP(Kpl32f* const* ppSrcDst, int len, int numChannels, IIRState* const* ppState) {
  return OnFloats::filterChannels(ppSrcDst, ppSrcDst, len, numChannels, ppState);
}
KplStatus j5_kplsIIRGetDlyLine_32f(const IIRState* pState, Kpl32f* pDlyLine) {
  return OnFloats::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine_32f(IIRState* pState, const Kpl32f* pDlyLine) {
  return OnFloats::setDlyLine(pState, pDlyLine);
}

// ---- Kpl16s samples.

KplStatus j5_kplsIIRGetStateSize32f_16s(int order, int* pSize) {
  return Arbitrary::getSize(OnShorts::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit32f_16s(IIRState** ppState, const Kpl32f* pTaps, int order, const Kpl32f* pDlyLine,
                                Kpl8u* pBuf) {
  // Taps and delay values stay Kpl32f although the samples are shorts; only OnShorts::kArbitrary
  // differs from the call for Kpl32f samples.
  return Arbitrary::init(OnShorts::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize32f_BiQuad_16s(int numBq, int* pSize) {
  return Cascade::getSize(OnShorts::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit32f_BiQuad_16s(IIRState** ppState, const Kpl32f* pTaps, int numBq, const Kpl32f* pDlyLine,
                                       Kpl8u* pBuf) {
  return Cascade::init(OnShorts::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR32f_16s_Sfs(const Kpl16s* pSrc, Kpl16s* pDst, int len, IIRState* pState, int scaleFactor) {
  return OnShorts::filter(pSrc, pDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIR32f_16s_ISfs(Kpl16s* pSrcDst, int len, IIRState* pState, int scaleFactor) {
  return OnShorts::filter(pSrcDst, pSrcDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIRGetDlyLine32f_16s(const IIRState* pState, Kpl32f* pDlyLine) {
  return OnShorts::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine32f_16s(IIRState* pState, const Kpl32f* pDlyLine) {
  // The delay line is in the tap type, so no scale factor is involved in setting or reading it.
  return OnShorts::setDlyLine(pState, pDlyLine);
}

}  // namespace kpl
