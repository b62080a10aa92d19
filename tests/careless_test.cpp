// Calls as a careless or hostile caller makes them: counts, orders, factors and scale factors from anywhere in their
// types; NaNs, infinities and subnormal numbers as data and as parameters; arrays at any byte address; records and work
// buffers of exactly the queried size, full of garbage; and any rounding and flush mode. Nothing may crash, hang or
// touch memory outside its arrays, and every call must give the caller's floating-point controls back.

#include <kpl/kpls.h>

#include <numeric>

#include "support/calls.h"
#include "support/compare.h"
#include "support/values.h"

namespace kpl::test {
namespace {

/// Arguments drawn at random, and calls in a random floating-point mode.
class Attacker {
 public:
  // The tests create one object per seed, so a seed fixes its own stream of draws and does not
  // depend on how many seeds ran before it.
  explicit Attacker(int seed) : random_(seed) {}

  // n must be at least 1, since 0 would divide by zero. Callers that pass a drawn count do so
  // after a size query has accepted it, or clamp it first.
  int below(int n) { return static_cast<int>(random_() % n); }
  bool oneIn(int n) { return below(n) == 0; }

  /// Mostly from 0 to `typical`; now and then negative, or one of the ends of int.
  int count(int typical) {
    // Four of the twelve cases are unusual. Case 2 gives 0, -1 or -2. Case 3 gives large positive
    // numbers from kMax down to kMax / 64 = 33554431, which may overflow once they are multiplied
    // by an element size, though they look like valid counts.
    switch (below(12)) {
      case 0: return kMin<int>;
      case 1: return kMax<int>;
      case 2: return -below(3);
      case 3: return kMax<int> / (1 + below(64));
      default: return below(typical + 1);
    }
  }

  /// A count that a caller could also give arrays for.
  int length(int typical) { return oneIn(8) ? -below(3) : below(typical + 1); }

  int scaleFactor() {
    // Half of the draws come from the ends of int and from values around the widths of the types
    // and the exponent range of single precision. The other half lie between -40 and 40, where
    // results neither vanish nor saturate as a matter of course.
    const int edges[] = {kMin<int>, -1000, -128, -127, -126, -32, -1, 0, 1, 16, 31, 32, 126, 127, 128, 1000, kMax<int>};
    return oneIn(2) ? edges[below(std::size(edges))] : below(81) - 40;
  }

  // Half of the draws may be any int, the others lie between -20 and 19. Without the second half,
  // small valid codes and positions would hardly ever turn up.
  int anyInt() { return oneIn(2) ? static_cast<int>(random_()) : below(40) - 20; }

  template <class T>
  T value() {
    return edgyValue<T>(random_);
  }

  Placement placement() { return oneIn(3) ? kAtEnd : below(16); }

  /// An array of `len` values that arithmetic likes to get wrong.
  template <class T>
  Guarded<T> values(int len) {
    // A negative length makes an empty array, so a call can receive a negative count together with
    // a real pointer. The seed and the placement are two draws within one argument list, whose
    // order the language leaves open, so another compiler may see other data for the same seed.
    return Guarded<T>(edgyValues<T>(std::max(len, 0), static_cast<int>(random_())), placement());
  }

  /// `work()`, called as a caller would in a random rounding mode, perhaps with flush-to-zero and denormals-are-zero
  /// on, and with the x87 unit in any precision. The test fails unless the caller gets its controls back.
  KplStatus call(auto work) {
    // Each flag is drawn independently, so all four combinations of the two flush modes occur.
    const Kpl32u flushModes = (oneIn(2) ? mxcsr::kFlushToZero : 0) | (oneIn(2) ? mxcsr::kDenormalsAreZero : 0);
    const Kpl32u precisions[] = {x87::kSingle, x87::kDouble, x87::kExtended};
    // The precision is set before the call and stays in force until this function returns, so it
    // surrounds inMode and everything that work does.
    const X87Guard precision(precisions[below(3)], x87::kPrecision);
    // Bits 13 and 14 of MXCSR hold the rounding mode, so a draw from 0 to 3 shifted by 13 picks
    // one of the four modes. Work may itself draw further arguments, which then happens in that
    // same mode. Its status is handed back for the caller to judge.
    return inMode(static_cast<Kpl32u>(below(4)) << 13 | flushModes, work);
  }

 private:
  Random random_;
};

/// The largest record or work buffer that the attacks allocate; bigger queries are only checked.
constexpr Count kLargest = 1 << 22;

// Tells whether memory of these sizes can really be allocated. Callers start their sizes at -1, so
// a size that a query never wrote is turned down as well. They also pass drawn lengths through
// here, which stops negative and huge ones before arrays are made. Zero is accepted.
bool allocatable(std::initializer_list<int> sizes) {
  for (const int size : sizes) {
    if (size < 0 || size > kLargest) return false;
  }
  return true;
}

// ---- Recursive filters.

/// A form of recursive filter with `Tap` taps on `Sample` samples. `Scale` is int where there is a scale factor.
template <class Tap, class Sample, class Delay, class... Scale>
struct IirForm {
  // The functions of one form, with n as the order or as the number of sections. The attack below
  // calls them in the order a caller must: the size query, init into a buffer of that size, then
  // the filters and the delay line calls on the state that init returned.
  KplStatus (*getSize)(int, int*);
  KplStatus (*init)(IIRState**, const Tap*, int, const Delay*, Kpl8u*);
  // An array of taps holds tapsPerUnit * n + tapsMore values, and a delay line delaysPerUnit * n.
  // A filter of order 3 with 2, 2 and 1 has 8 taps and 3 delays; three sections with 6, 0 and 2
  // have 18 taps and 6 delays.
  int tapsPerUnit, tapsMore, delaysPerUnit;
  KplStatus (*filter)(const Sample*, Sample*, int, IIRState*, Scale...);
  KplStatus (*filterInPlace)(Sample*, int, IIRState*, Scale...);
  KplStatus (*getDlyLine)(const IIRState*, Delay*);
  KplStatus (*setDlyLine)(IIRState*, const Delay*);
  /// Zero-phase filters refuse signals of up to 3 n samples.
  int marginPerUnit = 0;
  // The status expected for signals of marginPerUnit * n samples or fewer. With a margin of 0
  // these are just the empty and the negative lengths.
  KplStatus tooShort = kplStatusSize;

  void attack(Attacker& attacker) const {
    // One draw in eight may be negative, huge or up to 300. The others are from 1 to 12, so that
    // most runs get past the size query and reach the filters.
    const int n = attacker.oneIn(8) ? attacker.count(300) : 1 + attacker.below(12);
    SCOPED_TRACE(n);
    int size = -1;
    const KplStatus sizeStatus = attacker.call([&] { return getSize(n, &size); });
    // Taken when the query refused n, and also when it accepted an n whose state is larger than
    // this test will allocate.
    if (sizeStatus != kplStatusOk || !allocatable({size})) {
      // A refusal must have a reason: n below 1, or a size that overflows. An ordinary order that
      // was refused for anything else would fail here.
      EXPECT_TRUE(n < 1 || sizeStatus == kplStatusSizeOverflow || sizeStatus == kplStatusOk) << sizeStatus;
      const Guarded<> buffer(64);
      const Guarded<IIRState*> built(1);
      const std::vector<Tap> taps(16);
      if (sizeStatus != kplStatusOk) {
        // Init must refuse the same n with the same status. It gets just 16 taps and 64 bytes, far
        // fewer than a huge n calls for, so it has to decide from n alone before it reads or
        // writes. An n that the query accepted is not tried, as this buffer would be too small.
        EXPECT_EQ(init(built, taps.data(), n, nullptr, buffer), sizeStatus);
      }
      // Neither the buffer nor the state pointer may have been written by the refused call.
      EXPECT_TRUE(buffer.untouched() && built.untouched());
      return;
    }

    const Guarded<> buffer(size, attacker.placement());
    // Exactly as many taps as n calls for, so a read past the last one leaves the array.
    const Guarded<Tap> taps = attacker.values<Tap>(tapsPerUnit * n + tapsMore);
    const int delays = delaysPerUnit * n;
    const Guarded<Delay> start = attacker.values<Delay>(delays);
    IIRState* pState = nullptr;
    // Taps drawn at random may be refused, and a refusal ends the run without a failure. The
    // starting delay line is optional, so a null pointer is passed about half of the time.
    if (attacker.call([&] { return init(&pState, taps, n, attacker.oneIn(2) ? nullptr : start.data(), buffer); })) {
      return;
    }
    // All six calls work on one state, so whatever one call leaves in it, infinities and NaNs
    // included, is where the next one starts.
    for (int call = 0; call < 6; ++call) {
      // The usual range grows with n and the margin, so that lengths on both sides of the margin
      // are common. For n = 2 and a margin of 3 it is 0 to 30, of which 0 to 6 must be refused.
      // One call in three may have up to 2100 samples.
      const int len = attacker.length(attacker.oneIn(3) ? 2100 : (8 + marginPerUnit) * n + 8);
      const Guarded<Sample> src = attacker.values<Sample>(len), dst(std::max(len, 0), attacker.placement());
      const int scaleFactor = attacker.scaleFactor();
      const KplStatus status = attacker.call([&] {
        // Scale{scaleFactor}... expands to one argument where there is a scale factor and to none
        // otherwise, so one body serves both kinds of filter. The in-place form works on dst and
        // leaves src unused.
        return attacker.oneIn(2) ? filter(src, dst, len, pState, Scale{scaleFactor}...)
                                 : filterInPlace(dst, len, pState, Scale{scaleFactor}...);
      });
      // Apart from the length, nothing may change the status: garbage samples, taps and scale
      // factors still have to give kplStatusOk. With n = 2 and a margin of 3, 6 samples are
      // refused and 7 are filtered.
      EXPECT_EQ(status, len > marginPerUnit * n ? kplStatusOk : tooShort) << len;

      // The delay line is read after refused calls too, so a refusal must leave the state usable.
      const Guarded<Delay> delay(delays, attacker.placement());
      EXPECT_EQ(attacker.call([&] { return getDlyLine(pState, delay); }), kplStatusOk);
      // About one call in three replaces the delay line, with garbage or with a null pointer, so
      // the next filter call starts from values that no filtering would have produced.
      if (attacker.oneIn(3)) {
        const Guarded<Delay> garbage = attacker.values<Delay>(delays);
        EXPECT_EQ(attacker.call([&] { return setDlyLine(pState, attacker.oneIn(2) ? garbage.data() : nullptr); }),
                  kplStatusOk);
      }
    }
  }
};

// The twelve functions' worth of pairings for one tap and sample type share four calls, as the
// same filter and delay line functions serve states of either form. Here the delay line has the
// type of the taps.
template <class Tap, class Sample, class... Scale>
struct IirFamily {
  using Form = IirForm<Tap, Sample, Tap, Scale...>;
  KplStatus (*getSize)(int, int*);
  KplStatus (*init)(IIRState**, const Tap*, int, const Tap*, Kpl8u*);
  KplStatus (*getCascadeSize)(int, int*);
  KplStatus (*initCascade)(IIRState**, const Tap*, int, const Tap*, Kpl8u*);
  KplStatus (*filter)(const Sample*, Sample*, int, IIRState*, Scale...);
  KplStatus (*filterInPlace)(Sample*, int, IIRState*, Scale...);
  KplStatus (*getDlyLine)(const IIRState*, Tap*);
  KplStatus (*setDlyLine)(IIRState*, const Tap*);

