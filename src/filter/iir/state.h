// The record behind an IIRState.
//
// B(j) and A(j) are the taps multiplied by 1 / a0, and c(j) = -A(j), so that
//
//     y[k] = w[k] + c(1) y[k - 1] + ... + c(n) y[k - n],   w[k] = B(0) x[k] + ... + B(n) x[k - n].
#pragma once

#include <kpl/filter/iir.h>

#include <array>

#include "filter/history.h"
#include "filter/iir/lanes.h"

namespace kpl::iir {

/// Signals are filtered in blocks of at most this length, which the work areas hold.
inline constexpr Count kBlock = 1024;

/// Whether a block is long enough to pay for the vector passes. `order` may be a number of sections.
constexpr bool isLongBlock(Count len, Count order) { return len > 4 * order; }

// ---- Identification.

/// The letters II and the two digits of a code that stands for tap type, sample type and form.
using IIRStateId = Kpl32u;

constexpr IIRStateId idOfCode(int code) { return 0x49493030 + (code / 10 << 8) + code % 10; }

/// The code of the arbitrary-order form. That of the biquad cascade is the next one.
template <class Tap, class Sample>
inline constexpr int kCode = 0;
// clang-format off
template <> inline constexpr int kCode<Kpl32f, Kpl32f> = 1;
template <> inline constexpr int kCode<Kpl32fc, Kpl32fc> = 3;
template <> inline constexpr int kCode<Kpl32f, Kpl16s> = 5;
template <> inline constexpr int kCode<Kpl32fc, Kpl16sc> = 7;
template <> inline constexpr int kCode<Kpl64f, Kpl64f> = 13;
template <> inline constexpr int kCode<Kpl64fc, Kpl64fc> = 15;
template <> inline constexpr int kCode<Kpl64f, Kpl32f> = 17;
template <> inline constexpr int kCode<Kpl64fc, Kpl32fc> = 19;
template <> inline constexpr int kCode<Kpl64f, Kpl32s> = 21;
template <> inline constexpr int kCode<Kpl64fc, Kpl32sc> = 23;
template <> inline constexpr int kCode<Kpl64f, Kpl16s> = 25;
template <> inline constexpr int kCode<Kpl64fc, Kpl16sc> = 27;
// clang-format on

template <class Tap, class Sample>
inline constexpr IIRStateId kArbitraryId = idOfCode(kCode<Tap, Sample>);
template <class Tap, class Sample>
inline constexpr IIRStateId kCascadeId = idOfCode(kCode<Tap, Sample> + 1);
inline constexpr IIRStateId kDirectForm1Id_32f = idOfCode(29), kDirectForm1Id_32s = idOfCode(30);

/// Reads no more than the word, and at any address: the caller may have passed something else.
inline IIRStateId idOf(const IIRState* pState) { return loadAs<IIRStateId>(pState); }

/// A filter is pure if its samples are of the tap type. The others need a second work area for their exact outputs.
template <class Tap>
constexpr bool isPure(IIRStateId id) {
  return id == kArbitraryId<Tap, Tap> || id == kCascadeId<Tap, Tap>;
}

// ---- Tables.

/// How many outputs one step of the recursive pass makes, and how many vectors they fill.
template <class T>
inline constexpr int kDepth = std::same_as<T, Kpl64fc> ? 2 : 4;
template <class T>
inline constexpr int kStepVectors = kDepth<T> / kLanes<T>;

template <class T>
using Step = std::array<Lanes<T>, kStepVectors<T>>;

/// The weights of one value in the outputs y[k], y[k + 1], ... of a step. The look-ahead table of order n has a row for
/// each of y[k - 1] ... y[k - n], and then one for each of w[k], w[k + 1], ... but the last.
template <class T>
using Row = std::array<Weight<T>, kStepVectors<T>>;

template <class T>
constexpr Count lookAheadRows(Count order) {
  return order + kDepth<T> - 1;
}

/// The taps of one section of a cascade; or, if C is a vector, of one in each lane.
template <class C>
struct Biquad {
  C b0, b1, b2, c1, c2;
};

/// What direct form 1 remembers of a section: x[k - 2], x[k - 1], y[k - 2], y[k - 1].
template <class T>
struct History {
  T x2, x1, y2, y1;
};

// ---- The record.

template <class T>
struct State {
  IIRStateId id;
  T* pTaps;     ///< B(0) ... B(n), A(1) ... A(n); in a cascade, these five for each section
  T* pDlyLine;  ///< zeros follow up to the end of its last vector
  int dlyLineLen;
  Weight<T>* pXCoef;  ///< each B(j) in every lane
  Row<T>* pYCoef;
  int numBq;
  Biquad<OneWeight<T>>* pOneCoef;
  T* pWork;              ///< the feed-forward sums of a block
  T* pWork2;             ///< its outputs before they are narrowed, scaled or rounded
  Kpl32u zeroPhaseMark;  ///< 1 if the next three are set
  T* pZeroPhaseStart;
  void* pZeroPhaseWork1;
  void* pZeroPhaseWork2;
  History<T>* pHistory;              ///< null but in direct form 1 on integers
  std::array<Kpl32u, 2> resetWords;  ///< reserved; cleared with the delay line
};
static_assert(sizeof(State<Kpl64f>) <= 128, "the smallest state leaves no more room");

template <class T>
State<T>& stateOf(IIRState* pState) {
  return *reinterpret_cast<State<T>*>(pState);
}
template <class T>
const State<T>& stateOf(const IIRState* pState) {
  return *reinterpret_cast<const State<T>*>(pState);
}

/// Null stands for zeros.
template <class T>
void setDelayLine(State<T>& state, const T* pDlyLine) {
  filter::loadHistory(pDlyLine, state.pDlyLine, state.dlyLineLen);
  state.resetWords = {};
}

}  // namespace kpl::iir
