// The forms of the single-rate and multi-rate filters behind one interface, and the stream that tests them all.
#pragma once

#include <kpl/filter/fir.h>
#include <kpl/filter/fir_multi_rate.h>

#include <functional>
#include <numeric>

#include "support/compare.h"
#include "support/guarded.h"
#include "support/values.h"

namespace kpl::test {

struct Resampling {
  int up = 1, upPhase = 0, down = 1, downPhase = 0;
};

template <class Spec, class T>
using FilterFunction = KplStatus (*)(const T*, T*, int, Spec*, const T*, T*, Kpl8u*);

/// A filter in memory of exactly the queried sizes. Its work buffer is full of NaNs before every call.
template <class T>
struct Filter {
  Guarded<> spec, buffer;
  std::function<KplStatus(const T*, T*, int, void*, const T*, T*, Kpl8u*)> function;

  template <class Spec>
  Filter(int specSize, int bufSize, FilterFunction<Spec, T> f)
      : spec(specSize, 1), buffer(bufSize), function([f](auto src, auto dst, int n, void* pSpec, auto... rest) {
          return f(src, dst, n, static_cast<Spec*>(pSpec), rest...);
        }) {}

  KplStatus operator()(const T* pSrc, T* pDst, int numIters, const T* pDlySrc = nullptr, T* pDlyDst = nullptr) const {
    std::memset(buffer, 0xFF, buffer.size());
    return function(pSrc, pDst, numIters, spec.data(), pDlySrc, pDlyDst, buffer);
  }

  std::vector<T> operator()(const std::vector<T>& src, Resampling rates = {}) const {
    const int numIters = src.size() / rates.down;
    Guarded<T> dst(numIters * rates.up);
    EXPECT_EQ((*this)(Guarded(src), dst, numIters), kplStatusOk);
    return dst.values();
  }
};

template <class Tap, class Spec, class T>
Filter<T> singleRate(KplStatus init(const Tap*, int, KplAlgorithmCode, Spec*), FilterFunction<const Spec, T> function,
                     const std::vector<Tap>& taps, KplAlgorithmCode code) {
  int specSize = 0, bufSize = 0;
  EXPECT_EQ(Complex<Tap> == Complex<T> ? kplsFIRSRGetSize(taps.size(), kDataType<Tap>, &specSize, &bufSize)
                                       : kplsFIRSRGetSize32f_32fc(taps.size(), &specSize, &bufSize),
            kplStatusOk);
  Filter<T> filter(specSize, bufSize, function);
  EXPECT_EQ(init(Guarded(taps, 1), taps.size(), code, reinterpret_cast<Spec*>(filter.spec.data())), kplStatusOk);
  return filter;
}

template <class Tap, class Spec, class T>
Filter<T> multiRate(KplStatus init(const Tap*, int, int, int, int, int, Spec*), FilterFunction<Spec, T> function,
                    const std::vector<Tap>& taps, Resampling r) {
  int specSize = 0, bufSize = 0;
  EXPECT_EQ(Complex<Tap> == Complex<T>
                ? kplsFIRMRGetSize(taps.size(), r.up, r.down, kDataType<Tap>, &specSize, &bufSize)
                : kplsFIRMRGetSize32f_32fc(taps.size(), r.up, r.down, &specSize, &bufSize),
            kplStatusOk);
  Filter<T> filter(specSize, bufSize, function);
  EXPECT_EQ(init(Guarded(taps, 1), taps.size(), r.up, r.upPhase, r.down, r.downPhase,
                 reinterpret_cast<Spec*>(filter.spec.data())),
            kplStatusOk);
  return filter;
}

/// Runs a stream through calls of these lengths, once apart and once in place, and compares the outputs with the
/// definition and the last `depth` elements of the delay line with the stream.
template <class Tap, class T>
void expectStream(const Filter<T>& filter, const std::vector<Tap>& taps, Resampling r, int lineLen, int depth,
                  const std::vector<int>& calls) {
  constexpr bool kInteger = std::integral<PartOf<T>>;
  const double range = kInteger ? 500 : 1;
  const double tolerance =
      (kInteger ? 0.72 : 0) + 8 * range * std::numeric_limits<PartOf<Tap>>::epsilon() * (lineLen + 1);
  const auto stream = uniformValues<T>(std::reduce(calls.begin(), calls.end()) * r.down, -range, range, 7);
  std::vector<T> padded(depth);
  append(padded, stream);
  std::vector<Exact> expected(stream.size() / r.down * r.up);
  for (Count n = 0; n < std::ssize(expected); ++n) {
    expected[n] = convolutionAt(taps, stream, n * r.down + r.downPhase - r.upPhase, r.up).value;
  }

  for (const bool inPlace : {false, true}) {
    Guarded<T> first(lineLen), second(lineLen, 0);
    const Guarded<T>* line = nullptr;
    Count done = 0;
    for (const int numIters : calls) {
      SCOPED_TRACE(testing::Message() << taps.size() << " taps, " << r.up << "/" << r.down << ", " << numIters
                                      << (inPlace ? " in place" : ""));
      auto input = slice(stream, done * r.down, numIters * r.down);
      if (inPlace) input.resize(numIters * std::max(r.up, r.down));
      Guarded<T> src(input, numIters % 3 == 0 ? 0 : kAtEnd), apart(numIters * r.up, 1);
      const Guarded<T>&dst = inPlace ? src : apart, &next = numIters % 2 ? first : second;
      ASSERT_EQ(filter(src, dst, numIters, line ? line->data() : nullptr, next), kplStatusOk);
      const auto outputs = dst.values();
      for (Count n = 0; n < numIters * r.up; ++n) {
        ASSERT_LE(std::abs(exact(outputs[n]) - expected[done * r.up + n]), tolerance) << "output " << n;
      }
      done += numIters;
      line = &next;
      ASSERT_TRUE(identical(slice(next.values(), lineLen - depth, depth), slice(padded, done * r.down, depth)));
    }
  }
}

}  // namespace kpl::test