  void attack(Attacker& attacker) const {
    // A filter of order n has n + 1 taps in each of its two halves, 2 n + 2 in all, and n delays.
    Form{getSize, init, 2, 2, 1, filter, filterInPlace, getDlyLine, setDlyLine}.attack(attacker);
    // Each section of the cascade has six taps and two delays. The filter functions are the same
    // as above, so they must tell the two forms apart by the state.
    Form{getCascadeSize, initCascade, 6, 0, 2, filter, filterInPlace, getDlyLine, setDlyLine}.attack(attacker);
  }
};

TEST(CarelessCaller, RecursiveFilters) {
  const IirFamily<Kpl32f, Kpl32f> f32{kplsIIRGetStateSize_32f, kplsIIRInit_32f,      kplsIIRGetStateSize_BiQuad_32f,
                                      kplsIIRInit_BiQuad_32f,  kplsIIR_32f,          kplsIIR_32f_I,
                                      kplsIIRGetDlyLine_32f,   kplsIIRSetDlyLine_32f};
  const IirFamily<Kpl32f, Kpl16s, int> f16s{
      kplsIIRGetStateSize32f_16s, kplsIIRInit32f_16s,  kplsIIRGetStateSize32f_BiQuad_16s, kplsIIRInit32f_BiQuad_16s,
      kplsIIR32f_16s_Sfs,         kplsIIR32f_16s_ISfs, kplsIIRGetDlyLine32f_16s,          kplsIIRSetDlyLine32f_16s};
  const IirFamily<Kpl32fc, Kpl32fc> fc32{
      kplsIIRGetStateSize_32fc, kplsIIRInit_32fc,      kplsIIRGetStateSize_BiQuad_32fc,
      kplsIIRInit_BiQuad_32fc,  kplsIIR_32fc,          kplsIIR_32fc_I,
      kplsIIRGetDlyLine_32fc,   kplsIIRSetDlyLine_32fc};
  const IirFamily<Kpl32fc, Kpl16sc, int> fc16{
      kplsIIRGetStateSize32fc_16sc, kplsIIRInit32fc_16sc,      kplsIIRGetStateSize32fc_BiQuad_16sc,
      kplsIIRInit32fc_BiQuad_16sc,  kplsIIR32fc_16sc_Sfs,      kplsIIR32fc_16sc_ISfs,
      kplsIIRGetDlyLine32fc_16sc,   kplsIIRSetDlyLine32fc_16sc};
  const IirFamily<Kpl64f, Kpl64f> d64{kplsIIRGetStateSize_64f, kplsIIRInit_64f,      kplsIIRGetStateSize_BiQuad_64f,
                                      kplsIIRInit_BiQuad_64f,  kplsIIR_64f,          kplsIIR_64f_I,
                                      kplsIIRGetDlyLine_64f,   kplsIIRSetDlyLine_64f};
  const IirFamily<Kpl64f, Kpl32f> d32{
      kplsIIRGetStateSize64f_32f, kplsIIRInit64f_32f,      kplsIIRGetStateSize64f_BiQuad_32f,
      kplsIIRInit64f_BiQuad_32f,  kplsIIR64f_32f,          kplsIIR64f_32f_I,
      kplsIIRGetDlyLine64f_32f,   kplsIIRSetDlyLine64f_32f};
  const IirFamily<Kpl64f, Kpl32s, int> d32s{
      kplsIIRGetStateSize64f_32s, kplsIIRInit64f_32s,  kplsIIRGetStateSize64f_BiQuad_32s, kplsIIRInit64f_BiQuad_32s,
      kplsIIR64f_32s_Sfs,         kplsIIR64f_32s_ISfs, kplsIIRGetDlyLine64f_32s,          kplsIIRSetDlyLine64f_32s};
  const IirFamily<Kpl64f, Kpl16s, int> d16s{
      kplsIIRGetStateSize64f_16s, kplsIIRInit64f_16s,  kplsIIRGetStateSize64f_BiQuad_16s, kplsIIRInit64f_BiQuad_16s,
      kplsIIR64f_16s_Sfs,         kplsIIR64f_16s_ISfs, kplsIIRGetDlyLine64f_16s,          kplsIIRSetDlyLine64f_16s};
  const IirFamily<Kpl64fc, Kpl64fc> dc64{
      kplsIIRGetStateSize_64fc, kplsIIRInit_64fc,      kplsIIRGetStateSize_BiQuad_64fc,
      kplsIIRInit_BiQuad_64fc,  kplsIIR_64fc,          kplsIIR_64fc_I,
      kplsIIRGetDlyLine_64fc,   kplsIIRSetDlyLine_64fc};
  const IirFamily<Kpl64fc, Kpl32fc> dc32{
      kplsIIRGetStateSize64fc_32fc, kplsIIRInit64fc_32fc,      kplsIIRGetStateSize64fc_BiQuad_32fc,
      kplsIIRInit64fc_BiQuad_32fc,  kplsIIR64fc_32fc,          kplsIIR64fc_32fc_I,
      kplsIIRGetDlyLine64fc_32fc,   kplsIIRSetDlyLine64fc_32fc};
  const IirFamily<Kpl64fc, Kpl32sc, int> dc32s{
      kplsIIRGetStateSize64fc_32sc, kplsIIRInit64fc_32sc,      kplsIIRGetStateSize64fc_BiQuad_32sc,
      kplsIIRInit64fc_BiQuad_32sc,  kplsIIR64fc_32sc_Sfs,      kplsIIR64fc_32sc_ISfs,
      kplsIIRGetDlyLine64fc_32sc,   kplsIIRSetDlyLine64fc_32sc};
  const IirFamily<Kpl64fc, Kpl16sc, int> dc16s{
      kplsIIRGetStateSize64fc_16sc, kplsIIRInit64fc_16sc,      kplsIIRGetStateSize64fc_BiQuad_16sc,
      kplsIIRInit64fc_BiQuad_16sc,  kplsIIR64fc_16sc_Sfs,      kplsIIR64fc_16sc_ISfs,
      kplsIIRGetDlyLine64fc_16sc,   kplsIIRSetDlyLine64fc_16sc};
  // Direct form 1 keeps past inputs and past outputs, four values for each section where the
  // cascades above keep two. It differs from them in its size query and init, and shares the
  // filter functions of f32.
  const IirForm<Kpl32f, Kpl32f, Kpl32f> df1{kplsIIRGetStateSize_BiQuad_DF1_32f,
                                            kplsIIRInit_BiQuad_DF1_32f,
                                            6,
                                            0,
                                            4,
                                            kplsIIR_32f,
                                            kplsIIR_32f_I,
                                            kplsIIRGetDlyLine_32f,
                                            kplsIIRSetDlyLine_32f};
  // The taps are doubles and the delay line holds 32-bit integers, which is why IirForm has a type
  // for the delay line of its own.
  const IirForm<Kpl64f, Kpl32s, Kpl32s, int> df1Integers{kplsIIRGetStateSize64f_BiQuad_DF1_32s,
                                                         kplsIIRInit64f_BiQuad_DF1_32s,
                                                         6,
                                                         0,
                                                         4,
                                                         kplsIIR64f_32s_Sfs,
                                                         kplsIIR64f_32s_ISfs,
                                                         kplsIIRGetDlyLine64f_DF1_32s,
                                                         kplsIIRSetDlyLine64f_DF1_32s};
  // The last two values differ from the other filters: signals of up to 3 n samples are refused,
  // and with a status of their own instead of kplStatusSize.
  const IirForm<Kpl32f, Kpl32f, Kpl32f> zeroPhase32f{kplsIIRIIRGetStateSize_32f,
                                                     kplsIIRIIRInit_32f,
                                                     2,
                                                     2,
                                                     1,
                                                     kplsIIRIIR_32f,
                                                     kplsIIRIIR_32f_I,
                                                     kplsIIRIIRGetDlyLine_32f,
                                                     kplsIIRIIRSetDlyLine_32f,
                                                     3,
                                                     kplStatusIIRIIRLength};
  const IirForm<Kpl64f, Kpl32f, Kpl64f> zeroPhase64f32f{kplsIIRIIRGetStateSize64f_32f,
                                                        kplsIIRIIRInit64f_32f,
                                                        2,
                                                        2,
                                                        1,
                                                        kplsIIRIIR64f_32f,
                                                        kplsIIRIIR64f_32f_I,
                                                        kplsIIRIIRGetDlyLine64f_32f,
                                                        kplsIIRIIRSetDlyLine64f_32f,
                                                        3,
                                                        kplStatusIIRIIRLength};
  const IirForm<Kpl64f, Kpl64f, Kpl64f> zeroPhase64f{kplsIIRIIRGetStateSize_64f,
                                                     kplsIIRIIRInit_64f,
                                                     2,
                                                     2,
                                                     1,
                                                     kplsIIRIIR_64f,
                                                     kplsIIRIIR_64f_I,
                                                     kplsIIRIIRGetDlyLine_64f,
                                                     kplsIIRIIRSetDlyLine_64f,
                                                     3,
                                                     kplStatusIIRIIRLength};
  // One stream of draws runs through all the filters of a seed. Adding a filter or changing the
  // order changes the draws of those that follow, so a seed that failed before may then test
  // something else.
  for (int seed = 0; seed < 40; ++seed) {
    Attacker attacker(seed);
    zeroPhase32f.attack(attacker);
    zeroPhase64f32f.attack(attacker);
    zeroPhase64f.attack(attacker);
    f32.attack(attacker);
    f16s.attack(attacker);
    fc32.attack(attacker);
    fc16.attack(attacker);
    d64.attack(attacker);
    d32.attack(attacker);
    d32s.attack(attacker);
    d16s.attack(attacker);
    dc64.attack(attacker);
    dc32.attack(attacker);
    dc32s.attack(attacker);
    dc16s.attack(attacker);
    df1.attack(attacker);
    df1Integers.attack(attacker);
  }
}

/// States of random forms for several channels, in buffers of exactly their sizes.
template <class Tap, class Delay>
struct Channels {
  // The part of a filter form that building a state needs. The filter function is missing because
  // the states of all channels go to a single call.
  struct Form {
    KplStatus (*getSize)(int, int*);
    KplStatus (*init)(IIRState**, const Tap*, int, const Delay*, Kpl8u*);
    int tapsPerUnit, tapsMore;
  };

  Channels(Attacker& attacker, std::initializer_list<Form> forms, int count) {
    for (int c = 0; c < count; ++c) {
      // An initializer_list has no index operator, hence begin(). Each channel draws its own form
      // and its own n from 1 to 6, so one call may meet states of different kinds and sizes.
      const Form& form = forms.begin()[attacker.below(forms.size())];
      const int n = 1 + attacker.below(6);
      int size = 0;
      attacker.call([&] { return form.getSize(n, &size); });
      // The states point into these buffers. When the vector grows and moves its elements, the
      // memory that a Guarded holds must therefore stay at its address.
      buffers.emplace_back(size, attacker.placement());
      // These taps are gone at the end of the pass, before any state is used for filtering.
      const Guarded<Tap> taps = attacker.values<Tap>(form.tapsPerUnit * n + form.tapsMore);
      // The entry is added first because init writes the state's address through a pointer to it.
      states.push_back(nullptr);
      if (attacker.call([&] { return form.init(&states.back(), taps, n, nullptr, buffers.back()); })) {
        // A refused channel keeps a null pointer, whatever init may have written, and the call on
        // several channels then has to cope with a null among its states.
        states.back() = nullptr;
      }
    }
  }

