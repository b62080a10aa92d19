// The filters with complex double-precision taps.
#include "filter/iir/front_end.h"
#include "j5/filter/iir.h"

namespace kpl {
namespace iir {

// Provides recursive filters with Kpl64fc taps for Kpl64fc, Kpl32fc, Kpl32sc and Kpl16sc samples.
// Kernel constants instantiate the shared templates for each pair of tap and sample type, and the
// Kernels specialisations group them. Arbitrary and Cascade handle sizing and initialisation for
// all four sample types, while the Iir aliases handle filtering and the delay line. The exported
// functions only select one of these types and forward their arguments. The expected order of
// calls is size, initialise, then filter as often as needed with the same state.
constexpr auto j5_ownsIIRxAR_64fc = feedForward<Kpl64fc, Kpl64fc>;
constexpr auto j5_ownsIIRyAR_64fc = lookAhead<Kpl64fc, Kpl64fc>;
constexpr auto j5_ownsIIRAROne_64fc = stepArbitrary<Kpl64fc, Kpl64fc>;
constexpr auto j5_ownsIIRBQOne_64fc = stepCascade<Kpl64fc, Kpl64fc>;
// The arguments are positional: feed-forward pass, look-ahead pass, two arbitrary-order steps,
// then the cascade step. One constant fills both arbitrary slots because samples and taps are of
// the same type.
template <>
struct Kernels<Kpl64fc, Kpl64fc> : KernelSet<j5_ownsIIRxAR_64fc, j5_ownsIIRyAR_64fc, j5_ownsIIRAROne_64fc,
                                             j5_ownsIIRAROne_64fc, j5_ownsIIRBQOne_64fc> {};

// pW receives count + order widened samples before any sum is written, so a buffer of only count
// values would be overrun. For count 8 and order 3, 11 values are written.
constexpr auto j5_ownsIIRxAR64fc_32fc = feedForward<Kpl64fc, Kpl32fc>;
constexpr auto j5_ownsIIRyAR64fc_32fc = lookAhead<Kpl64fc, Kpl32fc>;
constexpr auto j5_ownsIIRAROne64fc_32fc = stepArbitrary<Kpl64fc, Kpl32fc>;
// It equals the constant above it; the separate name only lets the fourth slot be bound
// independently.
constexpr auto j5_ownsIIRAROne64fc_32fc_64fc = stepArbitrary<Kpl64fc, Kpl32fc>;
constexpr auto j5_ownsIIRBQOne64fc_32fc = stepCascade<Kpl64fc, Kpl32fc>;
template <>
struct Kernels<Kpl64fc, Kpl32fc> : KernelSet<j5_ownsIIRxAR64fc_32fc, j5_ownsIIRyAR64fc_32fc, j5_ownsIIRAROne64fc_32fc,
                                             j5_ownsIIRAROne64fc_32fc_64fc, j5_ownsIIRBQOne64fc_32fc> {};

// Each sum starts with the oldest sample, x[t], weighted by B(order), and ends with the newest,
// x[t + order], weighted by B(0). For order 1 that is B(1) x[t] + B(0) x[t + 1], so the source
// pointer has to start order samples before the first input being filtered.
constexpr auto j5_ownsIIRxAR64fc_32sc = feedForward<Kpl64fc, Kpl32sc>;
constexpr auto j5_ownsIIRyAR64fc_32sc = lookAhead<Kpl64fc, Kpl32sc>;
constexpr auto j5_ownsIIRAROne64fc_32sc = stepArbitrary<Kpl64fc, Kpl32sc>;
constexpr auto j5_ownsIIRAROne64fc_32sc_64fc = stepArbitrary<Kpl64fc, Kpl32sc>;
constexpr auto j5_ownsIIRBQOne64fc_32sc = stepCascade<Kpl64fc, Kpl32sc>;
template <>
struct Kernels<Kpl64fc, Kpl32sc> : KernelSet<j5_ownsIIRxAR64fc_32sc, j5_ownsIIRyAR64fc_32sc, j5_ownsIIRAROne64fc_32sc,
                                             j5_ownsIIRAROne64fc_32sc_64fc, j5_ownsIIRBQOne64fc_32sc> {};

// Complex taps add their terms one at a time in both the vector loops and the scalar tail, because
// the grouping in fours is limited to real single precision.
constexpr auto j5_ownsIIRxAR64fc_16sc = feedForward<Kpl64fc, Kpl16sc>;
constexpr auto j5_ownsIIRyAR64fc_16sc = lookAhead<Kpl64fc, Kpl16sc>;
constexpr auto j5_ownsIIRAROne64fc_16sc = stepArbitrary<Kpl64fc, Kpl16sc>;
constexpr auto j5_ownsIIRAROne64fc_16sc_64fc = stepArbitrary<Kpl64fc, Kpl16sc>;
constexpr auto j5_ownsIIRBQOne64fc_16sc = stepCascade<Kpl64fc, Kpl16sc>;
template <>
struct Kernels<Kpl64fc, Kpl16sc> : KernelSet<j5_ownsIIRxAR64fc_16sc, j5_ownsIIRyAR64fc_16sc, j5_ownsIIRAROne64fc_16sc,
                                             j5_ownsIIRAROne64fc_16sc_64fc, j5_ownsIIRBQOne64fc_16sc> {};

namespace {

constexpr auto j5_ownsIIRGetStateSize_64fc = arbitrarySize<Kpl64fc>;
// Nothing here depends on the sample type. One initialiser builds arbitrary-order states for all
// four groups, and the form value passed at each call tells them apart.
constexpr auto j5_ownsIIRInit_64fc = construct<Kpl64fc, Form::kArbitrary, setArbitraryTaps<Kpl64fc>>;
using Arbitrary = Builder<j5_ownsIIRGetStateSize_64fc, j5_ownsIIRInit_64fc>;

constexpr auto j5_ownsIIRGetStateSize_BiQuad_64fc = cascadeSize<Kpl64fc>;
// kCascade, setSectionTaps and cascadeSize make up one set. Exchanging one of them for its
// arbitrary-order counterpart would describe a different state from the one the buffer was sized
// for.
constexpr auto j5_ownsIIRInit_BiQuad_64fc = construct<Kpl64fc, Form::kCascade, setSectionTaps<Kpl64fc>>;
using Cascade = Builder<j5_ownsIIRGetStateSize_BiQuad_64fc, j5_ownsIIRInit_BiQuad_64fc>;

using OnDoubles = Iir<Kpl64fc, Kpl64fc>;
using OnFloats = Iir<Kpl64fc, Kpl32fc>;
using OnInts = Iir<Kpl64fc, Kpl32sc>;
using OnShorts = Iir<Kpl64fc, Kpl16sc>;

}  // namespace
}  // namespace iir

using namespace iir;

// ---- Kpl64fc samples.

KplStatus j5_kplsIIRGetStateSize_64fc(int order, int* pSize) {
  return Arbitrary::getSize(OnDoubles::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit_64fc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                              Kpl8u* pBuf) {
  // The caller owns pBuf and must keep it alive as long as the state is in use, since
  // initialisation places the state there.
  return Arbitrary::init(OnDoubles::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize_BiQuad_64fc(int numBq, int* pSize) {
  return Cascade::getSize(OnDoubles::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit_BiQuad_64fc(IIRState** ppState, const Kpl64fc* pTaps, int numBq, const Kpl64fc* pDlyLine,
                                     Kpl8u* pBuf) {
  return Cascade::init(OnDoubles::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR_64fc(const Kpl64fc* pSrc, Kpl64fc* pDst, int len, IIRState* pState) {
  return OnDoubles::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIR_64fc_I(Kpl64fc* pSrcDst, int len, IIRState* pState) {
  // Input and output coincide exactly here, which the feed-forward pass allows by loading a whole
  // block before storing it.
  return OnDoubles::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIRGetDlyLine_64fc(const IIRState* pState, Kpl64fc* pDlyLine) {
  return OnDoubles::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine_64fc(IIRState* pState, const Kpl64fc* pDlyLine) {
  // Replacing the delay line changes where the recursion resumes without rebuilding the taps.
  return OnDoubles::setDlyLine(pState, pDlyLine);
}

// ---- Kpl32fc samples.

KplStatus j5_kplsIIRGetStateSize64fc_32fc(int order, int* pSize) {
  return Arbitrary::getSize(OnFloats::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit64fc_32fc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                                  Kpl8u* pBuf) {
  // Double-precision taps and delay values are required here too, so single-precision coefficients
  // have to be converted by the caller first.
  return Arbitrary::init(OnFloats::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize64fc_BiQuad_32fc(int numBq, int* pSize) {
  return Cascade::getSize(OnFloats::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit64fc_BiQuad_32fc(IIRState** ppState, const Kpl64fc* pTaps, int numBq, const Kpl64fc* pDlyLine,
                                         Kpl8u* pBuf) {
  // numBq counts sections, not taps. The state keeps five coefficients and two delay values for
  // each, so three sections use six delay values.
  return Cascade::init(OnFloats::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR64fc_32fc(const Kpl32fc* pSrc, Kpl32fc* pDst, int len, IIRState* pState) {
  return OnFloats::filter(pSrc, pDst, len, pState);
}
KplStatus j5_kplsIIR64fc_32fc_I(Kpl32fc* pSrcDst, int len, IIRState* pState) {
  return OnFloats::filter(pSrcDst, pSrcDst, len, pState);
}
KplStatus j5_kplsIIRGetDlyLine64fc_32fc(const IIRState* pState, Kpl64fc* pDlyLine) {
  return OnFloats::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine64fc_32fc(IIRState* pState, const Kpl64fc* pDlyLine) {
  // The values are Kpl64fc, so reading them and setting them again does not round them to the
  // precision of the samples.
  return OnFloats::setDlyLine(pState, pDlyLine);
}

// ---- Kpl32sc samples.

KplStatus j5_kplsIIRGetStateSize64fc_32sc(int order, int* pSize) {
  return Arbitrary::getSize(OnInts::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit64fc_32sc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                                  Kpl8u* pBuf) {
  // Only the form value from OnInts marks this state as one for Kpl32sc samples; taps, order and
  // buffer are passed exactly as for the other groups.
  return Arbitrary::init(OnInts::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize64fc_BiQuad_32sc(int numBq, int* pSize) {
  return Cascade::getSize(OnInts::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit64fc_BiQuad_32sc(IIRState** ppState, const Kpl64fc* pTaps, int numBq, const Kpl64fc* pDlyLine,
                                         Kpl8u* pBuf) {
  return Cascade::init(OnInts::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR64fc_32sc_Sfs(const Kpl32sc* pSrc, Kpl32sc* pDst, int len, IIRState* pState, int scaleFactor) {
  // The scale factor is a single integer for the whole call, so real and imaginary parts are
  // scaled alike.
  return OnInts::filter(pSrc, pDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIR64fc_32sc_ISfs(Kpl32sc* pSrcDst, int len, IIRState* pState, int scaleFactor) {
  return OnInts::filter(pSrcDst, pSrcDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIRGetDlyLine64fc_32sc(const IIRState* pState, Kpl64fc* pDlyLine) {
  return OnInts::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine64fc_32sc(IIRState* pState, const Kpl64fc* pDlyLine) {
  // The delay values have the tap type and carry no scale factor, so they do not depend on the one
  // used in earlier filter calls.
  return OnInts::setDlyLine(pState, pDlyLine);
}

// ---- Kpl16sc samples.

KplStatus j5_kplsIIRGetStateSize64fc_16sc(int order, int* pSize) {
  return Arbitrary::getSize(OnShorts::kArbitrary, order, pSize);
}
KplStatus j5_kplsIIRInit64fc_16sc(IIRState** ppState, const Kpl64fc* pTaps, int order, const Kpl64fc* pDlyLine,
                                  Kpl8u* pBuf) {
  return Arbitrary::init(OnShorts::kArbitrary, ppState, pTaps, order, pDlyLine, pBuf);
}
KplStatus j5_kplsIIRGetStateSize64fc_BiQuad_16sc(int numBq, int* pSize) {
  return Cascade::getSize(OnShorts::kCascade, numBq, pSize);
}
KplStatus j5_kplsIIRInit64fc_BiQuad_16sc(IIRState** ppState, const Kpl64fc* pTaps, int numBq, const Kpl64fc* pDlyLine,
                                         Kpl8u* pBuf) {
  // The state has to be sized with the cascade function of this group, because the arbitrary form
  // uses a different size function.
  return Cascade::init(OnShorts::kCascade, ppState, pTaps, numBq, pDlyLine, pBuf);
}
KplStatus j5_kplsIIR64fc_16sc_Sfs(const Kpl16sc* pSrc, Kpl16sc* pDst, int len, IIRState* pState, int scaleFactor) {
  return OnShorts::filter(pSrc, pDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIR64fc_16sc_ISfs(Kpl16sc* pSrcDst, int len, IIRState* pState, int scaleFactor) {
  // The caller's input is lost after this call, so a signal that is needed again must be copied
  // first or filtered with the two-pointer variant.
  return OnShorts::filter(pSrcDst, pSrcDst, len, pState, scaleFactor);
}
KplStatus j5_kplsIIRGetDlyLine64fc_16sc(const IIRState* pState, Kpl64fc* pDlyLine) {
  return OnShorts::getDlyLine(pState, pDlyLine);
}
KplStatus j5_kplsIIRSetDlyLine64fc_16sc(IIRState* pState, const Kpl64fc* pDlyLine) {
  // As with the other groups, the state passed in should come from the Kpl16sc initialisers, since
  // the IIRState type does not show which samples it was built for.
  return OnShorts::setDlyLine(pState, pDlyLine);
}

}  // namespace kpl
