// Filter banks in memory of exactly the queried size, and their definitions.
#pragma once

#include <kpl/transform/wavelet.h>

#include "support/calls.h"
#include "support/exact.h"
#include "support/values.h"

namespace kpl::test {

// The offset moves the window without changing the taps. Its sign matters in analysed, where -1
// lets output n reach sample 2n + 1, but not in synthesised.
struct Band {
  std::vector<float> taps;
  int offset = 0;
  int len() const { return taps.size(); }
};

/// The functions of one kind of state.
template <class State, class Run>
struct Kind {
  // The type is taken from the forward query and also holds the inverse one, so a change to one
  // signature must be made to both.
  decltype(&kplsWTFwdGetSize) getSize;
  KplDataType type;
  KplStatus (*init)(State*, const float*, int, int, const float*, int, int);
  // This is the only member whose type differs between analysis and synthesis; the rest of the
  // table is used the same way for both.
  Run run;
  KplStatus (*getLine)(const State*, float*, float*);
  KplStatus (*setLine)(State*, const float*, const float*);
};
template <class T, class State>
using Analysis = Kind<State, KplStatus (*)(const T*, float*, float*, int, State*)>;
template <class T, class State>
using Synthesis = Kind<State, KplStatus (*)(const float*, const float*, int, T*, State*)>;

// The shape of run picks the overload and supplies T and State, while the other functions merely
// have to convert to the table's pointer types. Mixing functions of two states in one table
// therefore fails to compile.
template <class T, class State>
constexpr Analysis<T, State> kindOf(KplStatus run(const T*, float*, float*, int, State*), auto init, auto get,
                                    auto set) {
  return {kplsWTFwdGetSize, kDataType<T>, init, run, get, set};
}
template <class T, class State>
constexpr Synthesis<T, State> kindOf(KplStatus run(const float*, const float*, int, T*, State*), auto init, auto get,
                                     auto set) {
  return {kplsWTInvGetSize, kDataType<T>, init, run, get, set};
}

inline constexpr auto kFwd32f =
    kindOf(kplsWTFwd_32f, kplsWTFwdInit_32f, kplsWTFwdGetDlyLine_32f, kplsWTFwdSetDlyLine_32f);
inline constexpr auto kFwd8u =
    kindOf(kplsWTFwd_8u32f, kplsWTFwdInit_8u32f, kplsWTFwdGetDlyLine_8u32f, kplsWTFwdSetDlyLine_8u32f);
inline constexpr auto kFwd16u =
    kindOf(kplsWTFwd_16u32f, kplsWTFwdInit_16u32f, kplsWTFwdGetDlyLine_16u32f, kplsWTFwdSetDlyLine_16u32f);
inline constexpr auto kFwd16s =
    kindOf(kplsWTFwd_16s32f, kplsWTFwdInit_16s32f, kplsWTFwdGetDlyLine_16s32f, kplsWTFwdSetDlyLine_16s32f);
inline constexpr auto kInv32f =
    kindOf(kplsWTInv_32f, kplsWTInvInit_32f, kplsWTInvGetDlyLine_32f, kplsWTInvSetDlyLine_32f);
inline constexpr auto kInv8u =
    kindOf(kplsWTInv_32f8u, kplsWTInvInit_32f8u, kplsWTInvGetDlyLine_32f8u, kplsWTInvSetDlyLine_32f8u);
inline constexpr auto kInv16u =
    kindOf(kplsWTInv_32f16u, kplsWTInvInit_32f16u, kplsWTInvGetDlyLine_32f16u, kplsWTInvSetDlyLine_32f16u);
inline constexpr auto kInv16s =
    kindOf(kplsWTInv_32f16s, kplsWTInvInit_32f16s, kplsWTInvGetDlyLine_32f16s, kplsWTInvSetDlyLine_32f16s);

/// A state after its init.
template <class State>
struct Bank : Record<State> {
  // The size query and init must get the same lengths and offsets, since the record has just the
  // size that was asked for. Init reads guarded copies of the taps that last only until its
  // statement ends.
  template <class Run>
  Bank(const Kind<State, Run>& kind, const Band& low, const Band& high)
      : Record<State>(sizeFrom(kind.getSize, kind.type, low.len(), low.offset, high.len(), high.offset)) {
    EXPECT_EQ(
        kind.init(*this, Guarded(low.taps, 1), low.len(), low.offset, Guarded(high.taps), high.len(), high.offset),
        kplStatusOk);
  }
};

/// Element i of a stream that zeros precede.
template <class T>
float sampleAt(const std::vector<T>& stream, int i) {
  // Reading before the start is how a new bank sees its empty history. Reading past the end
  // throws.
  return i < 0 ? 0 : stream.at(i);
}

template <class T>
std::vector<float> stretchOf(const std::vector<T>& stream, int first, int len) {
  std::vector<float> samples(len);
  // A negative first pads the front, which gives the expected delay line while the stream is still
  // shorter than the line.
  for (int i = 0; i < len; ++i) samples[i] = sampleAt(stream, first + i);
  return samples;
}

template <class T>
Real analysed(const Band& band, const std::vector<T>& x, int n) {
  // The place given is that of the newest sample, under taps[0]. With two taps, offset 1 and n =
  // 3, the sum covers samples 5 and 4.
  return convolutionAt(band.taps, x, 2 * n - band.offset).value.real();
}

inline Real synthesised(const Band& band, const std::vector<float>& x, int n) {
  // The final 2 sets the band's samples two outputs apart. With offset -1, sample 3 first acts at
  // output 2 * 3 + 1 = 7.
  return convolutionAt(band.taps, x, n - std::abs(band.offset), 2).value.real();
}

}  // namespace kpl::test
