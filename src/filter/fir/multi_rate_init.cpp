// Size queries and inits of the multi-rate filter.
#include "core/check.h"
#include "core/copy.h"
#include "core/fp_mode.h"
#include "filter/fir/polyphase.h"
#include "filter/fir/record.h"
#include "j5/filter/fir.h"
#include "j5/filter/fir_multi_rate.h"

namespace kpl {
namespace {

using namespace fir;
using enum FIRMRStateKind;

struct Shape {
  Count tapsLen, up, down;

  bool isSingleRate() const { return up == 1 && down == 1; }
  /// The stretch of the up-sampled signal that four neighbouring outputs cover.
  Count groupSpan() const { return tapsLen + 3 * down; }
};

struct Phases {
  Count up, down;
};

/// By the share of a group's coefficients that would be taps and not padding. Its precision decides the ratio 3/10.
/// The caller's rounding mode must not, or an init could lay out more than its size query reported.
template <class Sample>
FIRMRStateKind kindOf(Shape shape) {
  if constexpr (Complex<Sample>) {
    return kIndexed;
  } else {
    const Sample share = withRounding(
        mxcsr::kNearest, [=] { return static_cast<Sample>(shape.tapsLen) / static_cast<Sample>(shape.groupSpan()); });
    if (shape.up == 1) return share > 0.5 ? kDirect : kDecimating;
    return share > 0.3 ? kDirect : kIndexed;
  }
}

/// The bytes of a state besides its arrays: the header, and a reserve that the reported size includes.
template <class Tap, class Sample>
Count stateOverhead(const FIRMRState<Tap, Sample>& state) {
  if (state.kind == kDirect) return 176;
  if (state.kInterleaved) {
    const Count rows = 16 * state.upFactor * roundUp(2 * state.tapsPerPhase, 16);
    const bool doubling = state.upFactor == 2 && state.downFactor == 1;
    return 240 + std::max(rows, doubling ? 64 * state.tapsPerPhase + 192 : 0);
  }
  return std::same_as<Tap, Kpl64f> ? 191 : std::same_as<Tap, Kpl64fc> ? 175 : 160;
}

/// A record is its header, a copy of the taps and the state. The copy of the reversed taps and the delay area only
/// count towards the size: the tables are made from the taps as given, and the delay line lives in the work buffer.
template <class Tap, class Sample>
struct Layout {
  using State = FIRMRState<Tap, Sample>;

  Tap* pTaps;
  State* pState;
  State state;
  FirSizes sizes;