  // Owns the memory that the states live in, so an object of this type must outlive each call that
  // uses its states.
  std::vector<Guarded<>> buffers;
  std::vector<IIRState*> states;
};

TEST(CarelessCaller, RecursiveFiltersOfSeveralChannels) {
  for (int seed = 0; seed < 100; ++seed) {
    Attacker attacker(seed);
    // The count may be 0, -1 or -2, and is otherwise from 1 to 5. The arrays are made for
    // max(count, 0) channels, while the calls get the count itself.
    const int count = attacker.oneIn(8) ? -attacker.below(3) : 1 + attacker.below(5);
    const int channels = std::max(count, 0), len = attacker.length(attacker.oneIn(3) ? 1500 : 30);
    std::vector<Guarded<Kpl32f>> floats;
    std::vector<Guarded<Kpl32s>> ints;
    std::vector<Kpl32f*> floatPointers;
    std::vector<Kpl32s*> intPointers;
    for (int c = 0; c < channels; ++c) {
      // Each channel has its own guarded array, and the list of pointers to them is copied into a
      // guarded array below. Reading one channel too many thus leaves the list, and reading one
      // sample too many leaves that channel's data.
      floatPointers.push_back(floats.emplace_back(attacker.values<Kpl32f>(len)));
      intPointers.push_back(ints.emplace_back(attacker.values<Kpl32s>(len)));
    }
    const Guarded<Kpl32f*> floatArrays(floatPointers, attacker.placement());
    const Guarded<Kpl32s*> intArrays(intPointers, attacker.placement());

    // Three forms can be mixed, as all of them run through kplsIIR_32f_IP.
    const Channels<Kpl32f, Kpl32f> single(attacker,
                                          {{kplsIIRGetStateSize_32f, kplsIIRInit_32f, 2, 2},
                                           {kplsIIRGetStateSize_BiQuad_32f, kplsIIRInit_BiQuad_32f, 6, 0},
                                           {kplsIIRGetStateSize_BiQuad_DF1_32f, kplsIIRInit_BiQuad_DF1_32f, 6, 0}},
                                          channels);
    const Guarded<IIRState*> singleStates(single.states, attacker.placement());
    // The status is not checked, since a null state, an empty signal or a count below 1 may all be
    // refused. What counts is that the call stays within its arrays and restores the controls.
    attacker.call([&] { return kplsIIR_32f_IP(floatArrays, len, count, singleStates); });

    // The integer filter has its states built with double taps. Its channels are filtered in one
    // call, but each with its own scale factor.
    const Channels<Kpl64f, Kpl64f> wide(attacker,
                                        {{kplsIIRGetStateSize64f_32s, kplsIIRInit64f_32s, 2, 2},
                                         {kplsIIRGetStateSize64f_BiQuad_32s, kplsIIRInit64f_BiQuad_32s, 6, 0}},
                                        channels);
    const Guarded<IIRState*> wideStates(wide.states, attacker.placement());
    std::vector<int> factors;
    for (int c = 0; c < channels; ++c) factors.push_back(attacker.scaleFactor());
    const Guarded<int> scaleFactors(factors, attacker.placement());
    attacker.call([&] { return kplsIIR64f_32s_IPSfs(intArrays, len, count, wideStates, scaleFactors); });
  }
}

TEST(CarelessCaller, SparseRecursiveFilter) {
  for (int seed = 0; seed < 600; ++seed) {
    Attacker attacker(seed);
    // The first element of each pair belongs to the first group of taps, the second to the other
    // group. A count says how many taps a group has, and an order says how far back its last
    // position reaches.
    const int counts[] = {attacker.count(6), attacker.count(6)}, orders[] = {attacker.count(40), attacker.count(40)};
    int size = -1;
    const KplStatus sizeStatus =
        attacker.call([&] { return kplsIIRSparseGetStateSize_32f(counts[0], counts[1], orders[0], orders[1], &size); });
    // A size query that accepts its arguments is not enough here: the second group also needs at
    // least one tap and an order of at least 1, or there would be no last position to set the size
    // of its part.
    if (sizeStatus != kplStatusOk || !allocatable({size}) || counts[1] < 1 || orders[1] < 1) continue;

    // Positions that rise from 0 or 1 to the orders, but for an occasional slip. The last ones set the size of the
    // state.
    std::vector<Kpl32s> positions;
    for (int part = 0; part < 2; ++part) {
      for (int i = 0; i < counts[part]; ++i) {
        // The positions end at the order and rise by one: 3 taps with order 10 give 8, 9 and 10.
        const int last = orders[part] - (counts[part] - 1 - i);
        // The last position of a group never slips, because the buffer was sized for it. A slip
        // puts any int among the earlier ones, which init has to notice before the filter uses it
        // as an offset.
        const bool slip = i < counts[part] - 1 && attacker.oneIn(30);
        // The first group starts no lower than 0 and the second no lower than 1. With 3 taps and
        // order 1 the first group gets 0, 0 and 1, so repeated positions occur as well.
        positions.push_back(slip ? attacker.anyInt() : std::max(last, part));
      }
    }
    const Guarded<Kpl32s> pos(positions, attacker.placement());
    const Guarded<Kpl32f> taps = attacker.values<Kpl32f>(counts[0] + counts[1]);
    // The starting delay line holds the first group's past values and the second group's together,
    // as many as the two orders add up to.
    const Guarded<Kpl32f> start = attacker.values<Kpl32f>(orders[0] + orders[1]);
    const Guarded<> buffer(size, attacker.placement());
    IIRSparseState_32f* pState = nullptr;
    // Random taps and slipped positions may be refused, and the seed then ends without a failure.
    if (attacker.call([&] {
          return kplsIIRSparseInit_32f(&pState, taps, pos, counts[0], counts[1],
                                       attacker.oneIn(2) ? start.data() : nullptr, buffer);
        })) {
      continue;
    }
    for (int call = 0; call < 4; ++call) {
      const int len = attacker.length(100);
      const Guarded<Kpl32f> src = attacker.values<Kpl32f>(len), dst(std::max(len, 0), attacker.placement());
      // Once init has accepted the positions, only the length may decide the status.
      EXPECT_EQ(attacker.call([&] { return kplsIIRSparse_32f(src, dst, len, pState); }),
                len > 0 ? kplStatusOk : kplStatusSize);
    }
  }
}

TEST(CarelessCaller, RecursiveDesigns) {
  for (int seed = 0; seed < 300; ++seed) {
    Attacker attacker(seed);
    // Three orders in four are from 1 to 12. The others may be negative, huge or up to 20, and
    // those that the size query refuses end the seed.
    const int order = attacker.oneIn(4) ? attacker.count(20) : 1 + attacker.below(12);
    int size = -1;
    if (attacker.call([&] { return kplsIIRGenGetBufferSize(order, &size); }) || !allocatable({size})) continue;
    const Guarded<> buffer(size, attacker.placement());
    // Two groups of order + 1 taps, so 8 for order 3. The size query has accepted the order by
    // now, which keeps this product small.
    const Guarded<Kpl64f> taps(2 * order + 2, attacker.placement());
    // The ordinary frequencies run from 0 to 0.4995 in steps of 0.0005, so the lower end itself
    // occurs. The ripple below runs from 0 to 29.99 in steps of 0.01. One draw in three of each is
    // an edge value of double instead.
    const double freq = attacker.oneIn(3) ? attacker.value<Kpl64f>() : attacker.below(1000) / 2000.0;
    const double ripple = attacker.oneIn(3) ? attacker.value<Kpl64f>() : attacker.below(3000) / 100.0;
    // 0 and 1 are the usual prototypes; one draw in eight may be any int.
    const IIRGenPrototype prototype = attacker.oneIn(8) ? attacker.anyInt() : attacker.below(2);
    const auto design = attacker.oneIn(2) ? kplsIIRGenLowpass_64f : kplsIIRGenHighpass_64f;
    if (attacker.call([&] { return design(order, taps, prototype, buffer, freq, ripple); }) == kplStatusOk) {
      // A design may refuse its parameters, but if it reports success, none of its taps may be a
      // NaN. The taps come from calls in any rounding and flush mode, so the claim has to hold
      // there too.
      for (const double tap : taps.values()) EXPECT_FALSE(std::isnan(tap)) << order << " " << freq << " " << ripple;
    }
  }
}

// ---- Transforms, whose specs are read only.

/// One run of a transform of `srcLen` values into `dstLen`, with a work buffer of `workSize` bytes.
template <class Src, class Dst, class Spec>
void transform(Attacker& attacker, KplStatus (*run)(const Src*, Dst*, const Spec*, Kpl8u*), const Spec* pSpec,
               int srcLen, int dstLen, int workSize) {
  // Source, destination and work buffer have exactly the sizes given, so a transform that reads or
  // writes one value too many leaves its array. Each of them gets its own placement.
  const Guarded<Src> src = attacker.values<Src>(srcLen);
  const Guarded<Dst> dst(dstLen, attacker.placement());
  const Guarded<> work(workSize, attacker.placement());
  // The samples may hold NaNs and infinities, and the status must still be kplStatusOk: a
  // transform may not refuse data for its values.
  EXPECT_EQ(attacker.call([&] { return run(src, dst, pSpec, work); }), kplStatusOk) << srcLen;
}

/// A normalisation flag, or rarely anything.
KplTransformFlag anyFlag(Attacker& attacker) { return attacker.oneIn(8) ? attacker.anyInt() : 1 << attacker.below(4); }

// Describes either a complex transform, by complexForward, or a real one, by forward and inverse
// with optional in-place forms. The attack asks for the sizes, builds the spec in a record of
// exactly that size and then runs what is there.
template <class Spec, class Real, class Complex>
struct Fft {
  KplStatus (*getSize)(int, KplTransformFlag, KplHint, int*, int*, int*);
  KplStatus (*init)(Spec**, int, KplTransformFlag, KplHint, Kpl8u*, Kpl8u*);
  KplStatus (*forward)(const Real*, Real*, const Spec*, Kpl8u*);
  KplStatus (*inverse)(const Real*, Real*, const Spec*, Kpl8u*);
  // When this is set, the attack runs it alone and the real functions may be null.
  KplStatus (*complexForward)(const Complex*, Complex*, const Spec*, Kpl8u*) = nullptr;
  /// The CCS layout of real transforms has two values more.
  int more = 0;
  // Both in-place pointers are set or neither is, as the attack tests the first and then calls
  // both.
  KplStatus (*forwardInPlace)(Real*, const Spec*, Kpl8u*) = nullptr;
  KplStatus (*inverseInPlace)(Real*, const Spec*, Kpl8u*) = nullptr;

