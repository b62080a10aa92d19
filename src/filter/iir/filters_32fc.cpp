// The filters with complex single-precision taps.
#include "filter/iir/front_end.h"
#include "j5/filter/iir.h"

namespace kpl {
namespace iir {

// Provides recursive filters with Kpl32fc taps for Kpl32fc and Kpl16sc samples. Kernels collects
// the block and single-step routines for each sample type, the two Builder aliases size and
// initialise states for the arbitrary and cascade forms, and the two Iir aliases run them. The
// exported functions hold no logic of their own: they choose a builder or an Iir type and pass
// their arguments on. The size call comes first, then initialisation in the caller's buffer, then
// filtering or access to the delay line.
constexpr auto j5_ownsIIRxAR_32fc = feedForward<Kpl32fc, Kpl32fc>;
constexpr auto j5_ownsIIRyAR_32fc = lookAhead<Kpl32fc, Kpl32fc>;
constexpr auto j5_ownsIIRAROne_32fc = stepArbitrary<Kpl32fc, Kpl32fc>;
constexpr auto j5_ownsIIRBQOne_32fc = stepCascade<Kpl32fc, Kpl32fc>;
// A specialisation has to be declared before the first use that would instantiate the general
// template, so it stands ahead of the filter routines named further down. The third and fourth
// slots take the same step because samples and taps share one type.
template <>
struct Kernels<Kpl32fc, Kpl32fc> : KernelSet<j5_ownsIIRxAR_32fc, j5_ownsIIRyAR_32fc, j5_ownsIIRAROne_32fc,
                                             j5_ownsIIRAROne_32fc, j5_ownsIIRBQOne_32fc> {};

constexpr auto j5_ownsIIRxAR32fc_16sc = feedForward<Kpl32fc, Kpl16sc>;
constexpr auto j5_ownsIIRyAR32fc_16sc = lookAhead<Kpl32fc, Kpl16sc>;
constexpr auto j5_ownsIIRAROne32fc_16sc = stepArbitrary<Kpl32fc, Kpl16sc>;
// Both step names resolve to stepArbitrary<Kpl32fc, Kpl16sc>, so the third and fourth slots run
// identical code for as long as these two initialisers match.
constexpr auto j5_ownsIIRAROne32fc_16sc_32fc = stepArbitrary<Kpl32fc, Kpl16sc>;
constexpr auto j5_ownsIIRBQOne32fc_16sc = stepCascade<Kpl32fc, Kpl16sc>;
template <>
struct Kernels<Kpl32fc, Kpl16sc> : KernelSet<j5_ownsIIRxAR32fc_16sc, j5_ownsIIRyAR32fc_16sc, j5_ownsIIRAROne32fc_16sc,
                                             j5_ownsIIRAROne32fc_16sc_32fc, j5_ownsIIRBQOne32fc_16sc> {};

namespace {

constexpr auto j5_ownsIIRGetStateSize_32fc = arbitrarySize<Kpl32fc>;
constexpr auto j5_ownsIIRSetTaps_32fc = setArbitraryTaps<Kpl32fc>;
// The size function and this initialiser are joined in Arbitrary because a buffer measured by one
// is filled by the other; both must use the same tap type.
constexpr auto j5_ownsIIRInit_32fc = construct<Kpl32fc, Form::kArbitrary, j5_ownsIIRSetTaps_32fc>;
using Arbitrary = Builder<j5_ownsIIRGetStateSize_32fc, j5_ownsIIRInit_32fc>;

constexpr auto j5_ownsIIRGetStateSize_BiQuad_32fc = cascadeSize<Kpl32fc>;
constexpr auto j5_ownsIIRSetTaps_BiQuad_32fc = setSectionTaps<Kpl32fc>;
constexpr auto j5_ownsIIRInit_BiQuad_32fc = construct<Kpl32fc, Form::kCascade, j5_ownsIIRSetTaps_BiQuad_32fc>;
using Cascade = Builder<j5_ownsIIRGetStateSize_BiQuad_32fc, j5_ownsIIRInit_BiQuad_32fc>;

constexpr auto j5_kplsIIRAR32fc_16sc_Sfs = filterArbitrary<Kpl32fc, Kpl16sc>;
constexpr auto j5_ownkplsIIRBQOne32fc_16sc_Sfs = j5_ownsIIRBQOne32fc_16sc;
// The third template argument replaces the default step of filterCascade. It is a copy of the
// pointer bound for Kernels, not a separate implementation.
constexpr auto j5_kplsIIRBQ32fc_16sc_Sfs = filterCascade<Kpl32fc, Kpl16sc, j5_ownkplsIIRBQOne32fc_16sc_Sfs>;

using OnFloats = Iir<Kpl32fc, Kpl32fc>;
using OnShorts = Iir<Kpl32fc, Kpl16sc, j5_kplsIIRAR32fc_16sc_Sfs, j5_kplsIIRBQ32fc_16sc_Sfs>;

}  // namespace
}  // namespace iir

using namespace iir;

// ---- Kpl32fc samples.

KplStatus j5_kplsIIRGetStateSize_32fc(int order, int* pSize) {
  return Arbitrary::getSize(OnFloats::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit_32fc(IIRState** ppState, const Kpl32fc* pTaps, int order, const Kpl32fc* pDlyLine,
                              Kpl8u* pBuf) {
  // The form value comes from OnFloats, the type that also runs the filter, which keeps the state
  // and its sample type together.
  return Arbitrary::init(OnFloats::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize_BiQuad_32fc(int numBq, int* pSize) {
  return Cascade::getSize(OnFloats::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit_BiQuad_32fc(IIRState** ppState, const Kpl32fc* pTaps, int numBq, const Kpl32fc* pDlyLine,
                                     Kpl8u* pBuf) {
  return Cascade::init(OnFloats::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, IIRState* pState) {
  return OnFloats::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIR_32fc_I(Kpl32fc* pSrcDst, int len, IIRState* pState) {
  // No scale factor is passed for floating-point samples, unlike the Kpl16sc calls below.
  return OnFloats::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIRGetDlyLine_32fc(const IIRState* pState, Kpl32fc* pDlyLine) {
  return OnFloats::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine_32fc(IIRState* pState, const Kpl32fc* pDlyLine) {
  return OnFloats::setDlyLine(pState, pDlyLine);
}

// ---- Kpl16sc samples.

KplStatus j5_kplsIIRGetStateSize32fc_16sc(int order, int* pSize) {
  return Arbitrary::getSize(OnShorts::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit32fc_16sc(IIRState** ppState, const Kpl32fc* pTaps, int order, const Kpl32fc* pDlyLine,
                                  Kpl8u* pBuf) {
  // IIRState is one type for both sample types, so the compiler cannot catch a state built here
  // and then run through the Kpl32fc functions.
  return Arbitrary::init(OnShorts::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pSize) {
  return Cascade::getSize(OnShorts::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit32fc_BiQuad_16sc(IIRState** ppState, const Kpl32fc* pTaps, int numBq, const Kpl32fc* pDlyLine,
                                         Kpl8u* pBuf) {
  return Cascade::init(OnShorts::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR32fc_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, IIRState* pState, int scaleFactor) {
  return OnShorts::filter(pSrc, pDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIR32fc_16sc_ISfs(Kpl16sc* pSrcDst, int len, IIRState* pState, int scaleFactor) {
  return OnShorts::filter(pSrcDst, pSrcDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIRGetDlyLine32fc_16sc(const IIRState* pState, Kpl32fc* pDlyLine) {
  return OnShorts::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine32fc_16sc(IIRState* pState, const Kpl32fc* pDlyLine) {
  // pDlyLine holds complex floats, not shorts, since the delay values are sums of products with
  // the taps.
  return OnShorts::setDlyLine(pState, pDlyLine);
}

}  // namespace kpl