  Layout(Carver carver, Shape shape) {
    const auto [tapsLen, up, down] = shape;
    const Count perPhase = (tapsLen + up - 1) / up, window = (shape.groupSpan() + up - 1) / up;
    const FIRMRStateKind kind = kindOf<Sample>(shape);
    const Count coefs = kind == kDirect ? window : State::kTwoTables ? roundUp(perPhase, 2) : perPhase;
    const Count span = up * std::max(window, coefs);
    const Count historyIters = (perPhase + down - 1) / down, bufIters = roundUp(historyIters, kCycleIters);
    const Count reach = kind == kDirect ? window : perPhase;
    state = {.kind = kind,
             .upFactor = up,
             .downFactor = down,
             .tapsPerPhase = perPhase,
             .coefsPerOutput = coefs,
             .bufLen = roundUp(reach + 1, kCycleIters * down) + 1 + (bufIters - historyIters) * down,
             .bufCycles = bufIters / kCycleIters};

    carver.take<Kpl8u>(kRecordHeaderBytes);
    pTaps = carver.take<Tap>(tapsLen);
    pState = carver.take<State>();
    carver.take<Tap>(tapsLen, 16);
    state.pCoefTable = carver.take<Sample>((State::kTwoTables ? 8 : 4) * span, 16);
    state.pStartTable = carver.take<Kpl32s>(state.startEntry(state.cycleOutputs()) + 1, 16);
    carver.take<Sample>(perPhase + state.bufLen + 1, 16);
    const Count workLen = kind == kDirect ? 4 * span : 32 * span / kSizeOf<Sample>;
    state.pWorkArea = carver.take<Sample>(std::max(kStagedOutputs, workLen), 16);

    const Count end = carver.used() - roundUp(kSizeOf<State>, 16) + stateOverhead(state);
    const Count lines = (32 * perPhase + 126) / 128 * 128 + (16 * (state.bufLen + perPhase) + 79) / 64 * 64;
    sizes = {roundUp(end, 64) + kRecordSlack, lines + 65536 + 63};
  }
};

template <class Tap, class Sample>
void storeCoefficient(const FIRMRState<Tap, Sample>& state, Sample* pCoef, Tap tap) {
  if constexpr (Complex<Tap>) {
    pCoef[0] = {tap.re, -tap.im};
    pCoef[state.tableLen()] = {tap.im, tap.re};
  } else if constexpr (Complex<Sample>) {
    *pCoef = {tap, 0};
  } else {
    *pCoef = tap;
  }
}

template <class Tap, class Sample>
void buildTables(const FIRMRState<Tap, Sample>& state, const Tap* pTaps, Shape shape, Phases phases) {
  // The tap that output n applies to sample s of the line, and the first sample for which that is not beyond the last.
  const auto tapIndex = [&](Count n, Count s) {
    return n * shape.down + phases.down - (s - state.tapsPerPhase) * shape.up - phases.up;
  };
  const auto firstSample = [&](Count n) { return (tapIndex(n, 0) - shape.tapsLen + shape.up) / shape.up; };

  for (Count n = 0; n < state.cycleOutputs(); ++n) {
    const Count start = firstSample(state.kind == kDirect ? n & ~3 : n);
    for (Count c = 0; c < state.coefsPerOutput; ++c) {
      const Count t = tapIndex(n, start + c);
      storeCoefficient(state, state.coefsOf(n) + c * state.coefStep(),
                       t >= 0 && t < shape.tapsLen ? loadOne(pTaps + t) : Tap{});
    }
    // A row that meets no tap stays where the one before it is, so that it reads no further.
    const bool idle = state.kind != kDirect && n > 0 && tapIndex(n, start) < 0;
    state.pStartTable[state.startEntry(n)] = idle ? state.pStartTable[n - 1] : start;
  }
}

KplStatus checkShape(Shape shape) {
  if (shape.tapsLen < 1) return kplStatusFIRLen;
  return shape.up < 0 || shape.down < 0 ? kplStatusFIRMRFactor : kplStatusOk;
}

template <class Tap, class Sample>
KplStatus getPolyphaseSize(Shape shape, int* pSpecSize, int* pBufferSize) {
  if (shape.up < 1 || shape.down < 1) return kplStatusFIRMRFactor;
  const FirSizes sizes = Layout<Tap, Sample>(Carver(), shape).sizes;
  return sizes.fit() ? sizes.report(pSpecSize, pBufferSize) : kplStatusFIRMRSize;
}

constexpr auto j5_ownkplsFIRMRGetStateSize_32f = getPolyphaseSize<Kpl32f, Kpl32f>;
constexpr auto j5_ownkplsFIRMRGetStateSize_64f = getPolyphaseSize<Kpl64f, Kpl64f>;
constexpr auto j5_ownsFIRMRGetStateSize_32fc = getPolyphaseSize<Kpl32fc, Kpl32fc>;
constexpr auto j5_ownsFIRMRGetStateSize_64fc = getPolyphaseSize<Kpl64fc, Kpl64fc>;
constexpr auto j5_ownsFIRMRGetStateSize32f_32fc = getPolyphaseSize<Kpl32f, Kpl32fc>;

template <class Tap, class Sample>
KplStatus initPolyphase(const Tap* pTaps, Shape shape, Phases phases, void* pSpec) {
  if (!fitsInt(shape.up * shape.down) || phases.down + kCycleIters * shape.up * shape.down >= kMax<int>) {
    return kplStatusIndexOverflow;
  }
  const Layout<Tap, Sample> layout(Carver(pSpec), shape);
  if (!layout.sizes.fit()) return kplStatusFIRMRSize;

  *layout.pState = layout.state;
  buildTables(layout.state, pTaps, shape, phases);
  copyElements(pTaps, layout.pTaps, shape.tapsLen);
  auto& record = recordIn<Tap, Sample>(pSpec);
  record.tapsLen = shape.tapsLen;
  record.taps = layout.pTaps;
  record.polyphase = layout.pState;
  record.singleRate = false;
  return kplStatusOk;
}

constexpr auto j5_ownkplsFIRMRInit_32f = initPolyphase<Kpl32f, Kpl32f>;
constexpr auto j5_ownkplsFIRMRInit_64f = initPolyphase<Kpl64f, Kpl64f>;
constexpr auto j5_ownkplsFIRMRInit_32fc = initPolyphase<Kpl32fc, Kpl32fc>;
constexpr auto j5_ownkplsFIRMRInit_64fc = initPolyphase<Kpl64fc, Kpl64fc>;
constexpr auto j5_ownkplsFIRMRInit32f_32fc = initPolyphase<Kpl32f, Kpl32fc>;

template <auto initState, class Sample, class Tap, class SingleRateSpec>
KplStatus init(KplStatus initSingleRate(const Tap*, int, KplAlgorithmCode, SingleRateSpec*), const Tap* pTaps,
               Shape shape, Phases phases, void* pSpec) {
  if (const KplStatus error = checkShape(shape)) return error;
  if (phases.up < 0 || phases.up >= shape.up || phases.down < 0 || phases.down >= shape.down) {
    return kplStatusFIRMRPhase;
  }
  if (anyNull(pTaps, pSpec)) return kplStatusNullPointer;
  if (!shape.isSingleRate()) return initState(pTaps, shape, phases, pSpec);

  const KplStatus error = initSingleRate(pTaps, shape.tapsLen, kplAlgorithmAuto, static_cast<SingleRateSpec*>(pSpec));
  if (!error) recordIn<Tap, Sample>(pSpec).singleRate = true;
  return error;
}

}  // namespace

KplStatus j5_kplsFIRMRGetSize(int tapsLen, int upFactor, int downFactor, KplDataType tapsType, int* pSpecSize,
                              int* pBufferSize) {
  const Shape shape{tapsLen, upFactor, downFactor};
  if (const KplStatus error = checkShape(shape)) return error;
  if (anyNull(pSpecSize, pBufferSize)) return kplStatusNullPointer;
  if (shape.isSingleRate()) return j5_kplsFIRSRGetSize(tapsLen, tapsType, pSpecSize, pBufferSize);
  switch (tapsType) {
    case kpl32f: return j5_ownkplsFIRMRGetStateSize_32f(shape, pSpecSize, pBufferSize);
    case kpl64f: return j5_ownkplsFIRMRGetStateSize_64f(shape, pSpecSize, pBufferSize);
    case kpl32fc: return j5_ownsFIRMRGetStateSize_32fc(shape, pSpecSize, pBufferSize);
    case kpl64fc: return j5_ownsFIRMRGetStateSize_64fc(shape, pSpecSize, pBufferSize);
    default: return kplStatusDataType;
  }
}
KplStatus j5_kplsFIRMRGetSize32f_32fc(int tapsLen, int upFactor, int downFactor, int* pSpecSize, int* pBufferSize) {
  const Shape shape{tapsLen, upFactor, downFactor};
  if (const KplStatus error = checkShape(shape)) return error;
  if (anyNull(pSpecSize, pBufferSize)) return kplStatusNullPointer;
  if (shape.isSingleRate()) return j5_kplsFIRSRGetSize32f_32fc(tapsLen, pSpecSize, pBufferSize);
  return j5_ownsFIRMRGetStateSize32f_32fc(shape, pSpecSize, pBufferSize);
}

KplStatus j5_kplsFIRMRInit_32f(const Kpl32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                               int downPhase, FIRMRSpec_32f* pSpec) {
  return init<j5_ownkplsFIRMRInit_32f, Kpl32f>(j5_kplsFIRSRInit_32f, pTaps, {tapsLen, upFactor, downFactor},
                                               {upPhase, downPhase}, pSpec);
}
KplStatus j5_kplsFIRMRInit_64f(const Kpl64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                               int downPhase, FIRMRSpec_64f* pSpec) {
  return init<j5_ownkplsFIRMRInit_64f, Kpl64f>(j5_kplsFIRSRInit_64f, pTaps, {tapsLen, upFactor, downFactor},
                                               {upPhase, downPhase}, pSpec);
}
KplStatus j5_kplsFIRMRInit_32fc(const Kpl32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                int downPhase, FIRMRSpec_32fc* pSpec) {
  return init<j5_ownkplsFIRMRInit_32fc, Kpl32fc>(j5_kplsFIRSRInit_32fc, pTaps, {tapsLen, upFactor, downFactor},
                                                 {upPhase, downPhase}, pSpec);
}
KplStatus j5_kplsFIRMRInit_64fc(const Kpl64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                int downPhase, FIRMRSpec_64fc* pSpec) {
  return init<j5_ownkplsFIRMRInit_64fc, Kpl64fc>(j5_kplsFIRSRInit_64fc, pTaps, {tapsLen, upFactor, downFactor},
                                                 {upPhase, downPhase}, pSpec);
}
KplStatus j5_kplsFIRMRInit32f_32fc(const Kpl32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                   int downPhase, FIRMRSpec32f_32fc* pSpec) {
  return init<j5_ownkplsFIRMRInit32f_32fc, Kpl32fc>(j5_kplsFIRSRInit32f_32fc, pTaps, {tapsLen, upFactor, downFactor},
                                                    {upPhase, downPhase}, pSpec);
}

}  // namespace kpl