  void attack(Attacker& attacker) const {
    // Five draws in six give an order from 0 to 13, so lengths from 1 to 8192. The others may be
    // negative or far too large, and the size query must then refuse them or report a size.
    const int order = attacker.oneIn(6) ? attacker.count(32) : attacker.below(14);
    const KplTransformFlag flag = anyFlag(attacker);
    const KplHint hint = attacker.anyInt();
    int sizes[3] = {-1, -1, -1};
    // A refusal of the order, the flag or the hint ends the attack here, so the steps below see
    // only arguments that the query accepted.
    if (attacker.call([&] { return getSize(order, flag, hint, &sizes[0], &sizes[1], &sizes[2]); })) return;
    if (!allocatable({sizes[0], sizes[1], sizes[2]})) return;
    const Guarded<> record(sizes[0], attacker.placement()), initBuffer(sizes[1], attacker.placement());
    Spec* pSpec = nullptr;
    // Init gets the arguments that the size query accepted, so it may no longer refuse. It writes
    // the address of the spec within the record, which need not be its first byte.
    ASSERT_EQ(attacker.call([&] { return init(&pSpec, order, flag, hint, record, initBuffer); }), kplStatusOk);
    const int n = 1 << order;
    if (complexForward) return transform(attacker, complexForward, pSpec, n, n, sizes[2]);
    // The spectrum has n + more values and the signal n. For n = 8 in the CCS layout these are 10
    // and 8, so the two directions swap their lengths.
    transform(attacker, forward, pSpec, n, n + more, sizes[2]);
    transform(attacker, inverse, pSpec, n + more, n, sizes[2]);
    if (forwardInPlace) {
      // One array serves both directions, so it needs the longer length. The inverse runs on what
      // the forward transform left there, which may hold NaNs by then.
      const Guarded<Real> data = attacker.values<Real>(n + more);
      const Guarded<> work(sizes[2], attacker.placement());
      EXPECT_EQ(attacker.call([&] { return forwardInPlace(data, pSpec, work); }), kplStatusOk);
      EXPECT_EQ(attacker.call([&] { return inverseInPlace(data, pSpec, work); }), kplStatusOk);
    }
  }
};

// Follows the same path as Fft, but takes any length instead of an order. Here init writes the
// spec to the address it is given, so Record provides a pointer of the spec's type and no address
// comes back.
template <class Spec, class Real, class Complex>
struct Dft {
  KplStatus (*getSize)(int, KplTransformFlag, KplHint, int*, int*, int*);
  KplStatus (*init)(int, KplTransformFlag, KplHint, Spec*, Kpl8u*);
  KplStatus (*forward)(const Real*, Real*, const Spec*, Kpl8u*);
  KplStatus (*inverse)(const Real*, Real*, const Spec*, Kpl8u*);
  KplStatus (*complexForward)(const Complex*, Complex*, const Spec*, Kpl8u*) = nullptr;

