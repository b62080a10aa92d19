// Filter banks in memory of exactly the queried size, and their definitions.
#pragma once

#include <kpl/transform/wavelet.h>

#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {

// A positive offset delays the band. Analysis uses its sign, so -1 reaches one sample ahead, while
// synthesis takes the absolute value and delays by one.
struct Band {
  std::vector<float> taps;
  int offset = 0;
  int len() const { return taps.size(); }
};

// Float must be tested first, because is_signed_v holds for it as well and would make it kpl16s.
template <class T>
inline constexpr KplDataType kTypeOf = std::same_as<T, Kpl32f> ? kpl32f
                                       : sizeof(T) == 1        ? kpl8u
                                       : std::is_signed_v<T>   ? kpl16s
                                                               : kpl16u;

/// The functions of one kind of state.
template <class State, class Run>
struct Kind {
  // Both directions share this pointer type, so the two size queries must keep the same signature.
  decltype(&kplsWTFwdGetSize) getSize;
  KplDataType type;
  KplStatus (*init)(State*, const float*, int, int, const float*, int, int);
  Run run;
  KplStatus (*getLine)(const State*, float*, float*);
  KplStatus (*setLine)(State*, const float*, const float*);
};
template <class T, class State>
using Analysis = Kind<State, KplStatus (*)(const T*, float*, float*, int, State*)>;
template <class T, class State>
using Synthesis = Kind<State, KplStatus (*)(const float*, const float*, int, T*, State*)>;

// T and State are deduced from run alone. The position of the int parameter tells the two
// overloads apart, so a float transform is not ambiguous although all its data pointers are to
// float.
template <class T, class State>
constexpr Analysis<T, State> kindOf(KplStatus run(const T*, float*, float*, int, State*), auto init, auto get,
                                    auto set) {
  return {kplsWTFwdGetSize, kTypeOf<T>, init, run, get, set};
}
template <class T, class State>
constexpr Synthesis<T, State> kindOf(KplStatus run(const float*, const float*, int, T*, State*), auto init, auto get,
                                     auto set) {
  return {kplsWTInvGetSize, kTypeOf<T>, init, run, get, set};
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

/// It passes for its state, which lies as far from a 64-byte boundary as it can.
template <class State>
class Bank {
 public:
  // The guarded copies of the taps are temporaries that end with the init statement, so the bank
  // works later only if init has taken what it needs from them. The checks are EXPECT because an
  // ASSERT returns from its function, which a constructor does not allow.
  template <class Run>
  Bank(const Kind<State, Run>& kind, const Band& low, const Band& high) : memory_(sizeOf(kind, low, high), 1) {
    EXPECT_EQ(
        kind.init(*this, Guarded(low.taps, 1), low.len(), low.offset, Guarded(high.taps), high.len(), high.offset),
        kplStatusOk);
  }
  // A const bank still yields a mutable state, so a run may advance the delay lines of a bank
  // declared const.
  operator State*() const { return reinterpret_cast<State*>(memory_.data()); }

 private:
  // It is static because it runs in the initialiser of memory_, before the bank exists. A failed
  // query is recorded and the bytes stay as the query left them.
  static int sizeOf(const auto& kind, const Band& low, const Band& high) {
    int bytes = 0;
    EXPECT_EQ(kind.getSize(kind.type, low.len(), low.offset, high.len(), high.offset, &bytes), kplStatusOk);
    return bytes;
  }

  Guarded<> memory_;
};

/// Element i of a stream that zeros precede.
template <class T>
float sampleAt(const std::vector<T>& stream, int i) {
  // Only the past reads as zero. An index beyond the end makes at() throw, so a wrong range cannot
  // pass unnoticed.
  return i < 0 ? 0 : stream.at(i);
}

template <class T>
std::vector<float> stretchOf(const std::vector<T>& stream, int first, int len) {
  // The start may be negative: first = -2 and len = 4 give two zeros and then elements 0 and 1.
  std::vector<float> samples(len);
  for (int i = 0; i < len; ++i) samples[i] = sampleAt(stream, first + i);
  return samples;
}

template <class T>
long double analysed(const Band& band, const std::vector<T>& x, int n) {
  long double sum = 0;
  // The factor 1.0L lifts each product to long double before it can round as a float. With two
  // taps and offset 0, output 1 is taps[0] * x[2] + taps[1] * x[1].
  for (int j = 0; j < band.len(); ++j) sum += 1.0L * band.taps[j] * sampleAt(x, 2 * n - band.offset - j);
  return sum;
}

inline long double synthesised(const Band& band, const std::vector<float>& x, int n) {
  long double sum = 0;
  for (int j = 0; j < band.len(); ++j) {
    const int place = n - std::abs(band.offset) - j;
    // The band is spread to every second output, so odd places hold nothing. For n = 3, two taps
    // and offset 0, place 3 is skipped and place 2 gives taps[1] * x[1]. Negative even places pass
    // the test and read as zero.
    if (place % 2 == 0) sum += 1.0L * band.taps[j] * sampleAt(x, place / 2);
  }
  return sum;
}

}  // namespace kpl::test