  void attack(Attacker& attacker) const {
    // Most lengths are from 1 to 70, where primes and small composites are all met. About a
    // quarter of the ordinary draws go up to 3000, and one draw in six may be anything that count
    // gives.
    const int len = attacker.oneIn(6) ? attacker.count(5000) : 1 + attacker.below(attacker.oneIn(4) ? 3000 : 70);
    const KplTransformFlag flag = anyFlag(attacker);
    const KplHint hint = attacker.anyInt();
    int sizes[3] = {-1, -1, -1};
    if (attacker.call([&] { return getSize(len, flag, hint, &sizes[0], &sizes[1], &sizes[2]); })) return;
    if (!allocatable({sizes[0], sizes[1], sizes[2]})) return;
    const Record<Spec> record(sizes[0], attacker.placement());
    const Guarded<> initBuffer(sizes[1], attacker.placement());
    ASSERT_EQ(attacker.call([&] { return init(len, flag, hint, record, initBuffer); }), kplStatusOk);
    if (complexForward) return transform(attacker, complexForward, record.get(), len, len, sizes[2]);
    // Signal and spectrum both have len values, as the two real transforms tested here store their
    // spectra in the Pack and Perm layouts, without the two extra values of CCS.
    transform(attacker, forward, record.get(), len, len, sizes[2]);
    transform(attacker, inverse, record.get(), len, len, sizes[2]);
  }
};

TEST(CarelessCaller, FourierTransforms) {
  // The single-precision form uses the CCS layout, hence the 2. The double one uses Perm between
  // separate arrays and Pack in place, neither of which needs more room than the signal.
  const Fft<FFTSpec_R_32f, Kpl32f, Kpl32fc> real32{
      kplsFFTGetSize_R_32f,    kplsFFTInit_R_32f,      kplsFFTFwd_RToCCS_32f, kplsFFTInv_CCSToR_32f, nullptr, 2,
      kplsFFTFwd_RToCCS_32f_I, kplsFFTInv_CCSToR_32f_I};
  const Fft<FFTSpec_R_64f, Kpl64f, Kpl64fc> real64{
      kplsFFTGetSize_R_64f,     kplsFFTInit_R_64f,       kplsFFTFwd_RToPerm_64f, kplsFFTInv_PermToR_64f, nullptr, 0,
      kplsFFTFwd_RToPack_64f_I, kplsFFTInv_PackToR_64f_I};
  // The field takes the inverse here and the forward transform in the next table. The attack
  // treats them alike, because a complex transform has n values on both sides.
  const Fft<FFTSpec_C_32fc, Kpl32f, Kpl32fc> complex32{kplsFFTGetSize_C_32fc, kplsFFTInit_C_32fc, nullptr, nullptr,
                                                       kplsFFTInv_CToC_32fc};
  const Fft<FFTSpec_C_64fc, Kpl64f, Kpl64fc> complex64{kplsFFTGetSize_C_64fc, kplsFFTInit_C_64fc, nullptr, nullptr,
                                                       kplsFFTFwd_CToC_64fc};
  const Dft<DFTSpec_R_32f, Kpl32f, Kpl32fc> dftReal32{kplsDFTGetSize_R_32f, kplsDFTInit_R_32f, kplsDFTFwd_RToPack_32f,
                                                      kplsDFTInv_PackToR_32f};
  const Dft<DFTSpec_R_64f, Kpl64f, Kpl64fc> dftReal64{kplsDFTGetSize_R_64f, kplsDFTInit_R_64f, kplsDFTFwd_RToPerm_64f,
                                                      kplsDFTInv_PermToR_64f};
  const Dft<DFTSpec_C_32fc, Kpl32f, Kpl32fc> dftComplex32{kplsDFTGetSize_C_32fc, kplsDFTInit_C_32fc, nullptr, nullptr,
                                                          kplsDFTFwd_CToC_32fc};
  const Dft<DFTSpec_C_64fc, Kpl64f, Kpl64fc> dftComplex64{kplsDFTGetSize_C_64fc, kplsDFTInit_C_64fc, nullptr, nullptr,
                                                          kplsDFTInv_CToC_64fc};
  // The lengths and flags are drawn anew for each transform, so the eight attacks of one seed have
  // little in common but the stream of draws.
  for (int seed = 0; seed < 60; ++seed) {
    Attacker attacker(seed);
    real32.attack(attacker);
    real64.attack(attacker);
    complex32.attack(attacker);
    complex64.attack(attacker);
    dftReal32.attack(attacker);
    dftReal64.attack(attacker);
    dftComplex32.attack(attacker);
    dftComplex64.attack(attacker);
  }
}

// Takes the same steps as Fft, but a cosine transform has a length instead of an order and no
// normalisation flag. Signal and spectrum are both real and have len values.
template <class Spec, class T>
void attackCosineTransform(Attacker& attacker, KplStatus (*getSize)(int, KplHint, int*, int*, int*),
                           KplStatus (*init)(Spec**, int, KplHint, Kpl8u*, Kpl8u*),
                           KplStatus (*run)(const T*, T*, const Spec*, Kpl8u*)) {
  const int len = attacker.oneIn(6) ? attacker.count(5000) : 1 + attacker.below(attacker.oneIn(4) ? 3000 : 70);
  const KplHint hint = attacker.anyInt();
  int sizes[3] = {-1, -1, -1};
  if (attacker.call([&] { return getSize(len, hint, &sizes[0], &sizes[1], &sizes[2]); })) return;
  if (!allocatable({sizes[0], sizes[1], sizes[2]})) return;
  const Guarded<> record(sizes[0], attacker.placement()), initBuffer(sizes[1], attacker.placement());
  Spec* pSpec = nullptr;
  // ASSERT leaves this function on failure, as running a transform with a null spec would only
  // hide the real cause.
  ASSERT_EQ(attacker.call([&] { return init(&pSpec, len, hint, record, initBuffer); }), kplStatusOk);
  transform(attacker, run, pSpec, len, len, sizes[2]);
}

TEST(CarelessCaller, CosineAndHilbertTransforms) {
  for (int seed = 0; seed < 60; ++seed) {
    Attacker attacker(seed);
    attackCosineTransform(attacker, kplsDCTFwdGetSize_32f, kplsDCTFwdInit_32f, kplsDCTFwd_32f);
    attackCosineTransform(attacker, kplsDCTInvGetSize_64f, kplsDCTInvInit_64f, kplsDCTInv_64f);

    const int len = attacker.oneIn(6) ? attacker.count(5000) : 1 + attacker.below(300);
    const KplHint hint = attacker.anyInt();
    int specSize = -1, workSize = -1;
    // One work size is reported, and both init and the transform get a buffer of it.
    if (attacker.call([&] { return kplsHilbertGetSize_32f32fc(len, hint, &specSize, &workSize); })) continue;
    if (!allocatable({specSize, workSize})) continue;
    const Record<HilbertSpec_32f32fc> record(specSize, attacker.placement());
    ASSERT_EQ(attacker.call([&] {
      // The work buffer of init is a temporary that is gone once the statement ends, so the spec
      // must not refer to it when the transform runs below.
      return kplsHilbertInit_32f32fc(len, hint, record, Guarded<>(workSize, attacker.placement()));
    }),
              kplStatusOk);
    transform(attacker, kplsHilbert_32f32fc, record.get(), len, len, workSize);
  }
}

// ---- Other filters with records.

TEST(CarelessCaller, FirFilters) {
  for (int seed = 0; seed < 120; ++seed) {
    Attacker attacker(seed);
    // Most filters have up to 40 taps, one ordinary draw in three up to 400, so that short and
    // long filters both meet short and long signals.
    const int tapsLen = attacker.oneIn(6) ? attacker.count(3000) : 1 + attacker.below(attacker.oneIn(3) ? 400 : 40);
    int specSize = -1, workSize = -1;
    if (attacker.call([&] { return kplsFIRSRGetSize(tapsLen, kpl32f, &specSize, &workSize); })) continue;
    if (!allocatable({specSize, workSize})) continue;
    const Record<FIRSRSpec_32f> record(specSize, attacker.placement());
    // The methods 0 to 2 are the ordinary ones. One draw in eight is any int, which init may
    // refuse, and the seed then ends.
    const KplAlgorithmCode method = attacker.oneIn(8) ? attacker.anyInt() : attacker.below(3);
    const Guarded<Kpl32f> taps = attacker.values<Kpl32f>(tapsLen);
    if (attacker.call([&] { return kplsFIRSRInit_32f(taps, tapsLen, method, record); })) continue;
    // One spec serves three calls of different lengths. The state of the filter lives in the delay
    // lines that the caller passes, so the calls do not depend on one another.
    for (int call = 0; call < 3; ++call) {
      const int len = attacker.length(attacker.oneIn(3) ? 3000 : 100);
      const Guarded<Kpl32f> src = attacker.values<Kpl32f>(len), dst(std::max(len, 0), attacker.placement());
      // A filter of tapsLen taps looks back on tapsLen - 1 samples. With one tap both delay lines
      // are empty, and the call gets pointers to arrays without elements.
      const Guarded<Kpl32f> delaySrc = attacker.values<Kpl32f>(tapsLen - 1), delayDst(tapsLen - 1);
      // The work buffer is new and full of garbage for each call, so nothing may be expected in it
      // from the call before.
      const Guarded<> work(workSize, attacker.placement());
      EXPECT_EQ(attacker.call([&] {
        // Either delay line may be null, independently of the other.
        return kplsFIRSR_32f(src, dst, len, record, attacker.oneIn(3) ? nullptr : delaySrc.data(),
                             attacker.oneIn(3) ? nullptr : delayDst.data(), work);
      }),
                len > 0 ? kplStatusOk : kplStatusSize);
      const Guarded<Kpl16s> shorts = attacker.values<Kpl16s>(len), shortsOut(std::max(len, 0));
      const Guarded<Kpl16s> shortDelay = attacker.values<Kpl16s>(tapsLen - 1);
      // The 16-bit form runs with the same spec and work buffer as the single-precision one. Its
      // status is not checked, since the lengths below 1 are refused.
      attacker.call([&] { return kplsFIRSR_16s(shorts, shortsOut, len, record, shortDelay, nullptr, work); });
    }
  }
}

/// The arrays of a call that the contract lets share memory: pDst with pSrc or pDlySrc, and pDlySrc with pDlyDst.
enum class Sharing { kNone, kSourceAndDestination, kDestinationAndDelay, kDelayLines };

/// What `run(pSrc, pDst, pDlySrc, pDlyDst)` leaves in the destination and in the delay line, with the arrays shared in
/// one way. The source holds `srcLen` values and the destination `dstLen`, the delay lines `delays`.
template <class T>
std::pair<std::vector<T>, std::vector<T>> sharedRun(Attacker& attacker, Sharing sharing, const std::vector<T>& source,
                                                    int dstLen, const std::vector<T>& delay, auto run) {
  const int srcLen = source.size(), delays = delay.size();
  // In these two ways the destination lies in another array, so the one made for it below stays
  // empty.
  const bool oneArray = sharing == Sharing::kSourceAndDestination || sharing == Sharing::kDestinationAndDelay;
  // A shared array must hold the longer of its two contents. With 20 source values and 50 results,
  // the source is extended to 50. The 1 keeps the array from being empty.
  const int room = std::max({sharing == Sharing::kDestinationAndDelay ? delays : srcLen, dstLen, 1});
  std::vector<T> srcValues = source, delayValues = delay;
  // The values added here are zeros behind the real input. They only make room for the results, as
  // the function is told the true length.
  if (sharing == Sharing::kSourceAndDestination) srcValues.resize(room);
  if (sharing == Sharing::kDestinationAndDelay) delayValues.resize(room);
  const Guarded<T> src(srcValues, attacker.placement()), dst(oneArray ? 0 : dstLen, attacker.placement());
  const Guarded<T> delaySrc(delayValues, attacker.placement()), delayDst(delays, attacker.placement());
  T* const pDst = sharing == Sharing::kSourceAndDestination  ? src.data()
                  : sharing == Sharing::kDestinationAndDelay ? delaySrc.data()
                                                             : dst.data();
  // The delay lines share one array only when that is the way under test. When the destination
  // lies on the source delay line, the new line still goes to an array of its own.
  T* const pDelayDst = sharing == Sharing::kDelayLines ? delaySrc.data() : delayDst.data();
  EXPECT_EQ(run(src.data(), pDst, delaySrc.data(), pDelayDst), kplStatusOk);
  // The results are copied out of whichever arrays were used, and only over their own lengths, so
  // the padding of a shared array does not reach the comparison.
  std::vector<T> outputs(pDst, pDst + dstLen), line(pDelayDst, pDelayDst + delays);
  return {outputs, line};
}

/// Every way of sharing gives the bits that separate arrays give.
template <class T>
void expectSharingAllowed(Attacker& attacker, std::initializer_list<Sharing> ways, int srcLen, int dstLen, int delays,
                          auto run) {
  // One source and one delay line are used for all the ways, so the runs differ in nothing but
  // where their arrays lie.
  const std::vector<T> source = edgyValues<T>(srcLen, attacker.anyInt()), delay = edgyValues<T>(delays, srcLen);
  // The run with separate arrays is the reference. Each run also draws new placements, so the
  // results must not depend on the alignment of the arrays either, down to the last bit.
  const auto apart = sharedRun(attacker, Sharing::kNone, source, dstLen, delay, run);
  for (const Sharing sharing : ways) {
    const auto shared = sharedRun(attacker, sharing, source, dstLen, delay, run);
    EXPECT_TRUE(identical(shared.first, apart.first)) << static_cast<int>(sharing);
    EXPECT_TRUE(identical(shared.second, apart.second)) << static_cast<int>(sharing);
  }
}

TEST(CarelessCaller, FirFiltersOnSharedArrays) {
  for (int seed = 0; seed < 60; ++seed) {
    Attacker attacker(seed);
    // Lengths and methods are kept to valid values here, as this test asserts success and is about
    // the memory alone.
    const int tapsLen = 1 + attacker.below(attacker.oneIn(3) ? 400 : 40), len = 1 + attacker.below(1500);
    const KplAlgorithmCode method = attacker.below(3);
    int specSize, workSize;
    ASSERT_EQ(kplsFIRSRGetSize(tapsLen, kpl32f, &specSize, &workSize), kplStatusOk);
    const Record<FIRSRSpec_32f> single(specSize, attacker.placement());
    ASSERT_EQ(kplsFIRSRInit_32f(attacker.values<Kpl32f>(tapsLen), tapsLen, method, single), kplStatusOk);
    const Guarded<> work(workSize);
    // This filter may share its arrays in all three ways. The destination on the source delay line
    // is the hardest of them: the first results are written over past samples that later results
    // may still need.
    expectSharingAllowed<Kpl32f>(attacker,
                                 {Sharing::kSourceAndDestination, Sharing::kDestinationAndDelay, Sharing::kDelayLines},
                                 len, len, tapsLen - 1, [&](auto pSrc, auto pDst, auto pDlySrc, auto pDlyDst) {
                                   return kplsFIRSR_32f(pSrc, pDst, len, single, pDlySrc, pDlyDst, work);
                                 });

    const int up = 1 + attacker.below(5), down = 1 + attacker.below(5), iterations = 1 + attacker.below(300);
    ASSERT_EQ(kplsFIRMRGetSize(tapsLen, up, down, kpl32f, &specSize, &workSize), kplStatusOk);
    const Record<FIRMRSpec_32f> multi(specSize, attacker.placement());
    // A phase has to be below its factor, so the phases are drawn below up and below down.
    ASSERT_EQ(kplsFIRMRInit_32f(attacker.values<Kpl32f>(tapsLen), tapsLen, up, attacker.below(up), down,
                                attacker.below(down), multi),
              kplStatusOk);
    const Guarded<> multiWork(workSize);
    // Each iteration reads down samples and writes up of them, so the destination can be longer or
    // shorter than the source. The delay line has tapsLen / up values, rounded up: 10 taps with up
    // = 4 give 3.
    expectSharingAllowed<Kpl32f>(attacker, {Sharing::kSourceAndDestination, Sharing::kDelayLines}, iterations * down,
                                 iterations * up, (tapsLen + up - 1) / up,
                                 [&](auto pSrc, auto pDst, auto pDlySrc, auto pDlyDst) {
                                   return kplsFIRMR_32f(pSrc, pDst, iterations, multi, pDlySrc, pDlyDst, multiWork);
                                 });

    const int mask = 1 + attacker.below(attacker.oneIn(2) ? 6 : 60);
    // A status above kplStatusOk is a warning and is accepted, since half of the masks are even.
    ASSERT_GE(kplsFilterMedianGetBufferSize(mask, kpl32f, &workSize), kplStatusOk);
    const Guarded<> medianWork(workSize);
    // Named lists, because the values behind an initializer_list live only as long as the list
    // that was first made from them.
    const std::initializer_list<Sharing> small = {Sharing::kSourceAndDestination, Sharing::kDelayLines},
                                         large = {Sharing::kSourceAndDestination};
    // Masks below 7 may also share their delay lines, larger ones only source and destination. An
    // even mask counts as the odd one below it: (6 - 1) & ~1 = 4 delays, as for mask 5.
    expectSharingAllowed<Kpl32f>(attacker, mask < 7 ? small : large, len, len, (mask - 1) & ~1,
                                 [&](auto pSrc, auto pDst, auto pDlySrc, auto pDlyDst) {
                                   const KplStatus status =
                                       kplsFilterMedian_32f(pSrc, pDst, len, mask, pDlySrc, pDlyDst, medianWork);
                                   // The warning about an even mask becomes success, because
                                   // sharedRun accepts nothing else. Other statuses pass through
                                   // and fail there.
                                   return status == kplStatusEvenMaskSize ? kplStatusOk : status;
                                 });
  }
}

TEST(CarelessCaller, MultiRateFirFilters) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    const int tapsLen = attacker.oneIn(6) ? attacker.count(1000) : 1 + attacker.below(60);
    const int up = attacker.oneIn(6) ? attacker.count(100) : 1 + attacker.below(7);
    const int down = attacker.oneIn(6) ? attacker.count(100) : 1 + attacker.below(7);
    int specSize = -1, workSize = -1;
    if (attacker.call([&] { return kplsFIRMRGetSize(tapsLen, up, down, kpl32f, &specSize, &workSize); })) continue;
    if (!allocatable({specSize, workSize})) continue;
    // The ordinary phases are below their factors. The draw needs up and down to be at least 1,
    // which holds once the size query has accepted them.
    const int upPhase = attacker.oneIn(8) ? attacker.anyInt() : attacker.below(up);
    const int downPhase = attacker.oneIn(8) ? attacker.anyInt() : attacker.below(down);
    const Record<FIRMRSpec_32f> record(specSize, attacker.placement());
    const Guarded<Kpl32f> taps = attacker.values<Kpl32f>(tapsLen);
    if (attacker.call([&] { return kplsFIRMRInit_32f(taps, tapsLen, up, upPhase, down, downPhase, record); })) {
      continue;
    }
    // One past sample serves up taps, so the line has tapsLen / up values, rounded up.
    const int delays = (tapsLen + up - 1) / up;
    for (int call = 0; call < 3; ++call) {
      // The division keeps the arrays to about 2000 values whichever factor is larger: up = 3 and
      // down = 7 allow 285 iterations, which read 1995 samples.
      const int iterations = attacker.length(attacker.oneIn(3) ? 2000 / std::max(up, down) : 30);
      const Count count = std::max(iterations, 0);
      const Guarded<Kpl32f> src = attacker.values<Kpl32f>(count * down), dst(count * up, attacker.placement());
      const Guarded<Kpl32f> delaySrc = attacker.values<Kpl32f>(delays), delayDst(delays);
      const Guarded<> work(workSize, attacker.placement());
      // Phases, taps and factors were settled by init, so here the number of iterations alone
      // decides the status.
      EXPECT_EQ(attacker.call([&] {
        return kplsFIRMR_32f(src, dst, iterations, record, attacker.oneIn(3) ? nullptr : delaySrc.data(),
                             attacker.oneIn(3) ? nullptr : delayDst.data(), work);
      }),
                iterations > 0 ? kplStatusOk : kplStatusSize);
    }
  }
}

/// The sources hold the history and the look-ahead that the runs read around their instants.
TEST(CarelessCaller, Resamplers) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    // The ordinary windows run from 1 to 40.99. One draw in six is an edge value of float, which
    // the size query must refuse or turn into a size it can stand by.
    const float window = attacker.oneIn(6) ? attacker.value<Kpl32f>() : 1 + attacker.below(4000) / 100.0f;
    const int steps = attacker.oneIn(6) ? attacker.count(1000) : 1 + attacker.below(100);
    const KplHint hint = attacker.oneIn(4) ? attacker.anyInt() : attacker.below(3);
    int size = -1;
    // A refusal skips just this first resampler; the fixed one below is tried in any case.
    if (attacker.call([&] { return kplsResamplePolyphaseGetSize_16s(window, steps, &size, hint); }) == kplStatusOk &&
        allocatable({size})) {
      const Record<ResamplePolyphaseSpec_16s> record(size, attacker.placement());
      const float cutoff = attacker.oneIn(4) ? attacker.value<Kpl32f>() : 0.5f + attacker.below(50) / 100.0f;
      const float alpha = attacker.oneIn(4) ? attacker.value<Kpl32f>() : 1 + attacker.below(20);
      if (attacker.call([&] { return kplsResamplePolyphaseInit_16s(window, steps, cutoff, alpha, record, hint); }) ==
          kplStatusOk) {
        // Factors from 0.025 to 10, so the signal is both shortened and lengthened.
        const double factor = (1 + attacker.below(400)) / 40.0;
        // The header's reach, and one more sample of history for a negative time.
        const int tableLen = int(window / 2 * float(steps)) + 1;
        // How many samples around an instant the filter covers. A window of 10 with 20 steps has a
        // table of 101 entries. At a factor of 1 or more that reaches 6 samples, and at 0.5, where
        // the filter is stretched, 11.
        const int len = attacker.length(500), reach = std::ceil((tableLen - 1e-5) / (steps * std::min(factor, 1.0)));
        // Room for the results of len + 1 samples, as the time may start up to one sample early.
        // For 100 samples and a factor of 2.5 this is 254.
        const int room = std::ceil((std::max(len, 0) + 1) * factor) + 1;
        // The source has reach samples before and after the signal, and the call gets a pointer to
        // the first one after the history.
        const Guarded<Kpl16s> src = attacker.values<Kpl16s>(std::max(len, 0) + 2 * reach), dst(room);
        // From -1 to 0.999, so a run may start before its first sample.
        double time = attacker.below(2000) / 1000.0 - 1;
        const Guarded<int> count(1);
        const float norm = attacker.oneIn(2) ? attacker.value<Kpl32f>() : 1;
        attacker.call(
            [&] { return kplsResamplePolyphase_16s(src + reach, len, dst, factor, norm, &time, count, record); });
      }
    }

    const int inRate = attacker.oneIn(6) ? attacker.count(1000) : 1 + attacker.below(50);
    const int outRate = attacker.oneIn(6) ? attacker.count(1000) : 1 + attacker.below(50);
    const int filterLen = attacker.oneIn(6) ? attacker.count(1000) : 1 + attacker.below(40);
    int taps, phases;
    if (attacker.call([&] {
          // The numbers of taps and phases are set only if the query succeeds. They are read in
          // the next condition, which is evaluated just in that case.
          return kplsResamplePolyphaseFixedGetSize_32f(inRate, outRate, filterLen, &size, &taps, &phases, hint);
        }) ||
        !allocatable({size, taps * phases})) {
      continue;
    }
    const Record<ResamplePolyphaseFixedSpec_32f> record(size, attacker.placement());
    const float cutoff = attacker.oneIn(4) ? attacker.value<Kpl32f>() : 0.5f + attacker.below(50) / 100.0f;
    if (attacker.call(
            [&] { return kplsResamplePolyphaseFixedInit_32f(inRate, outRate, filterLen, cutoff, 9, record, hint); })) {
      continue;
    }
    // The distance between filters may be just the number of taps, four more, or anything from 1
    // to taps + 8. In the last case it can be smaller than a filter is long.
    const int strides[] = {taps, taps + 4, 1 + attacker.below(taps + 8)}, step = strides[attacker.below(3)];
    const int filterCount = 1 + attacker.below(phases);
    // The array has one value more than step * filterCount. For 8 taps, a step of 5 and 3 filters
    // it holds 16, while the last filter starts at 10, so there is no room for all 8 of its taps.
    const Guarded<Kpl32f> filters(step * filterCount + 1, attacker.placement());
    EXPECT_EQ(
        attacker.call([&] { return kplsResamplePolyphaseGetFixedFilter_32f(filters, step, filterCount, record); }),
        kplStatusOk);
    // The filters just read are written back with the same step and count, so this call meets
    // values that the spec itself supplied.
    EXPECT_EQ(
        attacker.call([&] { return kplsResamplePolyphaseSetFixedFilter_32f(filters, step, filterCount, record); }),
        kplStatusOk);
    const int len = attacker.length(500), reach = filterLen / 2 + 3;
    // Results come at the rate of the phases over the reduced input rate. With rates 6 and 4 the
    // input rate reduces to 3; for 100 samples and 2 phases there is room for 102 * 2 / 3 + 2 =
    // 70.
    const int room = (std::max(len, 0) + 2) * phases / std::max(1, inRate / std::gcd(inRate, outRate)) + 2;
    const Guarded<Kpl32f> src = attacker.values<Kpl32f>(std::max(len, 0) + 2 * reach), dst(room);
    double time = attacker.below(2000) / 1000.0 - 1;
    const Guarded<int> count(1);
    // The status is not checked. The history and the look-ahead around the signal are what make
    // this call valid, and leaving them is what would show.
    attacker.call([&] { return kplsResamplePolyphaseFixed_32f(src + reach, len, dst, 1, &time, count, record); });
  }
}

TEST(CarelessCaller, SparseFirFilters) {
  for (int seed = 0; seed < 300; ++seed) {
    Attacker attacker(seed);
    const int count = attacker.oneIn(6) ? attacker.count(100) : 1 + attacker.below(8);
    // The order is at least the count in the ordinary case, which leaves enough different
    // positions for all taps.
    const int order = attacker.oneIn(6) ? attacker.count(1000) : std::clamp(count, 0, 100) + attacker.below(50);
    int size = -1;
    if (attacker.call([&] { return kplsFIRSparseGetStateSize_32f(count, order, &size); })) continue;
    if (!allocatable({size})) continue;
    std::vector<Kpl32s> positions;
    for (int i = 0; i < count; ++i) {
      const bool slip = i < count - 1 && attacker.oneIn(40);  // the last one sets the size of the state
      // The positions rise by one and end at the order: 3 taps with order 10 give 8, 9 and 10. A
      // lower bound of 0 keeps them valid when the count exceeds the order.
      positions.push_back(slip ? attacker.anyInt() : std::max(order - (count - 1 - i), 0));
    }
    const Guarded<Kpl32s> pos(positions, attacker.placement());
    const Guarded<Kpl32f> taps = attacker.values<Kpl32f>(count), start = attacker.values<Kpl32f>(order);
    const Guarded<> buffer(size, attacker.placement());
    FIRSparseState_32f* pState = nullptr;
    // A slipped position may be refused, and so may garbage taps. If init accepts them, the calls
    // below have to succeed.
    if (attacker.call([&] {
          return kplsFIRSparseInit_32f(&pState, taps, pos, count, attacker.oneIn(2) ? start.data() : nullptr, buffer);
        })) {
      continue;
    }
    for (int call = 0; call < 3; ++call) {
      const int len = attacker.length(200);
      const Guarded<Kpl32f> src = attacker.values<Kpl32f>(len), dst(std::max(len, 0), attacker.placement());
      EXPECT_EQ(attacker.call([&] { return kplsFIRSparse_32f(src, dst, len, pState); }),
                len > 0 ? kplStatusOk : kplStatusSize);
      // The delay line has as many values as the order, however few taps there are.
      const Guarded<Kpl32f> delay(order);
      EXPECT_EQ(attacker.call([&] { return kplsFIRSparseGetDlyLine_32f(pState, delay); }), kplStatusOk);
    }
  }
}

TEST(CarelessCaller, WaveletFilterBanks) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    const int lens[] = {attacker.oneIn(6) ? attacker.count(500) : 1 + attacker.below(20),
                        attacker.oneIn(6) ? attacker.count(500) : 1 + attacker.below(20)};
    // The ordinary offsets run from -1 to the length: for a filter of 5 taps from -1 to 5. The
    // clamp keeps the draw valid for lengths that are negative or huge.
    const int offsets[] = {attacker.oneIn(6) ? attacker.anyInt() : attacker.below(std::clamp(lens[0], 0, 100) + 2) - 1,
                           attacker.oneIn(6) ? attacker.anyInt() : attacker.below(std::clamp(lens[1], 0, 100) + 2) - 1};
    const bool forward = attacker.oneIn(2);
    int size = -1;
    if (attacker.call([&] {
          // Both directions take the same arguments, so the function is chosen first and then
          // called once.
          return (forward ? kplsWTFwdGetSize : kplsWTInvGetSize)(kpl32f, lens[0], offsets[0], lens[1], offsets[1],
                                                                 &size);
        })) {
      continue;
    }
    if (!allocatable({size})) continue;
    const Guarded<> state(size, attacker.placement());
    const Guarded<Kpl32f> low = attacker.values<Kpl32f>(lens[0]), high = attacker.values<Kpl32f>(lens[1]);
    // Passes the same filters to either init function, whose state types differ, hence the two
    // generic parameters.
    const auto init = [&](auto* pState, auto initFunction) {
      return initFunction(pState, low, lens[0], offsets[0], high, lens[1], offsets[1]);
    };
    // Both pointers name the same memory. Only the one that belongs to the drawn direction is
    // used, by init and by all calls that follow.
    auto* const pForward = reinterpret_cast<WTFwdState_32f*>(state.data());
    auto* const pInverse = reinterpret_cast<WTInvState_32f*>(state.data());
    if (attacker.call(
            [&] { return forward ? init(pForward, kplsWTFwdInit_32f) : init(pInverse, kplsWTInvInit_32f); })) {
      continue;
    }
    for (int call = 0; call < 3; ++call) {
      const int len = attacker.length(attacker.oneIn(3) ? 1000 : 20);
      const Count count = std::max(len, 0);
      // A run of len works on len values in each band and on 2 len samples. The forward direction
      // reads the samples and fills the bands, the inverse does the opposite, so these arrays
      // serve as source and destination alike.
      const Guarded<Kpl32f> samples = attacker.values<Kpl32f>(2 * count), bandLow = attacker.values<Kpl32f>(count),
                            bandHigh = attacker.values<Kpl32f>(count);
      EXPECT_EQ(attacker.call([&] {
        return forward ? kplsWTFwd_32f(samples, bandLow, bandHigh, len, pForward)
                       : kplsWTInv_32f(bandLow, bandHigh, len, samples, pInverse);
      }),
                len > 0 ? kplStatusOk : kplStatusSize);

      const auto delays = [&](int c) {
        // The length of a band's delay line. With 5 taps and an offset of 2, the forward direction
        // has 5 + 2 - 1 = 6 values and the inverse (5 + 2 - 1) / 2 = 3. One tap with offset -1
        // would give -1, which becomes 0.
        return forward ? std::max(lens[c] + offsets[c] - 1, 0) : (lens[c] + std::abs(offsets[c]) - 1) / 2;
      };
      const Guarded<Kpl32f> pastLow(delays(0), attacker.placement()), pastHigh(delays(1), attacker.placement());
      EXPECT_EQ(attacker.call([&] {
        return forward ? kplsWTFwdGetDlyLine_32f(pForward, pastLow, pastHigh)
                       : kplsWTInvGetDlyLine_32f(pInverse, pastLow, pastHigh);
      }),
                kplStatusOk);
      // The next call starts from these garbage values instead of the signal's own past.
      const Guarded<Kpl32f> newLow = attacker.values<Kpl32f>(delays(0)), newHigh = attacker.values<Kpl32f>(delays(1));
      EXPECT_EQ(attacker.call([&] {
        return forward ? kplsWTFwdSetDlyLine_32f(pForward, newLow, newHigh)
                       : kplsWTInvSetDlyLine_32f(pInverse, newLow, newHigh);
      }),
                kplStatusOk);
    }
  }
}

// ---- Work buffers.

TEST(CarelessCaller, SortsAndTopK) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    const int len = attacker.oneIn(6) ? attacker.count(5000) : 1 + attacker.below(attacker.oneIn(3) ? 3000 : 40);
    int size = -1;
    if (attacker.call([&] { return kplsSortRadixIndexGetBufferSize(len, kpl32f, &size); }) == kplStatusOk &&
        allocatable({size, len})) {
      const Guarded<Kpl32f> values = attacker.values<Kpl32f>(len);
      const Guarded<Kpl32s> indices(len, attacker.placement());
      const Guarded<> work(size, attacker.placement());
      // This call comes first because the next one sorts the values in place. The 4 is the
      // distance in bytes from one value to the next.
      EXPECT_EQ(attacker.call([&] { return kplsSortRadixIndexDescend_32f(values, 4, indices, len, work); }),
                kplStatusOk);
      EXPECT_EQ(attacker.call([&] { return kplsSortRadixAscend_32f_I(values, len, work); }), kplStatusOk);
    }

    const Kpl64s dstLen = attacker.oneIn(6) ? attacker.count(100) : 1 + attacker.below(20);
    const KplHint hint = attacker.oneIn(8) ? attacker.anyInt() : attacker.below(3);
    Kpl64s bytes = -1;
    if (attacker.call([&] { return kplsTopKGetBufferSize(len, dstLen, kpl32f, hint, &bytes); })) continue;
    // The size is a 64-bit number. It is limited to kMax before the cast, because 2^32 + 16 would
    // otherwise turn into 16 and look small enough to allocate.
    if (!allocatable({static_cast<int>(std::min<Kpl64s>(bytes, kMax<int>)), len, static_cast<int>(dstLen)})) continue;
    const Guarded<Kpl32f> best(dstLen, attacker.placement());
    const Guarded<Kpl64s> where(dstLen, attacker.placement());
    // Prepares the lists of the best values and their places, which the three calls below go on to
    // update. Without it they would start from garbage.
    ASSERT_EQ(attacker.call([&] { return kplsTopKInit_32f(best, where, dstLen); }), kplStatusOk);
    for (int call = 0; call < 3; ++call) {
      // The work buffer was sized for len values, so a block may be shorter but never longer.
      const int blockLen = attacker.oneIn(4) ? len : 1 + attacker.below(std::max(len, 1));
      const Guarded<Kpl32f> block = attacker.values<Kpl32f>(blockLen);
      const Guarded<> work(bytes, attacker.placement());
      EXPECT_EQ(attacker.call([&] {
        // The index of the block's first value is any int, and blocks may overlap or come in any
        // order.
        return kplsTopK_32f(block, attacker.anyInt(), 4, blockLen, best, where, dstLen, hint, work);
      }),
                kplStatusOk);
    }
  }
}

TEST(CarelessCaller, Correlations) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    const int len1 = attacker.oneIn(8) ? attacker.count(3000) : 1 + attacker.below(attacker.oneIn(3) ? 3000 : 50);
    const int len2 = attacker.oneIn(8) ? attacker.count(3000) : 1 + attacker.below(attacker.oneIn(3) ? 3000 : 50);
    const int dstLen = attacker.oneIn(8) ? attacker.count(3000) : 1 + attacker.below(attacker.oneIn(3) ? 3000 : 50);
    const int lowLag = attacker.oneIn(4) ? attacker.anyInt() : attacker.below(100) - 50;
    // Two fields in one number: the method in the low bits and the normalisation from bit 8 on,
    // each from 0 to 2. Method 2 with normalisation 1 is 258.
    const KplAlgorithmCode code = attacker.oneIn(8) ? attacker.anyInt() : attacker.below(3) | attacker.below(3) << 8;
    int size = -1;
    if (attacker.call([&] {
          return kplsCrossCorrNormGetBufferSize(len1, len2, dstLen, lowLag, kpl32f, code, &size);
        }) == kplStatusOk &&
        allocatable({size, len1, len2, dstLen})) {
      // The two signals and the destination have independent lengths, and the lowest lag may be
      // any int, so the lags may lie partly or wholly outside the range where the signals overlap.
      const Guarded<Kpl32f> src1 = attacker.values<Kpl32f>(len1), src2 = attacker.values<Kpl32f>(len2);
      const Guarded<Kpl32f> dst(dstLen, attacker.placement());
      const Guarded<> work(size, attacker.placement());
      attacker.call([&] { return kplsCrossCorrNorm_32f(src1, len1, src2, len2, dst, dstLen, lowLag, code, work); });
    }
    // The same code is tried on complex data, with the first length and its own buffer size.
    if (attacker.call([&] { return kplsAutoCorrNormGetBufferSize(len1, dstLen, kpl32fc, code, &size); }) ==
            kplStatusOk &&
        allocatable({size, len1, dstLen})) {
      const Guarded<Kpl32fc> src = attacker.values<Kpl32fc>(len1), dst(dstLen, attacker.placement());
      const Guarded<> work(size, attacker.placement());
      attacker.call([&] { return kplsAutoCorrNorm_32fc(src, len1, dst, dstLen, code, work); });
    }
  }
}

TEST(CarelessCaller, AdaptiveAndMedianFilters) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    const int tapsLen = attacker.oneIn(6) ? attacker.count(1000) : 1 + attacker.below(40);
    int size = -1;
    // The second argument is any int, as a caller may pass anything there.
    if (attacker.call([&] { return kplsFIRLMSGetStateSize_32f(tapsLen, attacker.anyInt(), &size); }) == kplStatusOk &&
        allocatable({size})) {
      const Guarded<> buffer(size, attacker.placement());
      const Guarded<Kpl32f> taps = attacker.values<Kpl32f>(tapsLen), start = attacker.values<Kpl32f>(tapsLen);
      FIRLMSState_32f* pState = nullptr;
      // Drawn only now, since the size query has made sure that there is at least one tap.
      const int index = attacker.below(tapsLen);
      ASSERT_EQ(attacker.call([&] {
        // Taps and starting delay line may each be null, and init has to succeed in all four
        // cases.
        return kplsFIRLMSInit_32f(&pState, attacker.oneIn(3) ? nullptr : taps.data(), tapsLen,
                                  attacker.oneIn(3) ? nullptr : start.data(), index, buffer);
      }),
                kplStatusOk);
      for (int call = 0; call < 3; ++call) {
        const int len = attacker.length(300);
        const Guarded<Kpl32f> src = attacker.values<Kpl32f>(len), ref = attacker.values<Kpl32f>(len);
        const Guarded<Kpl32f> dst(std::max(len, 0), attacker.placement());
        // Half of the step sizes are edge values, with which the taps may grow without bound or
        // become NaN. The call must still report success, and the taps must still be readable
        // afterwards.
        const float mu = attacker.oneIn(2) ? attacker.value<Kpl32f>() : 0.001f;
        EXPECT_EQ(attacker.call([&] { return kplsFIRLMS_32f(src, ref, dst, len, pState, mu); }),
                  len > 0 ? kplStatusOk : kplStatusSize);
        const Guarded<Kpl32f> delay(tapsLen, attacker.placement()), adapted(tapsLen, attacker.placement());
        const Guarded<int> where(1);
        EXPECT_EQ(attacker.call([&] { return kplsFIRLMSGetDlyLine_32f(pState, delay, where); }), kplStatusOk);
        EXPECT_EQ(attacker.call([&] { return kplsFIRLMSGetTaps_32f(pState, adapted); }), kplStatusOk);
      }
    }

    // One draw in six takes masks of up to 2^28 and beyond, for which the delay line would be huge
    // although the mask itself may be valid.
    const int mask = attacker.oneIn(6) ? attacker.count(1 << 28) : 1 + attacker.below(attacker.oneIn(3) ? 300 : 12);
    if (attacker.call([&] { return kplsFilterMedianGetBufferSize(mask, kpl32f, &size); }) || !allocatable({size})) {
      continue;
    }
    const int len = attacker.length(attacker.oneIn(3) ? 2000 : 40), delays = std::max(mask - 1, 0);
    // The buffer may be small enough while the delay lines are not, so their length has its own
    // limit.
    if (delays > kLargest) continue;
    const Guarded<Kpl32f> src = attacker.values<Kpl32f>(len), dst(std::max(len, 0), attacker.placement());
    const Guarded<Kpl32f> delaySrc = attacker.values<Kpl32f>(delays), delayDst(delays, attacker.placement());
    const Guarded<> work(size, attacker.placement());
    const KplStatus status = attacker.call([&] {
      return kplsFilterMedian_32f(src, dst, len, mask, attacker.oneIn(3) ? nullptr : delaySrc.data(),
                                  attacker.oneIn(3) ? nullptr : delayDst.data(), work);
    });
    // An even mask draws a warning, which is as good as success. For an empty signal any status
    // will do.
    EXPECT_TRUE(status == kplStatusOk || status == kplStatusEvenMaskSize || len < 1) << status;
  }
}

TEST(CarelessCaller, Convolutions) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    const int len1 = attacker.oneIn(8) ? attacker.count(3000) : 1 + attacker.below(attacker.oneIn(3) ? 3000 : 50);
    const int len2 = attacker.oneIn(8) ? attacker.count(3000) : 1 + attacker.below(attacker.oneIn(3) ? 3000 : 50);
    const KplAlgorithmCode code = attacker.oneIn(8) ? attacker.anyInt() : attacker.below(3);
    int size = -1;
    if (attacker.call([&] { return kplsConvolveGetBufferSize(len1, len2, kpl32f, code, &size); }) == kplStatusOk &&
        allocatable({size, len1, len2})) {
      const Guarded<Kpl32f> src1 = attacker.values<Kpl32f>(len1), src2 = attacker.values<Kpl32f>(len2);
      // The full convolution of 50 and 3 values has 52. Both lengths are at least 1 here, since
      // the size query has accepted them.
      const Guarded<Kpl32f> dst(len1 + len2 - 1, attacker.placement());
      const Guarded<> work(size, attacker.placement());
      attacker.call([&] { return kplsConvolve_32f(src1, len1, src2, len2, dst, code, work); });
    }

    // pSrc2 points `bias` elements into its vector, so the bias stays within it.
    const int shortLen1 = 1 + attacker.below(60), shortLen2 = 1 + attacker.below(60);
    // The bias is at most shortLen2 - 1, while the number of results is drawn independently: it
    // may be 0 or negative, or go past the end of the full convolution.
    const int bias = attacker.below(shortLen2), dstLen = attacker.length(150);
    const Guarded<Kpl32f> src1 = attacker.values<Kpl32f>(shortLen1), src2 = attacker.values<Kpl32f>(shortLen2);
    const Guarded<Kpl32f> dst(std::max(dstLen, 0), attacker.placement());
    attacker.call([&] { return kplsConvBiased_32f(src1, shortLen1, src2 + bias, shortLen2, dst, dstLen, bias); });
  }
}

TEST(CarelessCaller, GeneratorsAndSingleCoefficients) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    int size = -1;
    ASSERT_EQ(attacker.call([&] { return kplsRandGaussGetSize_32f(&size); }), kplStatusOk);
    // The buffer must be made before the next query, which writes its result to the same variable.
    const Guarded<> gauss(size, attacker.placement());
    auto* const pGauss = reinterpret_cast<RandGaussState_32f*>(gauss.data());
    ASSERT_EQ(attacker.call([&] { return kplsRandUniformGetSize_64f(&size); }), kplStatusOk);
    const Guarded<> uniform(size, attacker.placement());
    auto* const pUniform = reinterpret_cast<RandUniformState_64f*>(uniform.data());
    const int len = attacker.length(300);
    const Guarded<Kpl32f> floats(std::max(len, 0), attacker.placement());
    const Guarded<Kpl64f> doubles(std::max(len, 0), attacker.placement());
    if (attacker.call([&] {
          // The parameters of the distribution may be NaN or infinite. If init refuses them, the
          // generator is not run, since its state was never built.
          return kplsRandGaussInit_32f(pGauss, attacker.value<Kpl32f>(), attacker.value<Kpl32f>(), attacker.anyInt());
        }) == kplStatusOk) {
      attacker.call([&] { return kplsRandGauss_32f(floats, len, pGauss); });
    }
    if (attacker.call([&] {
          return kplsRandUniformInit_64f(pUniform, attacker.value<Kpl64f>(), attacker.value<Kpl64f>(),
                                         attacker.anyInt());
        }) == kplStatusOk) {
      attacker.call([&] { return kplsRandUniform_64f(doubles, len, pUniform); });
    }

    // Not const, because the generators below move the phase on. Each call starts from the phase
    // that the one before left, which may be any value at all.
    Guarded<Kpl32f> phase = attacker.values<Kpl32f>(1);
    const float freq = attacker.oneIn(2) ? attacker.value<Kpl32f>() : attacker.below(1000) / 2000.0f;
    attacker.call([&] {
      return kplsTone_32f(floats, len, attacker.value<Kpl32f>(), freq, phase,
                          attacker.oneIn(4) ? attacker.anyInt() : 0);
    });
    const Guarded<Kpl32fc> coefficient(1);
    // Works on what the tone generator left in the array, or on garbage if that call was refused.
    attacker.call([&] { return kplsGoertz_32f(floats, len, coefficient, freq); });

    // Parameters of any value.
    const Guarded<Kpl16s> shorts(std::max(len, 0), attacker.placement());
    attacker.call(
        [&] { return kplsTriangle_16s(shorts, len, attacker.value<Kpl16s>(), freq, attacker.value<Kpl32f>(), phase); });
    attacker.call([&] { return kplsTone_16s(shorts, len, attacker.value<Kpl16s>(), freq, phase, 0); });
    attacker.call([&] { return kplsVectorSlope_16s(shorts, len, attacker.value<Kpl32f>(), attacker.value<Kpl32f>()); });
    attacker.call([&] { return kplsVectorJaehne_64f(doubles, len, attacker.value<Kpl64f>()); });
    // The windows are applied in place to the output of the calls before, so they meet ordinary
    // values as well as extreme ones.
    attacker.call([&] { return kplsWinKaiser_64f_I(doubles, len, attacker.value<Kpl64f>()); });
    attacker.call([&] { return kplsWinKaiser_16s_I(shorts, len, attacker.value<Kpl32f>()); });
    attacker.call([&] { return kplsWinBlackman_32f_I(floats, len, attacker.value<Kpl32f>()); });
    // The last argument, from 0 to 4, includes values that the function may refuse.
    attacker.call([&] { return kplsThreshold_32f_I(floats, len, attacker.value<Kpl32f>(), attacker.below(5)); });
  }
}

TEST(CarelessCaller, Reductions) {
  for (int seed = 0; seed < 200; ++seed) {
    Attacker attacker(seed);
    const int len = attacker.length(attacker.oneIn(3) ? 3000 : 40), scaleFactor = attacker.scaleFactor();
    const Guarded<Kpl32f> x = attacker.values<Kpl32f>(len), y = attacker.values<Kpl32f>(len);
    const Guarded<Kpl16s> a = attacker.values<Kpl16s>(len), b = attacker.values<Kpl16s>(len);
    const Guarded<Kpl64f> z = attacker.values<Kpl64f>(len);
    // Two elements, for the functions that return a mean and a deviation side by side.
    const Guarded<Kpl32f> floatResult(2);
    const Guarded<Kpl32s> intResult(2);
    const Guarded<Kpl64f> doubleResult(1);
    const KplHint hint = attacker.oneIn(4) ? attacker.anyInt() : attacker.below(3);
    // The statuses of these calls are not checked, since an empty signal may be refused. Each call
    // reads exactly len values from its arrays, and the results land in arrays too small for a
    // single value more.
    attacker.call([&] { return kplsSum_32f(x, len, floatResult, hint); });
    attacker.call([&] { return kplsMeanStdDev_32f(x, len, floatResult, floatResult + 1, hint); });
    attacker.call([&] { return kplsMeanStdDev_16s32s_Sfs(a, len, intResult, intResult + 1, scaleFactor); });
    attacker.call([&] { return kplsSumLn_64f(z, len, doubleResult); });
    attacker.call([&] { return kplsNormDiff_L2_32f(x, y, len, floatResult); });
    attacker.call([&] { return kplsNormDiff_L2_16s32s_Sfs(a, b, len, intResult, scaleFactor); });
    attacker.call([&] { return kplsDotProd_16s32s_Sfs(a, b, len, intResult, scaleFactor); });
    attacker.call([&] { return kplsDotProd_32f(x, y, len, floatResult); });
    attacker.call([&] { return kplsMax_64f(z, len, doubleResult); });
  }
}

// ---- Records built over older ones.

/// `build(memory, parameters)` makes a record in `memory` and runs it on a signal of its own. Over the memory of an
/// older record, of other parameters, it must give the bits that it gives in fresh memory.
void expectFreshOverOld(Attacker& attacker, Count bytes, auto build, auto older, auto newer) {
  // Both arrays have the same size, which must be enough for the older and for the newer record.
  const Guarded<> reused(bytes, attacker.placement()), fresh(bytes, attacker.placement());
  // The result of this first build is dropped; its purpose is to leave the older record in the
  // memory.
  build(reused.data(), older);
  // Any byte that init fails to set would hold the older record's value in one array and not in
  // the other, and the outputs could then differ.
  EXPECT_TRUE(identical(build(reused.data(), newer), build(fresh.data(), newer)));
}

TEST(CarelessCaller, RecordsBuiltOverOlderOnes) {
  for (int seed = 0; seed < 40; ++seed) {
    Attacker attacker(seed);
    const int orders[] = {attacker.below(13), attacker.below(13)};
    const KplTransformFlag flags[] = {1 << attacker.below(4), 1 << attacker.below(4)};
    int bytes = 0, sizes[3];
    // Takes the larger of the two record sizes, so that either order can be built in the same
    // memory. The sizes asked for here have to hold for the drawn flags too.
    for (const int order : orders) {
      kplsFFTGetSize_R_32f(order, kplTransformScaleNone, 0, &sizes[0], &sizes[1], &sizes[2]);
      bytes = std::max(bytes, sizes[0]);
    }
    const auto fft = [&](Kpl8u* pMemory, int which) {
      const int order = orders[which];
      // Asks again for the sizes, as the array still holds those of the order that was queried
      // last, and the two buffers below depend on them.
      kplsFFTGetSize_R_32f(order, flags[which], 0, &sizes[0], &sizes[1], &sizes[2]);
      FFTSpec_R_32f* pSpec;
      EXPECT_EQ(kplsFFTInit_R_32f(&pSpec, order, flags[which], 0, pMemory, Guarded<>(sizes[1])), kplStatusOk);
      // The signal depends only on the order, so both builds of the newer record are run on the
      // same input.
      const Guarded<Kpl32f> data(uniformValues<Kpl32f>(1 << order));
      EXPECT_EQ(kplsFFTFwd_RToPerm_32f_I(data, pSpec, Guarded<>(sizes[2])), kplStatusOk);
      return data.values();
    };
    // 0 picks the older set of parameters and 1 the newer one, in this test and in the three
    // below.
    expectFreshOverOld(attacker, bytes, fft, 0, 1);

    const int lens[] = {1 + attacker.below(600), 1 + attacker.below(600)};
    bytes = 0;
    for (const int len : lens) {
      kplsDFTGetSize_C_32fc(len, kplTransformScaleNone, 0, &sizes[0], &sizes[1], &sizes[2]);
      bytes = std::max(bytes, sizes[0]);
    }
    const auto dft = [&](Kpl8u* pMemory, int which) {
      const int len = lens[which];
      kplsDFTGetSize_C_32fc(len, flags[which], 0, &sizes[0], &sizes[1], &sizes[2]);
      // Here the spec starts at the first byte of the memory, unlike above, where init gives its
      // address.
      auto* const pSpec = reinterpret_cast<DFTSpec_C_32fc*>(pMemory);
      EXPECT_EQ(kplsDFTInit_C_32fc(len, flags[which], 0, pSpec, Guarded<>(sizes[1])), kplStatusOk);
      const Guarded<Kpl32fc> src(uniformValues<Kpl32fc>(len)), dst(len);
      EXPECT_EQ(kplsDFTFwd_CToC_32fc(src, dst, pSpec, Guarded<>(sizes[2])), kplStatusOk);
      return dst.values();
    };
    expectFreshOverOld(attacker, bytes, dft, 0, 1);

    const int tapsLens[] = {1 + attacker.below(400), 1 + attacker.below(400)};
    const KplAlgorithmCode methods[] = {attacker.below(3), attacker.below(3)};
    bytes = 0;
    for (const int tapsLen : tapsLens) {
      kplsFIRSRGetSize(tapsLen, kpl32f, &sizes[0], &sizes[1]);
      bytes = std::max(bytes, sizes[0]);
    }
    const auto fir = [&](Kpl8u* pMemory, int which) {
      const int tapsLen = tapsLens[which], len = 1500;
      // The filters may differ in method as well as in length, so the older record can have quite
      // another layout than the newer one.
      kplsFIRSRGetSize(tapsLen, kpl32f, &sizes[0], &sizes[1]);
      auto* const pSpec = reinterpret_cast<FIRSRSpec_32f*>(pMemory);
      EXPECT_EQ(kplsFIRSRInit_32f(uniformValues<Kpl32f>(tapsLen).data(), tapsLen, methods[which], pSpec), kplStatusOk);
      const Guarded<Kpl32f> src(uniformValues<Kpl32f>(len)), dst(len);
      EXPECT_EQ(kplsFIRSR_32f(src, dst, len, pSpec, nullptr, nullptr, Guarded<>(sizes[1])), kplStatusOk);
      return dst.values();
    };
    expectFreshOverOld(attacker, bytes, fir, 0, 1);

    const int iirOrders[] = {1 + attacker.below(12), 1 + attacker.below(12)};
    bytes = 0;
    for (const int order : iirOrders) bytes = std::max(bytes, sizeFrom(kplsIIRIIRGetStateSize_64f, order));
    const auto zeroPhase = [&](Kpl8u* pMemory, int which) {
      // 3000 samples are well above the 3 * 12 = 36 that the longest of these filters would still
      // refuse.
      const int order = iirOrders[which], len = 3000;
      std::vector<Kpl64f> taps = uniformValues<Kpl64f>(2 * order + 2, -0.1, 0.1);
      // The taps form two groups of order + 1. For order 3 these begin at 0 and 4, and the first
      // tap of each becomes 1 while the others stay within 0.1 of zero.
      taps[0] = taps[order + 1] = 1;
      IIRState* pState;
      EXPECT_EQ(kplsIIRIIRInit_64f(&pState, taps.data(), order, nullptr, pMemory), kplStatusOk);
      const Guarded<Kpl64f> data(uniformValues<Kpl64f>(len));
      EXPECT_EQ(kplsIIRIIR_64f_I(data, len, pState), kplStatusOk);
      return data.values();
    };
    expectFreshOverOld(attacker, bytes, zeroPhase, 0, 1);
  }
}

}  // namespace
}  // namespace kpl::test
